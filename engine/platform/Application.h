#pragma once
// The application object the engine calls when launching, entering the background and returning to the
// foreground. Exactly one exists; the host creates it. Also tells the platform facts: platform code
// and current language.
#include <string>

namespace engine {

enum class LanguageType {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Russian,
    Korean,
    Japanese,
    Other
};

class Application {
public:
    // Platform codes.
    static constexpr int kPlatformAndroid = 3;
    static constexpr int kPlatformIPad = 5;
    static constexpr int kPlatformLinux = 100;
    static constexpr int kPlatformWeb = 101;

    Application();
    virtual ~Application();
    // The one instance, or null before it is made.
    static Application* getInstance();

    // Called once the platform has made the window and GL context; returns false to quit.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Runs the launch: calls applicationDidFinishLaunching (the platform backend runs the frames).
    bool launch();

    // Platform code: Linux by default, Web in the browser build; overridable (--platform) so launch rules
    // can be exercised.
    int getTargetPlatform() const;
    void setTargetPlatform(int code);
    // From the locale (LANG / LC_ALL / LC_MESSAGES: "fr_FR.UTF-8" -> French), overridable (--lang fr).
    LanguageType getCurrentLanguage() const;
    void setCurrentLanguage(LanguageType language);
    // Maps a two-letter code ("en", "zh", "ja", ...) to a language; unknown codes give Other.
    // Longer locale names are cut at the first '_', '.', '@' or '-' ("pt_BR.UTF-8" -> "pt"); case is ignored.
    static LanguageType languageFromCode(const std::string& code);
    // The language the environment's locale names: the first non-empty of LC_ALL, LC_MESSAGES, LANG;
    // none, "C" or "POSIX" give English.
    static LanguageType languageFromEnvironment();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
#if defined(__EMSCRIPTEN__)
    int targetPlatform_ = kPlatformWeb;
#else
    int targetPlatform_ = kPlatformLinux;
#endif
    LanguageType language_;
};

}  // namespace engine
