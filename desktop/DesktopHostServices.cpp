/*
 * Answers the shell's requests with log lines and, for the more-games page, at most one child
 * process. The address is fixed at construction; showMoreGame() checks that it is set and well
 * formed before it reaches the launcher, which a caller can replace and which is spawnDetached()
 * by default.
 */
#include "desktop/DesktopHostServices.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

#include "engine/base/Log.h"

extern char** environ;

namespace desktop {

DesktopHostServices::DesktopHostServices(std::string moreGamesUrl, Launcher launcher)
    : moreGamesUrl_(std::move(moreGamesUrl)), launcher_(std::move(launcher)) {}

std::string DesktopHostServices::urlFromEnvironment() {
    const char* value = std::getenv(kMoreGamesUrlVariable);
    return value ? value : "";
}

bool DesktopHostServices::isOpenableUrl(const std::string& url) {
    const bool http = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!http) return false;
    // Read as unsigned, so bytes of 0x80 and up are not negative and do not fall under the blank
    // test.
    for (unsigned char c : url) {
        if (c <= ' ' || c == 0x7f) return false;  // no blanks or control characters inside an address
    }
    return true;
}

bool DesktopHostServices::spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    // The pointers borrow the strings of argv, which outlive the spawn call; the null entry ends
    // the list.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // Reap the child when it ends so no zombie stays behind; the game does not wait for it.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

void DesktopHostServices::showMoreGame() {
    if (moreGamesUrl_.empty()) {
        HW_LOG("more games: no page configured (set %s)", kMoreGamesUrlVariable);
        return;
    }
    if (!isOpenableUrl(moreGamesUrl_)) {
        HW_LOGW("more games: %s is not an http or https address; not opened", kMoreGamesUrlVariable);
        return;
    }
    // An empty std::function throws when called, so it is tested first.
    if (!launcher_ || !launcher_({"xdg-open", moreGamesUrl_})) {
        HW_LOGW("more games: could not start xdg-open");
        return;
    }
    HW_LOG("more games: opening %s", moreGamesUrl_.c_str());
}

void DesktopHostServices::newsBlast() {
    HW_LOG("news blast: nothing to show on the desktop");
}

void DesktopHostServices::endAnalytics() {
    HW_LOG("analytics: session ended");
}

}  // namespace desktop
