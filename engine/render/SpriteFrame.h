#pragma once
// A display frame: a texture and the rectangle of it (in points, origin top-left of the texture) to show.
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // An autoreleased frame of `texture` (retained) showing `rect`.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    // A whole-texture frame of an image file (through the texture cache), or null.
    static SpriteFrame* createWithFile(const std::string& path);
    ~SpriteFrame() override;
    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }

private:
    SpriteFrame() = default;
    Texture2D* texture_ = nullptr;
    Rect rect_;
};

}  // namespace engine
