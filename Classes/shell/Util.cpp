/*
 * Turns short picture names into sprites, buttons and display frames. A name is first resolved to
 * a path using the current language and the global resourceType, so that value must be set before
 * pictures are requested. Sprites are then made from the path, and the picture setters borrow the
 * frame of such a sprite. The numbered names are plain string building and touch no files.
 */
#include "shell/Util.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "shell/NodeHelper.h"
#include "shell/ScreenValues.h"

using namespace engine;

const char* Util::languageCode(LanguageType language) {
    switch (language) {
        case LanguageType::Chinese:
            return "zh";
        case LanguageType::French:
            return "fr";
        case LanguageType::Italian:
            return "it";
        case LanguageType::German:
            return "de";
        case LanguageType::Spanish:
            return "es";
        case LanguageType::Russian:
            return "ru";
        case LanguageType::Korean:
            return "ko";
        default:
            return "en";
    }
}

const char* Util::getLanguageType() {
    Application* app = Application::getInstance();
    // Without an application object the language falls back to English.
    return languageCode(app ? app->getCurrentLanguage() : LanguageType::English);
}

std::string Util::resolveFilePath(const std::string& root, const std::string& name,
                                  const std::string& language, bool hd) {
    const std::string h = hd ? "-HD" : "";
    // Resolution outranks language: for "a.png" in French on HD the order is UI-HD-fr/a.png,
    // UI-HD/a.png, UI-fr/a.png, so a neutral HD picture wins over a French standard one.
    const std::string candidates[] = {
        root + h + "-" + language + "/" + name,
        root + h + "/" + name,
        root + "-" + language + "/" + name,
    };
    FileUtils* files = FileUtils::getInstance();
    for (const std::string& candidate : candidates) {
        if (files->isFileExist(candidate)) return candidate;
    }
    return root + "/" + name;
}

std::string Util::getUIFilePath(const std::string& name) {
    return resolveFilePath("UI", name, getLanguageType(), resourceType == 1);
}

std::string Util::getContentFilePath(const std::string& name) {
    return resolveFilePath("Content", name, getLanguageType(), resourceType == 1);
}

// Only the first folder of the path is rewritten, and a language suffix survives: "UI-fr/a.png"
// looks for "UI-HD-fr/a.png", and "Content-HD/a.png" for "Content/a.png".
bool Util::twinPictureSize(const std::string& path, int& width, int& height) {
    const size_t slash = path.find('/');
    if (slash == std::string::npos) return false;
    std::string folder = path.substr(0, slash);
    if (!folder.starts_with("UI") && !folder.starts_with("Content")) return false;
    const size_t hd = folder.find("-HD");
    const bool twinIsHd = hd == std::string::npos;
    if (twinIsHd)
        folder.insert(folder.starts_with("UI") ? 2 : 7, "-HD");
    else
        folder.erase(hd, 3);
    const std::string twin = folder + path.substr(slash);
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(twin)) return false;
    const std::vector<uint8_t> bytes = files->getDataFromFile(twin, 64u << 20);
    // Read into locals, so a failed probe leaves the caller's width and height as they were.
    int twinWidth = 0, twinHeight = 0;
    if (!Image::probeSize(bytes.data(), bytes.size(), twin, twinWidth, twinHeight)) return false;
    // The HD set is drawn at twice the size.
    width = twinIsHd ? (twinWidth + 1) / 2 : twinWidth * 2;
    // Halving rounds up: an HD twin 101 pixels high gives 51, while a standard twin of 51 gives
    // 102.
    height = twinIsHd ? (twinHeight + 1) / 2 : twinHeight * 2;
    return true;
}

Sprite* Util::getUISprite(const std::string& name) {
    return Sprite::create(getUIFilePath(name));
}

Sprite* Util::getContentSprite(const std::string& name) {
    return Sprite::create(getContentFilePath(name));
}

std::string Util::numberedName(std::string_view pattern, int number) {
    std::string name(pattern);
    const size_t at = name.find("%d");
    // Replaces the two characters of the first "%d" only; the number gets no leading zeros.
    if (at != std::string::npos) name.replace(at, 2, std::to_string(number));
    return name;
}

void Util::appendNumberedNames(std::vector<std::string>& names, std::string_view pattern, int first,
                               int last) {
    // Both ends are included, and nothing is added when first exceeds last.
    for (int number = first; number <= last; ++number) names.push_back(numberedName(pattern, number));
}

namespace {
// The picture sprite only carries the frame here and is never added to a scene.
bool showPicture(Sprite* sprite, Sprite* picture) {
    if (!sprite || !picture) return false;
    sprite->setDisplayFrame(picture->getDisplayFrame());
    return true;
}
}  // namespace

bool Util::setContentPicture(Sprite* sprite, const std::string& name) {
    // The null check comes first, so no picture is loaded for a missing sprite.
    return sprite && showPicture(sprite, getContentSprite(name));
}

bool Util::setUIPicture(Sprite* sprite, const std::string& name) {
    return sprite && showPicture(sprite, getUISprite(name));
}

MenuItemSprite* Util::createMenuItem(const std::string& path) {
    Sprite* normal = Sprite::create(path);
    // A second sprite of the same picture, since the pressed tint must not colour the normal one.
    Sprite* selected = Sprite::create(path);
    if (!normal || !selected) return nullptr;
    selected->setColor(Color3B{166, 166, 166});
    return MenuItemSprite::create(normal, selected);
}

int32_t Util::getCurrentTime() {
    return NodeHelper::milliSecondNow();
}
