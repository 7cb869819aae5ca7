#pragma once
// Picture paths, sprites and buttons made from them, and the millisecond clock. All static.
//
// A picture is named relative to one of two roots, "UI" or "Content". The best variant is chosen in
// this order: <root>[-HD]-<lang>/, <root>[-HD]/, <root>-<lang>/ ("-HD" on HD screens only); when none
// exists the plain <root>/ path is returned unchecked.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Application.h"

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine

class Util {
public:
    // The two-letter code of the current language; every language without pictures of its own is "en".
    static const char* getLanguageType();
    // The same mapping for a given language.
    static const char* languageCode(engine::LanguageType language);

    // Resource paths of the best variant of `name` under the "UI" and "Content" roots.
    static std::string getUIFilePath(const std::string& name);
    static std::string getContentFilePath(const std::string& name);
    // Resolution for any root, with the language code and HD flag given (what the two above use).
    static std::string resolveFilePath(const std::string& root, const std::string& name,
                                       const std::string& language, bool hd);

    // Autoreleased sprites of the resolved pictures, or null when the picture cannot be loaded.
    // The size in pixels a picture of ours should have, from its twin at the other resolution ("UI" and
    // "UI-HD", "Content" and "Content-HD", with or without a language): false when the twin cannot tell.
    static bool twinPictureSize(const std::string& path, int& width, int& height);
    static engine::Sprite* getUISprite(const std::string& name);
    static engine::Sprite* getContentSprite(const std::string& name);
    // `pattern` with its one "%d" replaced by `number` in decimal ("bedroom/spitball_%d.png", 2 ->
    // "bedroom/spitball_2.png"). A pattern without "%d" is returned as it is.
    static std::string numberedName(std::string_view pattern, int number);
    // numberedName of `pattern` for each number from `first` to `last`, appended to `names`.
    static void appendNumberedNames(std::vector<std::string>& names, std::string_view pattern, int first,
                                    int last);
    // `sprite` shows the resolved picture `name` from now on (its display frame changes; position, scale
    // and the rest stay). False, and the sprite unchanged, when it is null or the picture cannot be loaded.
    static bool setContentPicture(engine::Sprite* sprite, const std::string& name);
    static bool setUIPicture(engine::Sprite* sprite, const std::string& name);
    // A button of the picture at `path` (a full resource path): pressed, it shows the picture tinted
    // (166, 166, 166). No target, tag or position. Autoreleased, or null when the picture cannot be loaded.
    static engine::MenuItemSprite* createMenuItem(const std::string& path);

    // Milliseconds of the engine's time of day, wrapping in 32 bits: subtract two readings in 32-bit
    // wrapping arithmetic to get the time between them.
    static int32_t getCurrentTime();
};
