#pragma once
// An erasable (or paintable) picture: a render texture showing a copy of a target sprite that a brush
// rubs off (or paints in) dab by dab, and that measures how much of the target is still there.
//
// The target is never a child of the surface; it is only drawn into it, centred. The surface is at least
// kMinimumSide points on each side, and its pixels are not kept across a trip to the background.
#include "engine/event/TouchHandler.h"
#include "engine/render/RenderTexture.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class Scribble;

class DaubSprite : public engine::RenderTexture, public engine::TouchHandler {
public:
    static constexpr int kMinimumSide = 370;
    // A pixel counts when its alpha is above this and one of its colour bytes is not 0.
    static constexpr int kCountedAlpha = 10;

    // An autoreleased, empty surface of the target's content size (at least the minimum), with the
    // number of counted pixels of the whole target known; null when the surface cannot be made.
    // `scribble` is not owned (the activity layer owns it); the surface holds a reference to `target`.
    static DaubSprite* create(Scribble* scribble, engine::Sprite* target);
    // The same with an explicit surface size (points) in place of the target's content size.
    static DaubSprite* create(const engine::Size& size, Scribble* scribble, engine::Sprite* target);
    ~DaubSprite() override;

    // Raises both sides to at least kMinimumSide before making the texture.
    bool initWithWidthAndHeight(int width, int height, PixelFormat format, DepthStencilFormat depth) override;

    // A stroke from one world point towards another, and a single dab at a world point.
    virtual void paint(const engine::Point& from, const engine::Point& to);
    virtual void paint(const engine::Point& point);

    // Self-driven touch mode: every touch is claimed, every move paints from the current to the previous
    // location.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    virtual void touchDelegateRetain();
    virtual void touchDelegateRelease();

    // Makes `sprite` the target (held; the previous one is given up), centred at (width / 2, height / 2)
    // in whole points; `clear` empties the surface to (0, 0, 0, 0).
    virtual void changeTarget(engine::Sprite* sprite, bool clear);
    // Draws the whole target once over whatever the surface holds (no clear first).
    void show();

    // Readies the buffer that surfaces read their pixels back into, for a surface of the minimum size: the
    // first writes to new memory are slow, and the game calls this in an idle frame rather than have the
    // frame that makes the first surface pay them. Surfaces share the buffer (they count one at a time).
    static void prepareReadBack();

    // The number of pixels of `image` (RGBA, 4 bytes a pixel) whose alpha byte is above kCountedAlpha and
    // that have a colour byte other than 0. Every pixel is visited.
    static int calcute(const engine::Image* image);
    // The same count over `pixels` RGBA pixels at `bytes`, in any row order.
    static int countPixels(const uint8_t* bytes, size_t pixels);
    // Counted pixels of the surface now over those of the whole target, at most 1.0 (the target shown
    // again over soft edges can count a few more pixels than the target alone). A target without a
    // counted pixel has nothing to lose: 1.0. Reads the whole surface back.
    float paintPercent() const;
    // The share of the target rubbed off, 0.0 to 1.0: 1.0 - paintPercent().
    float easePercent() const;

    // On: registers with the touch dispatcher (priority -128, not swallowing); off: unregisters.
    void setEnableDaub(bool enable);
    bool isEnableDaub() const { return enableDaub; }

    void onEnter() override;
    void onExit() override;

    Scribble* getScribble() const { return scribble; }
    engine::Sprite* getTarget() const { return target; }
    int getTotalPixels() const { return totalPixels; }
    // The surface's size in points after the minimum.
    int getWidth() const { return width; }
    int getHeight() const { return height; }

protected:
    DaubSprite() = default;
    bool initWithScribble(const engine::Size& size, Scribble* brush, engine::Sprite* sprite);
    // Counted pixels of the surface, read back into the buffer the surfaces share.
    int countSurface() const;
    // Counted pixels of the surface over totalPixels, at most 1.
    double shownShare() const;

private:
    Scribble* scribble = nullptr;
    engine::Sprite* target = nullptr;
    bool enableDaub = false;
    int totalPixels = 1;
    int width = 0, height = 0;
};
