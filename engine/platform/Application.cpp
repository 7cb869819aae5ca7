/*
 * Keeps a pointer to the application object and holds two facts that can be replaced later:
 * platform code and language. The language starts from the environment's locale variables, whose
 * first non-empty value is cut down to its language code and looked up.
 */
#include "engine/platform/Application.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {
Application* g_instance = nullptr;
}

Application::Application() : language_(languageFromEnvironment()) {
    g_instance = this;
}

Application::~Application() {
    // An instance constructed later has taken the pointer over; then it is left alone.
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::getInstance() {
    return g_instance;
}

bool Application::launch() {
    return applicationDidFinishLaunching();
}

int Application::getTargetPlatform() const {
    return targetPlatform_;
}

void Application::setTargetPlatform(int code) {
    targetPlatform_ = code;
}

LanguageType Application::getCurrentLanguage() const {
    return language_;
}

void Application::setCurrentLanguage(LanguageType language) {
    language_ = language;
}

LanguageType Application::languageFromCode(const std::string& code) {
    std::string lower;
    for (char c : code) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        // tolower is undefined for negative values other than EOF, and a plain char above 127 can
        // be negative.
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    struct Entry {
        const char* code;
        LanguageType language;
    };
    static const Entry kLanguages[] = {
        {"en", LanguageType::English}, {"zh", LanguageType::Chinese}, {"fr", LanguageType::French},
        {"it", LanguageType::Italian}, {"de", LanguageType::German},  {"es", LanguageType::Spanish},
        {"ru", LanguageType::Russian}, {"ko", LanguageType::Korean},  {"ja", LanguageType::Japanese},
    };
    for (const Entry& entry : kLanguages) {
        // The whole code must match: "fr_FR" was cut to "fr" and is found, while "fra" gives
        // Other.
        if (lower == entry.code) return entry.language;
    }
    return LanguageType::Other;
}

LanguageType Application::languageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string locale(value);
        // These locales name no language. rfind from position 0 is a prefix test, so "C.UTF-8"
        // counts too.
        if (locale == "C" || locale.rfind("C.", 0) == 0 || locale == "POSIX") return LanguageType::English;
        return languageFromCode(locale);
    }
    return LanguageType::English;
}

}  // namespace engine
