#pragma once
// Text from a TrueType font file (UTF-8), drawn as one texture (redrawn after a GL context loss). With a text
// area (dimensions) the text wraps to the area's width and is aligned in it; without one, the label is as big
// as its text.
#include <string>

#include "engine/scene/Sprite.h"

struct FT_FaceRec_;

namespace engine {

class Image;

class Label : public Sprite {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Center, Bottom };

    // An autoreleased label, or null when the font cannot be loaded (logged once per font file).
    ~Label() override;
    static Label* create(const std::string& text, const std::string& fontFile, float fontSize,
                         const Size& dimensions = Size(), HAlign hAlign = HAlign::Center,
                         VAlign vAlign = VAlign::Top);
    // A label that draws nothing, of `dimensions`: a stand-in where a label's font cannot be loaded, so
    // that what holds it can still be built.
    static Label* createBlank(const Size& dimensions);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    void setHorizontalAlignment(HAlign align);
    void setVerticalAlignment(VAlign align);
    // Text colour (the texture is white; the sprite colour tints it).
    void setTextColor(const Color3B& color) { setColor(color); }
    // Nothing is drawn for an empty text.
    void draw(Renderer* renderer, const AffineTransform& transform) override;
    // The text laid out and rasterised with `face` (white, alpha = coverage, premultiplied): an autoreleased
    // picture, or null for an empty text or a size of zero. No GL needed.
    static Image* rasterize(FT_FaceRec_* face, const std::string& text, float fontSize,
                            const Size& dimensions, HAlign hAlign, VAlign vAlign);

protected:
    Label() = default;
    bool initWithFont(const std::string& text, const std::string& fontFile, float fontSize,
                      const Size& dimensions, HAlign hAlign, VAlign vAlign);
    // Rasterises the text into a new texture.
    void updateTexture();
    std::string text_;
    std::string fontFile_;
    float fontSize_ = 12;
    Size dimensions_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Top;
};

}  // namespace engine
