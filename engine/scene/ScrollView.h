#pragma once
// A horizontal (or vertical) scroller: a view of a fixed size showing a container node moved by the
// content offset. The offset can be set at once or animated over a duration (the delegate hears every
// change, also during animations). Its own drag handling can be switched off.
#include "engine/event/TouchHandler.h"
#include "engine/scene/Layer.h"

namespace engine {

class ScrollViewDelegate;

class ScrollView : public Layer, public TouchHandler {
public:
    enum class Direction { Horizontal, Vertical, Both };
    static constexpr float kStandardAnimationDuration = 0.15f;

    // A view of `viewSize` points showing `container` (retained as its child; a new empty one when null).
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    Node* getContainer() const { return container_; }
    void setContainer(Node* container);
    void setDirection(Direction direction) { direction_ = direction; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    // Whether the view drags its container itself (on by default).
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setContentOffset(const Point& offset, bool animated = false);
    // Animates the offset over `seconds`.
    void setContentOffsetInDuration(const Point& offset, float seconds);
    Point getContentOffset() const;
    // An offset animation is under way.
    bool isAnimating() const { return animating_; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onEnter() override;
    void onExit() override;
    void visit(Renderer* renderer) override;

protected:
    ScrollView() = default;
    ~ScrollView() override;
    bool initWithViewSize(const Size& viewSize, Node* container);
    // Moves the container and tells the delegate.
    void applyOffset(const Point& offset);
    void stepAnimation(float dt);
    void stopAnimation();
    // Offsets the drag may reach: the container's right/top edge no further in than the view's.
    Point clampToContent(const Point& offset) const;
    void registerTouch();
    Size viewSize_;
    Node* container_ = nullptr;
    Direction direction_ = Direction::Both;
    ScrollViewDelegate* delegate_ = nullptr;
    bool touchEnabled_ = true;
    bool touchRegistered_ = false;
    bool dragging_ = false;
    bool animating_ = false;
    Point animationStart_, animationEnd_;
    float animationDuration_ = 0;
    double animationElapsed_ = 0;
};

}  // namespace engine
