/*
 * Checks what happens to the address behind the more-games button, and what the other host calls
 * leave in the log. DesktopHostServices is given a launcher that stores argument lists instead of
 * starting a browser, while a log listener stores the lines, so a test calls a method and then
 * reads both records. The launcher and the listener point back into those records, which is why
 * they are declared before the service and outlive it.
 */
#include "desktop/DesktopHostServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

using desktop::DesktopHostServices;

namespace {

// The launcher captures `this`, so the object must stay where it is for as long as a service can
// call it.
struct Launches {
    std::vector<std::vector<std::string>> argvs;
    // The launcher hands this back as its result; false plays a browser that fails to start.
    bool succeed = true;
    DesktopHostServices::Launcher launcher() {
        return [this](const std::vector<std::string>& argv) {
            argvs.push_back(argv);
            return succeed;
        };
    }
};

struct Lines {
    std::vector<std::string> all;
    Lines() {
        engine::Log::setStderrEnabled(false);
        engine::Log::setListener([this](engine::LogLevel, const std::string& line) { all.push_back(line); });
    }
    // The log is shared by the whole process and the listener points into this object, so it is
    // removed here, before `all` goes away; stderr output then comes back for later tests.
    ~Lines() {
        engine::Log::setListener({});
        engine::Log::setStderrEnabled(true);
    }
};

TEST(DesktopHostServicesTest, MoreGamesOpensOnlyAConfiguredWebAddress) {
    struct Case {
        const char* url;
        bool opened;
        const char* logged;
    };
    const Case cases[] = {
        {"", false, "no page configured"},
        {"https://example.org/more-games", true, "opening https://example.org/more-games"},
        {"http://example.org/a?b=c&d=$(reboot)", true, "opening"},  // one argument: no shell ever sees it
        {"--help", false, "not an http or https address"},
        {"file:///etc/passwd", false, "not an http or https address"},
        {"https://example.org/ x", false, "not an http or https address"},
        {"https://example.org/\nx", false, "not an http or https address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Fresh records for each case keep the counts below at exactly one launch or none, and one
        // log line.
        Launches launches;
        Lines lines;
        DesktopHostServices services(c.url, launches.launcher());
        services.showMoreGame();
        if (c.opened) {
            ASSERT_EQ(launches.argvs.size(), 1u);
            EXPECT_EQ(launches.argvs[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(launches.argvs.empty());
        }
        ASSERT_EQ(lines.all.size(), 1u);
        EXPECT_NE(lines.all[0].find(c.logged), std::string::npos) << lines.all[0];
    }
}

TEST(DesktopHostServicesTest, NewsBlastAndAnalyticsOnlyLog) {
    Launches launches;
    Lines lines;
    DesktopHostServices services("https://example.org/", launches.launcher());
    services.newsBlast();
    services.endAnalytics();
    EXPECT_TRUE(launches.argvs.empty());
    EXPECT_EQ(lines.all.size(), 2u);
}

TEST(DesktopHostServicesTest, ABrowserThatCannotStartIsLogged) {
    Launches launches;
    launches.succeed = false;
    Lines lines;
    DesktopHostServices("https://example.org/", launches.launcher()).showMoreGame();
    ASSERT_EQ(lines.all.size(), 1u);
    EXPECT_NE(lines.all[0].find("could not start"), std::string::npos);
    // This goes past the fake launcher: a program that does not exist must come back as false to
    // the caller, not fail unnoticed in the detached process.
    EXPECT_FALSE(DesktopHostServices::spawnDetached({"/nonexistent/housework-no-such-program"}));
}

TEST(DesktopHostServicesTest, TheAddressComesFromTheEnvironment) {
    setenv(DesktopHostServices::kMoreGamesUrlVariable, "https://example.org/x", 1);
    EXPECT_EQ(DesktopHostServices::urlFromEnvironment(), "https://example.org/x");
    // Removing the variable keeps it from later tests and also sets up the next check: unset reads
    // as an empty address.
    unsetenv(DesktopHostServices::kMoreGamesUrlVariable);
    EXPECT_EQ(DesktopHostServices::urlFromEnvironment(), "");
}

}  // namespace
