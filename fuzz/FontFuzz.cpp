// Feeds arbitrary bytes to the font reader as a font file, and sets a line and a wrapped text with it.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdint>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Label.h"

namespace {
FT_Library library = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return FT_Init_FreeType(&library);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(size), 0, &face) != 0) return 0;
    using engine::Label;
    // Small sizes and short texts keep each run quick; they still take every path of the layout: a line,
    // a wrapped one, an accent, a glyph the font may lack.
    Label::rasterize(face, "A\xc3\xa9?", 12, engine::Size(), Label::HAlign::Center, Label::VAlign::Top);
    Label::rasterize(face, "Yo ok\nq", 9, engine::Size(14, 30), Label::HAlign::Right, Label::VAlign::Bottom);
    FT_Done_Face(face);
    engine::AutoreleasePool::getInstance()->drain();
    return 0;
}
