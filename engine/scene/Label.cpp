/*
 * Turns UTF-8 text into a white picture whose alpha is the glyph coverage, and shows it as the
 * sprite's texture. The text is decoded to code points, broken into lines, measured, drawn into an
 * 8-bit coverage buffer and then widened to RGBA. A setter that changes a value runs this whole
 * path again through updateTexture(), and so does a reload after a context loss. Faces come from
 * the shared font cache, so the size is set on the face at the start of each rasterisation, before
 * anything is measured.
 */
#include "engine/scene/Label.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FontFaceCache.h"

namespace engine {

namespace {

// The lead byte gives the number of bytes that follow and its own payload bits; each following
// byte adds six more. The bytes E2 82 AC give extra = 2 and cp = 0x2, then 0x82, then 0x20AC. A
// malformed sequence gives one U+FFFD and skips a single byte, so decoding picks up again at the
// next lead byte; E2 82 at the end of the text gives two of them.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xe  ? 2
                    : (byte >> 3) == 0x1e ? 3
                                          : -1;
        char32_t cp = extra == 0 ? byte : extra == 1 ? byte & 0x1f : extra == 2 ? byte & 0x0f : byte & 0x07;
        // Checked before the loop reads ahead, so a sequence cut off by the end of the text is
        // never read past it.
        bool valid = extra >= 0 && i + extra < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xc0) == 0x80;
            cp = (cp << 6) | (next & 0x3f);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Measures and draws lines of one face at one size. Lengths in pixels (= points here).
class TextSetter {
public:
    explicit TextSetter(FT_Face face) : face_(face) {}

    // The sum of advances and kerning, not of inked pixels. FreeType gives advances in 1/64 pixel,
    // hence the division. It must add up as draw() moves its pen, or wrapping and alignment would
    // not match what is drawn.
    float width(const std::u32string& line) const {
        float w = 0;
        FT_UInt previous = 0;
        for (char32_t cp : line) {
            const FT_UInt index = FT_Get_Char_Index(face_, cp);
            w += kerning(previous, index);
            if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) == 0) w += face_->glyph->advance.x / 64.0f;
            previous = index;
        }
        return w;
    }

    // Coverage of `line` into an 8-bit buffer, pen starting at x, baseline at y (y down).
    void draw(const std::u32string& line, float x, float baseline, std::vector<uint8_t>& coverage, int w,
              int h) const {
        FT_UInt previous = 0;
        for (char32_t cp : line) {
            const FT_UInt index = FT_Get_Char_Index(face_, cp);
            x += kerning(previous, index);
            previous = index;
            if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot g = face_->glyph;
            const FT_Bitmap& bitmap = g->bitmap;
            // The pen stays fractional and is rounded for each glyph alone, so rounding errors do
            // not add up along the line.
            const int left = static_cast<int>(std::lround(x)) + g->bitmap_left;
            // bitmap_top counts upwards from the baseline while buffer rows count downwards, so it
            // is subtracted.
            const int top = static_cast<int>(std::lround(baseline)) - g->bitmap_top;
            // Grey levels from outlines, one bit a pixel from a bitmap font's strikes; other kinds (colour
            // emoji), and a damaged font's glyph with a size but no pixels, are not drawn rather than misread.
            const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
            // The pen still advances for a glyph that is not drawn; a space, which has no pixels,
            // relies on this.
            if ((!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) || !bitmap.buffer) {
                x += g->advance.x / 64.0f;
                continue;
            }
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                const int py = top + static_cast<int>(row);
                if (py < 0 || py >= h) continue;
                // A negative pitch means the rows are stored from the bottom up.
                const long stride = bitmap.pitch;
                const unsigned stored = stride >= 0 ? row : bitmap.rows - 1 - row;
                // With 10 rows and a pitch of -4, row 0 is stored as row 9 and starts at byte 36.
                const uint8_t* source = bitmap.buffer + static_cast<long>(stored) * std::labs(stride);
                for (unsigned col = 0; col < bitmap.width; ++col) {
                    const int px = left + static_cast<int>(col);
                    if (px < 0 || px >= w) continue;
                    // One-bit rows hold the leftmost pixel in the highest bit: column 10 is byte 1
                    // shifted right by 5.
                    const uint8_t value =
                        mono ? ((source[col / 8] >> (7 - col % 8)) & 1 ? 255 : 0) : source[col];
                    uint8_t& dst = coverage[static_cast<size_t>(py) * w + px];
                    // The larger value wins, so where the boxes of neighbouring glyphs overlap,
                    // the empty part of one does not erase the other.
                    dst = std::max(dst, value);
                }
            }
            x += g->advance.x / 64.0f;
        }
    }

private:
    // Glyph index 0 means no previous glyph, as at the start of a line, or one the font lacks;
    // neither is kerned.
    float kerning(FT_UInt previous, FT_UInt index) const {
        if (!previous || !FT_HAS_KERNING(face_)) return 0;
        FT_Vector delta;
        if (FT_Get_Kerning(face_, previous, index, FT_KERNING_DEFAULT, &delta) != 0) return 0;
        return delta.x / 64.0f;
    }
    FT_Face face_;
};

// Splits at newlines and, when maxWidth > 0, wraps at spaces (a word wider than the line is cut).
std::vector<std::u32string> breakLines(const std::u32string& text, const TextSetter& setter, float maxWidth) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    // The test includes text.size() so that a closing newline yields a last empty line: "a\n"
    // gives "a" and "". With no newline left, end + 1 passes the size and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        std::u32string paragraph = text.substr(start, end - start);
        while (maxWidth > 0 && setter.width(paragraph) > maxWidth) {
            size_t fit = 1;  // characters that fit: at least one, so wrapping always advances
            while (fit < paragraph.size() && setter.width(paragraph.substr(0, fit + 1)) <= maxWidth) ++fit;
            size_t cut = fit;
            // The search includes index fit, the first character that does not fit, so a word that
            // just fills the line stays whole. For "ab cd" with room for two characters, fit is 2,
            // the space is found at 2, and the lines are "ab" and "cd". A space at index 0 is not
            // used, as cutting there would give an empty line.
            const size_t space = paragraph.rfind(U' ', fit);
            if (space != std::u32string::npos && space > 0) cut = space;
            std::u32string line = paragraph.substr(0, cut);
            while (!line.empty() && line.back() == U' ') line.pop_back();
            lines.push_back(line);
            // Spaces at the break belong to neither line, so the next one starts with its word.
            size_t rest = cut;
            while (rest < paragraph.size() && paragraph[rest] == U' ') ++rest;
            paragraph.erase(0, rest);
        }
        lines.push_back(paragraph);
        start = end + 1;
    }
    return lines;
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize,
                     const Size& dimensions, HAlign hAlign, VAlign vAlign) {
    auto* label = new Label();
    if (!label->initWithFont(text, fontFile, fontSize, dimensions, hAlign, vAlign)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

// Skips initWithFont(), so the font name stays empty and no reload listener is added. A later
// setString() stores the text but still makes no texture.
Label* Label::createBlank(const Size& dimensions) {
    auto* label = new Label();
    if (!label->Sprite::init()) {
        delete label;
        return nullptr;
    }
    label->dimensions_ = dimensions;
    label->setContentSize(dimensions);
    label->autorelease();
    return label;
}

bool Label::initWithFont(const std::string& text, const std::string& fontFile, float fontSize,
                         const Size& dimensions, HAlign hAlign, VAlign vAlign) {
    if (!Sprite::init()) return false;
    // Only a font that cannot be opened fails here; an empty text still gives a label, without a
    // texture.
    if (!FontFaceCache::getInstance()->faceFor(fontFile)) return false;
    text_ = text;
    fontFile_ = fontFile;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    updateTexture();
    // The texture comes from no file, so the cache cannot reload it after a context loss: redraw it then.
    TextureCache::getInstance()->addReloadListener(this, [this] { updateTexture(); });
    return true;
}

// The listener captured a bare pointer to this label, so it must not outlive it.
Label::~Label() {
    TextureCache::getInstance()->removeReloadListener(this);
}

// Like the other setters, returns early on an equal value, because a redraw rasterises the whole
// text.
void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateTexture();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    updateTexture();
}

void Label::setDimensions(const Size& dimensions) {
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    updateTexture();
}

void Label::setHorizontalAlignment(HAlign align) {
    if (align == hAlign_) return;
    hAlign_ = align;
    updateTexture();
}

void Label::setVerticalAlignment(VAlign align) {
    if (align == vAlign_) return;
    vAlign_ = align;
    updateTexture();
}

void Label::draw(Renderer* renderer, const AffineTransform& transform) {
    if (text_.empty() || !getTexture()) return;
    Sprite::draw(renderer, transform);
}

void Label::updateTexture() {
    FT_Face face = fontFile_.empty() ? nullptr : FontFaceCache::getInstance()->faceFor(fontFile_);
    Image* image = face ? rasterize(face, text_, fontSize_, dimensions_, hAlign_, vAlign_) : nullptr;
    // Without a picture the old texture is dropped, so the previous text does not linger, and the
    // label takes the size of its text area.
    if (!image) {
        setTexture(nullptr);
        setContentSize(dimensions_);
        return;
    }
    setTexture(Texture2D::createWithImage(image));
    setTextureRect(Rect(0, 0, static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight())));
}

Image* Label::rasterize(FT_FaceRec_* face, const std::string& text, float fontSize, const Size& dimensions,
                        HAlign hAlign, VAlign vAlign) {
    if (!face || fontSize <= 0 || text.empty()) return nullptr;
    // Sizes are in 1/64 point, so 12.5 becomes 800; at 72 dpi a point is a pixel. The line metrics
    // below depend on this call too.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(fontSize * 64)), 72, 72);
    const TextSetter setter(face);
    const std::vector<std::u32string> lines = breakLines(decodeUtf8(text), setter, dimensions.width);

    std::vector<float> widths;
    float widest = 0;
    for (const auto& line : lines) {
        widths.push_back(setter.width(line));
        widest = std::max(widest, widths.back());
    }
    const float lineHeight = std::ceil(face->size->metrics.height / 64.0f);
    const float ascender = face->size->metrics.ascender / 64.0f;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());

    // Rounds up so that a fraction of a pixel is not cut off: 40.2 becomes 41. The minimum of 1
    // covers text without width, such as a lone newline.
    const auto clampSide = [](float v) {
        return std::clamp(static_cast<int>(std::ceil(v)), 1, Image::kMaxDimension);
    };
    const int w = clampSide(dimensions.width > 0 ? dimensions.width : widest);
    const int h = clampSide(dimensions.height > 0 ? dimensions.height : blockHeight);

    // Negative when the lines are taller than the area: a block of 30 in a height of 20 starts at
    // -5 centred and -10 at the bottom. draw() clips the rows outside.
    float top = 0;
    if (vAlign == VAlign::Center) top = (h - blockHeight) / 2;
    if (vAlign == VAlign::Bottom) top = h - blockHeight;

    std::vector<uint8_t> coverage(static_cast<size_t>(w) * h, 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        float x = 0;
        // Rounded down to a whole pixel: a line of 40.5 in a width of 100 starts at 29, not 29.75.
        if (hAlign == HAlign::Center) x = std::floor((w - widths[i]) / 2);
        if (hAlign == HAlign::Right) x = w - widths[i];
        setter.draw(lines[i], x, top + lineHeight * static_cast<float>(i) + ascender, coverage, w, h);
    }
    std::vector<uint8_t> rgba(coverage.size() * 4);
    // White premultiplied by its alpha has four equal channels: coverage 128 becomes 128, 128,
    // 128, 128.
    for (size_t i = 0; i < coverage.size(); ++i) std::fill_n(&rgba[i * 4], 4, coverage[i]);
    return Image::createWithRGBA(w, h, rgba.data());
}

}  // namespace engine
