/*
 * Maps window pixels to design points and brings platform input into the engine. The frame size,
 * design size and policy feed updateScale(), whose scales and viewport both point conversions then
 * use, so each setter recomputes them. An input event first goes to the listener in raw pixels,
 * then to the director's touch or keypad dispatcher, or for focus changes to the notification
 * centre and the application. Focus loss and context restoration also run ordered steps over the
 * render textures, shaders and textures.
 */
#include "engine/platform/GLView.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/event/EngineNotifications.h"
#include "engine/event/KeypadDispatcher.h"
#include "engine/event/NotificationCenter.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TextureStoragePool.h"

namespace engine {

// Built on the first call and kept until the program exits; every caller shares this one view.
GLView* GLView::getInstance() {
    static GLView view;
    return &view;
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    // With no design resolution chosen yet, both sizes stay equal, so one point is one pixel under
    // every policy.
    if (!designSet_) designSize_ = frameSize_;
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // An empty or negative size is ignored as a whole: the earlier resolution and policy stay in
    // force.
    if (width <= 0 || height <= 0) return;
    designSize_ = Size(width, height);
    policy_ = policy;
    designSet_ = true;
    updateScale();
}

// Derives scaleX_, scaleY_ and viewport_ from the two sizes and the policy. Example: a 1920x1080
// frame with a 960x640 design gives ratios 2 and 1.6875. ShowAll takes 1.6875 and a 1620x1080
// viewport at x = 150, leaving side bars; NoBorder takes 2 and a 1920x1280 viewport at y = -100,
// cutting off top and bottom.
void GLView::updateScale() {
    if (designSize_.width <= 0 || designSize_.height <= 0 || frameSize_.width <= 0 ||
        frameSize_.height <= 0) {
        // A size may still be unset here. Scale 1 keeps the divisions below, and those in the
        // point conversions, away from zero.
        scaleX_ = scaleY_ = 1;
        viewport_ = Rect(0, 0, frameSize_.width, frameSize_.height);
        return;
    }
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    if (policy_ == ResolutionPolicy::ShowAll) {
        scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    } else if (policy_ == ResolutionPolicy::NoBorder) {
        scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
    }
    const float width = designSize_.width * scaleX_;
    const float height = designSize_.height * scaleY_;
    // Half the difference on each side centres the area; the origin turns negative where the
    // design area is larger than the frame.
    viewport_ = Rect((frameSize_.width - width) / 2, (frameSize_.height - height) / 2, width, height);
}

Size GLView::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::NoBorder) {
        // In the 1920x1080 example with scale 2 this is 960x540 of the 960x640 design points.
        return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
    }
    return designSize_;
}

Point GLView::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::NoBorder) {
        const Size visible = getVisibleSize();
        // The cropped points are split evenly between both sides: (640 - 540) / 2 puts the visible
        // area's bottom at y = 50.
        return Point((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
    }
    return Point(0, 0);
}

Rect GLView::getViewportRect() const {
    return viewport_;
}

Point GLView::convertPixelsToPoints(float px, float py) const {
    // Window y grows downwards and design y upwards, so y is flipped before the viewport's offset
    // is taken off. In the ShowAll example, pixel (150, 1080) becomes point (0, 0). Pixels in the
    // bars give points outside the design area, with nothing clamped.
    const float fromBottom = frameSize_.height - py;
    return Point((px - viewport_.origin.x) / scaleX_, (fromBottom - viewport_.origin.y) / scaleY_);
}

Point GLView::convertPointsToPixels(const Point& p) const {
    // The exact inverse order: scale, add the viewport's offset, then flip y. A change to one
    // conversion must be mirrored in the other.
    const float fromBottom = p.y * scaleY_ + viewport_.origin.y;
    return Point(p.x * scaleX_ + viewport_.origin.x, frameSize_.height - fromBottom);
}

void GLView::heard(InputEvent::Kind kind, int id, float x, float y) {
    if (inputListener_) inputListener_(InputEvent{kind, id, x, y});
}

// The listener gets the untouched pixels while the dispatcher gets design points, so a recorded
// event can be fed back through handleInput() and is converted afresh. The other touch handlers
// differ only in phase.
void GLView::handleTouchBegin(int id, float px, float py) {
    heard(InputEvent::Kind::TouchBegan, id, px, py);
    Director::getInstance()->getTouchDispatcher()->handleTouch(TouchDispatcher::Phase::Began, id,
                                                               convertPixelsToPoints(px, py));
}

void GLView::handleTouchMove(int id, float px, float py) {
    heard(InputEvent::Kind::TouchMoved, id, px, py);
    Director::getInstance()->getTouchDispatcher()->handleTouch(TouchDispatcher::Phase::Moved, id,
                                                               convertPixelsToPoints(px, py));
}

void GLView::handleTouchEnd(int id, float px, float py) {
    heard(InputEvent::Kind::TouchEnded, id, px, py);
    Director::getInstance()->getTouchDispatcher()->handleTouch(TouchDispatcher::Phase::Ended, id,
                                                               convertPixelsToPoints(px, py));
}

void GLView::handleTouchCancel(int id, float px, float py) {
    heard(InputEvent::Kind::TouchCancelled, id, px, py);
    Director::getInstance()->getTouchDispatcher()->handleTouch(TouchDispatcher::Phase::Cancelled, id,
                                                               convertPixelsToPoints(px, py));
}

void GLView::handleBackKey() {
    heard(InputEvent::Kind::Back);
    Director::getInstance()->getKeypadDispatcher()->dispatchKey(KeypadDispatcher::Key::Back);
}

void GLView::handleMenuKey() {
    heard(InputEvent::Kind::Menu);
    Director::getInstance()->getKeypadDispatcher()->dispatchKey(KeypadDispatcher::Key::Menu);
}

// The order matters: touches are cancelled first, so that listeners to the notifications find none
// in progress, and the application hears of the background last, once the render textures have
// kept their pixels.
void GLView::handleFocusLost() {
    heard(InputEvent::Kind::FocusLost);
    // A touch held while the window goes away never ends otherwise.
    if (TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher()) touches->cancelAllTouches();
    NotificationCenter* centre = NotificationCenter::getInstance();
    centre->postNotification(EngineNotifications::willLoseFocus);
    // Before the host may take the drawing context away: render textures keep their pixels now.
    centre->postNotification(EngineNotifications::comeToBackground);
    RenderTexture::keepPixelsOfAll();
    // Storage kept for pictures to come is memory held for nothing while the game is away.
    TextureStoragePool::getInstance()->clear();
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void GLView::handleFocusGained() {
    heard(InputEvent::Kind::FocusGained);
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

// Cached state goes first, since it describes the old context and would be wrong for the reloads
// that follow. Shaders, textures and render textures are then brought back before comeToForeground
// is posted, so its listeners run after the reloads.
void GLView::handleContextRestored() {
    GLStateCache::contextReplaced();
    Renderer* renderer = Director::getInstance()->getRenderer();
    renderer->invalidateStateCache();
    ShaderCache::getInstance()->reloadDefaultPrograms();
    TextureCache::getInstance()->reloadAllTextures();
    RenderTexture::contextRestoredForAll();
    NotificationCenter::getInstance()->postNotification(EngineNotifications::comeToForeground);
    // Back to the default drawing state: nothing the renderer remembers of the old context holds.
    renderer->invalidateStateCache();
}

void GLView::handleInput(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    // Each case goes through the public handle* call instead of straight to a dispatcher, so the
    // listener hears replayed events too.
    switch (event.kind) {
        case Kind::TouchBegan:
            handleTouchBegin(event.id, event.x, event.y);
            break;
        case Kind::TouchMoved:
            handleTouchMove(event.id, event.x, event.y);
            break;
        case Kind::TouchEnded:
            handleTouchEnd(event.id, event.x, event.y);
            break;
        case Kind::TouchCancelled:
            handleTouchCancel(event.id, event.x, event.y);
            break;
        case Kind::Back:
            handleBackKey();
            break;
        case Kind::Menu:
            handleMenuKey();
            break;
        case Kind::FocusLost:
            handleFocusLost();
            break;
        case Kind::FocusGained:
            handleFocusGained();
            break;
    }
}

}  // namespace engine
