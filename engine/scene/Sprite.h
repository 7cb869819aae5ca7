#pragma once
// A textured quad: a display frame (texture + rectangle), anchored at its centre by default, with colour,
// opacity, blend function (default premultiplied alpha) and an optional shader program of its own.
// When drawn with a program that is not the standard one, the engine binds the sprite's texture to unit
// 0, sets the standard uniforms (u_MVPMatrix, CC_Texture0) and leaves every other uniform as set.
#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();
    // From an image file (resource name or absolute path) through the texture cache; null when it cannot
    // be loaded.
    static Sprite* create(const std::string& path);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    ~Sprite() override;

    virtual bool initWithFile(const std::string& path);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows a frame: texture and rectangle; the content size becomes the rectangle's size; the anchor
    // point (a fraction) stays the same.
    virtual void setDisplayFrame(SpriteFrame* frame);
    // A new autoreleased frame of what is shown now.
    SpriteFrame* getDisplayFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    // The rectangle of the texture shown, in points (origin top-left); content size follows it.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect_; }
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void setContentSize(const Size& size) override;
    void draw(Renderer* renderer, const AffineTransform& transform) override;

protected:
    Sprite();
    bool init() override;
    // Marks the kept quad's colour stale: a subclass that overrides it calls this one too.
    void updateDisplayedColor() override;

    // Changed through the setters only: they tell the kept quad (below) that it is stale.
    Texture2D* texture_ = nullptr;
    Rect textureRect_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;

private:
    // The quad of the last draw, reused while nothing it was made from changed. The world transform and
    // the texture's pixel size are compared at each draw; the frame, the flips and the content size mark
    // the quad stale when they are set, a change of the displayed colour marks its colour stale.
    void rebuildQuad(const AffineTransform& transform, int textureWide, int textureHigh);
    void recolorQuad();
    AffineTransform quadTransform_;
    int quadTextureWide_ = 0, quadTextureHigh_ = 0;
    Quad quad_{};
    PixelMapping quadMapping_;
    TexelExact quadExact_ = TexelExact::Unknown;
    bool quadKnown_ = false;
    bool quadColorKnown_ = false;
};

}  // namespace engine
