#pragma once
// SIGINT, SIGTERM and SIGHUP (the terminal went away) ask the program to quit: the handler only sets a
// flag that the backends' shouldQuit() reads, so the frame loop ends cleanly (settings saved) instead of
// the process dying mid-frame. SIGPIPE is ignored: a write to a closed pipe fails with EPIPE instead, and
// the writer decides (a program's closed stdout is a quiet end). Install them before loading anything, so
// that a signal during start-up is not lost to the default action.
namespace engine {

class QuitSignal {
public:
    // Installs the handlers (once; later calls do nothing).
    static void install();
    // True once SIGINT, SIGTERM or SIGHUP arrived (or request() was called).
    static bool requested();
    static void request();
    // Forgets a request (tests).
    static void clear();
};

}  // namespace engine
