/*
 * Checks how locale codes map to languages, in which order the locale variables are consulted, and
 * how the single application object comes, goes and takes overrides. The environment test changes
 * the variables of the real process, so a guard object puts them back after each row. The last
 * test needs a process with no Application alive, as it first expects getInstance() to be null.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Application.h"

namespace {

using engine::Application;
using engine::LanguageType;

// Case is ignored, and so is whatever follows the language part, be it "_FR.UTF-8" or "-Hans".
// That part must match as a whole: "english" begins with "en" and is still Other.
TEST(ApplicationTest, LanguageFromCode) {
    const struct {
        const char* code;
        LanguageType language;
    } cases[] = {
        {"en", LanguageType::English},
        {"zh", LanguageType::Chinese},
        {"fr", LanguageType::French},
        {"it", LanguageType::Italian},
        {"de", LanguageType::German},
        {"es", LanguageType::Spanish},
        {"ru", LanguageType::Russian},
        {"ko", LanguageType::Korean},
        {"ja", LanguageType::Japanese},
        {"FR", LanguageType::French},
        {"fr_FR.UTF-8", LanguageType::French},
        {"zh-Hans", LanguageType::Chinese},
        {"de_DE@euro", LanguageType::German},
        {"pt_BR", LanguageType::Other},
        {"", LanguageType::Other},
        {"english", LanguageType::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(Application::languageFromCode(c.code), c.language) << c.code;
}

class LocaleEnvironment {
public:
    // A null argument unsets the variable, whereas "" leaves it set but empty; the rows below use
    // both.
    LocaleEnvironment(const char* all, const char* messages, const char* lang) {
        set("LC_ALL", all);
        set("LC_MESSAGES", messages);
        set("LANG", lang);
    }
    // A variable that was not set before is unset again rather than left empty.
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    void set(const char* name, const char* value) {
        // The old value is copied into a string before the change, because setenv may invalidate
        // the pointer getenv returned.
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(ApplicationTest, LanguageFromEnvironmentFollowsLocalePrecedence) {
    // The first non-empty value of LC_ALL, LC_MESSAGES and LANG decides. "POSIX" in LC_ALL
    // therefore gives English although LANG says French, while two empty values fall through to
    // LANG's Spanish.
    const struct {
        const char *all, *messages, *lang;
        LanguageType language;
    } cases[] = {
        {nullptr, nullptr, nullptr, LanguageType::English},
        {nullptr, nullptr, "fr_FR.UTF-8", LanguageType::French},
        {nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", LanguageType::German},
        {"ja_JP.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", LanguageType::Japanese},
        {"", "", "es_ES", LanguageType::Spanish},
        {nullptr, nullptr, "C.UTF-8", LanguageType::English},
        {"POSIX", nullptr, "fr_FR", LanguageType::English},
        {nullptr, nullptr, "pt_PT", LanguageType::Other},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so the old values are back before the next row is
        // applied.
        LocaleEnvironment env(c.all, c.messages, c.lang);
        EXPECT_EQ(Application::languageFromEnvironment(), c.language)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

class TestApplication : public Application {
public:
    // The assignment yields true, so one statement records the call and reports success to
    // launch().
    bool applicationDidFinishLaunching() override { return launched = true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    bool launched = false;
};

TEST(ApplicationTest, OneInstancePlatformAndLanguageOverrides) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    {
        // The inner scope ends the object's life before the last check, which expects the instance
        // to be null again.
        TestApplication app;
        EXPECT_EQ(Application::getInstance(), &app);
        EXPECT_EQ(app.getTargetPlatform(), Application::kPlatformLinux);
        app.setTargetPlatform(Application::kPlatformAndroid);
        // Compared with the bare number, so a changed value of the constant shows up here.
        EXPECT_EQ(app.getTargetPlatform(), 3);
        app.setCurrentLanguage(LanguageType::Korean);
        EXPECT_EQ(app.getCurrentLanguage(), LanguageType::Korean);
        EXPECT_TRUE(app.launch());
        EXPECT_TRUE(app.launched);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
}

}  // namespace
