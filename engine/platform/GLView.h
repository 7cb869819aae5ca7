#pragma once
// The drawing view: the frame size in pixels and the design resolution (in points) it shows.
// With the show-all policy the scale is the smaller of the two pixel-to-point ratios on both axes and
// the design area is centred; the visible size is the design resolution. (Exact-fit scales each axis on
// its own; no-border takes the larger ratio and shows the centred part of the design area that fits.)
// Touches reach the engine in points of the design resolution, origin bottom-left.
#include <functional>

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"

namespace engine {

enum class ResolutionPolicy { ShowAll, ExactFit, NoBorder };

class GLView {
public:
    static GLView* getInstance();

    void setFrameSize(float width, float height);
    // Window size in pixels.
    const Size& getFrameSize() const { return frameSize_; }
    // Until a design resolution is set, it follows the frame size (scale 1).
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Visible part of the design resolution (points) and its origin.
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    // The pixel rectangle of the framebuffer the design area is drawn into.
    Rect getViewportRect() const;

    // Window pixels (origin top-left, as windows report them) to design points (origin bottom-left).
    Point convertPixelsToPoints(float px, float py) const;
    // Design points to window pixels (origin top-left): the reverse, for tests and the bot.
    Point convertPointsToPixels(const Point& p) const;

    // Input from the platform backend, in window pixels, origin top-left.
    void handleTouchBegin(int id, float px, float py);
    void handleTouchMove(int id, float px, float py);
    void handleTouchEnd(int id, float px, float py);
    void handleTouchCancel(int id, float px, float py);
    // The Back and Menu keys, handed to the keypad dispatcher.
    void handleBackKey();
    void handleMenuKey();
    // The window lost the focus: every touch in progress is cancelled, EngineNotifications::willLoseFocus
    // and then comeToBackground are posted, and the application enters the background. Regained: the
    // application comes back.
    void handleFocusLost();
    void handleFocusGained();
    // The drawing context was lost and is back: the renderer forgets its cached state, the standard shaders
    // and every texture are reloaded, then EngineNotifications::comeToForeground is posted.
    void handleContextRestored();

    // Every input event passes through the handle* calls above, whoever sends it (the platform backend,
    // the autoplay bot, a replay): the input listener hears each one, in window pixels, before it is
    // delivered. Empty: none.
    struct InputEvent {
        enum class Kind {
            TouchBegan,
            TouchMoved,
            TouchEnded,
            TouchCancelled,
            Back,
            Menu,
            FocusLost,
            FocusGained
        };
        Kind kind;
        int id = 0;  // touches only
        float x = 0, y = 0;
    };
    using InputListener = std::function<void(const InputEvent& event)>;
    void setInputListener(InputListener listener) { inputListener_ = std::move(listener); }
    // Hands `event` to the handle* call of its kind.
    void handleInput(const InputEvent& event);

private:
    GLView() = default;
    void updateScale();
    void heard(InputEvent::Kind kind, int id = 0, float x = 0, float y = 0);
    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    bool designSet_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewport_;
    InputListener inputListener_;
};

}  // namespace engine
