#pragma once
// The desktop's host services. Nothing here uses the network: the more-games page is opened in the
// user's browser only when a page is configured; the news blast and analytics are log lines.
#include <functional>
#include <string>
#include <vector>

#include "shell/HostServices.h"

namespace desktop {

class DesktopHostServices : public HostServices {
public:
    // Starts a program with these arguments (argv[0] is the program, looked up on PATH) without a shell
    // and without waiting for it. Returns false when it could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // The environment variable that configures the more-games page.
    static constexpr const char* kMoreGamesUrlVariable = "HOUSEWORK_MORE_GAMES_URL";

    // `moreGamesUrl` empty: no page configured.
    explicit DesktopHostServices(std::string moreGamesUrl, Launcher launcher = spawnDetached);
    // The page configured in the environment, or "".
    static std::string urlFromEnvironment();
    // Only plain http and https addresses are opened.
    static bool isOpenableUrl(const std::string& url);
    static bool spawnDetached(const std::vector<std::string>& argv);

    // Opens the configured page with xdg-open (the address is one argument), or logs that none is set.
    void showMoreGame() override;
    void newsBlast() override;
    void endAnalytics() override;

private:
    std::string moreGamesUrl_;
    Launcher launcher_;
};

}  // namespace desktop
