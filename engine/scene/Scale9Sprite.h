#pragma once
// A stretchable sprite: the picture is cut in nine parts by a centre rectangle; corners keep their size,
// edges stretch along one axis and the centre along both when the preferred size changes.
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class Scale9Sprite : public Node {
public:
    // `rect`: the part of the picture used (points); `capInsets`: the stretchable centre within it.
    static Scale9Sprite* create(const std::string& path, const Rect& rect, const Rect& capInsets);
    ~Scale9Sprite() override;
    // The size to stretch to (points); the content size follows it.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return getContentSize(); }
    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;
    // The nine parts, drawn as nine quads of one texture (one batch).
    void draw(Renderer* renderer, const AffineTransform& transform) override;
    Texture2D* getTexture() const { return texture_; }

protected:
    Scale9Sprite() = default;
    bool initWithFile(const std::string& path, const Rect& rect, const Rect& capInsets);
    Texture2D* texture_ = nullptr;
    // In texture points, origin top-left; the insets are relative to rect_.
    Rect rect_;
    Rect capInsets_;
};

}  // namespace engine
