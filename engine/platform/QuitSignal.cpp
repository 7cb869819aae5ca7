/*
 * Turns termination signals into a process-wide flag that is polled through requested(); request()
 * and clear() set and reset the same flag from ordinary code.
 */
#include "engine/platform/QuitSignal.h"

#include <csignal>
#include <initializer_list>

namespace engine {

namespace {
// A volatile sig_atomic_t is a type that a signal handler may portably write.
volatile std::sig_atomic_t g_quit = 0;
bool g_installed = false;

extern "C" void onQuitSignal(int) {
    g_quit = 1;
}
}  // namespace

void QuitSignal::install() {
    if (g_installed) {
        return;
    }
    g_installed = true;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    for (const int quitting : {SIGINT, SIGTERM, SIGHUP}) sigaction(quitting, &action, nullptr);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    // No further signals are blocked while a handler runs.
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

bool QuitSignal::requested() {
    return g_quit != 0;
}

void QuitSignal::request() {
    g_quit = 1;
}

void QuitSignal::clear() {
    g_quit = 0;
}

}  // namespace engine
