/*
 * Moves one container child under a fixed window and clips what is drawn to that window. Direct
 * sets, animation steps and drags all end in applyOffset, which moves the container and then calls
 * the delegate; the container's position is itself the content offset. A drag clamps its offset
 * first, while offsets set by code are applied as given. Touch registration lasts only while the
 * view is running and enabled, and a direct set or an accepted touch ends a running animation.
 */
#include "engine/scene/ScrollView.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/platform/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ScrollViewDelegate.h"

namespace engine {

namespace {
constexpr const char* kAnimationKey = "ScrollView.animation";
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollView::~ScrollView() = default;

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    setViewSize(viewSize);
    setContainer(container ? container : Node::create());
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    setContentSize(size);
}

// Null or the present container is ignored, so once init has run there is a container. The
// animation is stopped first, since its start and end were meant for the old container. With the
// anchor ignored, the position is the lower-left corner, which lets it serve as the offset.
void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    stopAnimation();
    if (container_) removeChild(container_, true);
    container_ = container;
    container_->ignoreAnchorPointForPosition(true);
    addChild(container_);
}

Point ScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : Point();
}

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kStandardAnimationDuration);
        return;
    }
    stopAnimation();
    applyOffset(offset);
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float seconds) {
    // A duration of zero or less becomes a direct set, which keeps stepAnimation from dividing by
    // zero.
    if (seconds <= 0) {
        setContentOffset(offset, false);
        return;
    }
    // Starts from where the container is now, so a new target given halfway through an animation
    // carries on without a jump.
    animationStart_ = getContentOffset();
    animationEnd_ = offset;
    animationDuration_ = seconds;
    animationElapsed_ = 0;
    animating_ = true;
    schedule([this](float dt) { stepAnimation(dt); }, kAnimationKey);
}

void ScrollView::stepAnimation(float dt) {
    if (!animating_) return;
    animationElapsed_ += dt;
    const double t = std::min(1.0, animationElapsed_ / animationDuration_);
    if (t >= 1.0) {
        // Stopped before the last offset is applied, so the delegate sees isAnimating() false and
        // can start another animation from its callback without this step cancelling it.
        stopAnimation();
        applyOffset(animationEnd_);  // exactly the asked offset, whatever the rounding on the way
        return;
    }
    const float f = static_cast<float>(t);
    applyOffset(animationStart_ + (animationEnd_ - animationStart_) * f);
}

void ScrollView::stopAnimation() {
    if (!animating_) return;
    animating_ = false;
    unschedule(kAnimationKey);
}

void ScrollView::applyOffset(const Point& offset) {
    if (!container_) return;
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

Point ScrollView::clampToContent(const Point& offset) const {
    if (!container_) return offset;
    const Size content = container_->getContentSize();
    // A view 100 wide over content 300 wide gives minX -200, so x may run from -200 to 0. Content
    // 60 wide would give 40; min() makes it 0, which pins the content and keeps clamp's lower
    // bound from passing its upper one.
    const float minX = std::min(0.0f, viewSize_.width - content.width * container_->getScaleX());
    const float minY = std::min(0.0f, viewSize_.height - content.height * container_->getScaleY());
    return {std::clamp(offset.x, minX, 0.0f), std::clamp(offset.y, minY, 0.0f)};
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    dragging_ = false;
    if (!isRunning()) return;
    if (enabled)
        registerTouch();
    else if (touchRegistered_) {
        Director::getInstance()->getTouchDispatcher()->removeHandler(this);
        touchRegistered_ = false;
    }
}

void ScrollView::registerTouch() {
    if (touchRegistered_) return;
    Director::getInstance()->getTouchDispatcher()->addTargetedHandler(this, 0, false);
    touchRegistered_ = true;
}

void ScrollView::onEnter() {
    Layer::onEnter();
    if (touchEnabled_) registerTouch();
}

void ScrollView::onExit() {
    if (touchRegistered_) {
        Director::getInstance()->getTouchDispatcher()->removeHandler(this);
        touchRegistered_ = false;
    }
    dragging_ = false;
    Layer::onExit();
}

bool ScrollView::onTouchBegan(Touch* touch) {
    // One drag at a time: a second touch is refused until the first ends.
    if (!touchEnabled_ || !isVisible() || dragging_) return false;
    const Point local = convertToNodeSpace(touch->getLocation());
    if (!Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(local)) return false;
    stopAnimation();
    dragging_ = true;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (!dragging_) return;
    Point delta = touch->getDelta();
    if (direction_ == Direction::Horizontal) delta.y = 0;
    if (direction_ == Direction::Vertical) delta.x = 0;
    applyOffset(clampToContent(getContentOffset() + delta));
}

void ScrollView::onTouchEnded(Touch*) {
    dragging_ = false;
}

void ScrollView::onTouchCancelled(Touch*) {
    dragging_ = false;
}

void ScrollView::visit(Renderer* renderer) {
    if (!isVisible()) return;
    // Clip to the view only when drawing to the screen (a render texture has its own viewport).
    GLView* view = GLView::getInstance();
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Rect screen = view ? view->getViewportRect() : Rect();
    const bool onScreen =
        view && std::lround(screen.origin.x) == viewport[0] && std::lround(screen.origin.y) == viewport[1] &&
        std::lround(screen.size.width) == viewport[2] && std::lround(screen.size.height) == viewport[3];
    if (!onScreen) {
        Layer::visit(renderer);
        return;
    }
    const AffineTransform toTarget = nodeToParentTransform().concat(renderer->currentTransform());
    const Rect box = toTarget.apply(Rect(0, 0, viewSize_.width, viewSize_.height));
    GLboolean wasClipping = glIsEnabled(GL_SCISSOR_TEST);
    GLint previous[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, previous);
    // Quads queued earlier must go out under the old scissor state, and the flush after the visit
    // sends this view's quads while its box is still set.
    renderer->flush();
    glEnable(GL_SCISSOR_TEST);
    // glScissor takes window pixels, so the box is scaled from points and moved by the viewport's
    // corner: x 10.5 at scale 2 in a viewport starting at 40 gives 61.
    glScissor(viewport[0] + static_cast<GLint>(std::floor(box.origin.x * view->getScaleX())),
              viewport[1] + static_cast<GLint>(std::floor(box.origin.y * view->getScaleY())),
              static_cast<GLsizei>(std::ceil(box.size.width * view->getScaleX())),
              static_cast<GLsizei>(std::ceil(box.size.height * view->getScaleY())));
    Layer::visit(renderer);
    renderer->flush();
    if (wasClipping)
        glScissor(previous[0], previous[1], previous[2], previous[3]);
    else
        glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
