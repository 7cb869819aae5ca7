#pragma once
// A sprite that takes part in touch dispatch by itself: it claims a touch inside its turned and scaled
// outline (the whole content rectangle, transparent margins included) when it is touchable, and passes
// the touch's events on to its listeners in the order they were added.
#include <vector>

#include "engine/event/TouchHandler.h"
#include "engine/scene/Sprite.h"
#include "kit/ItemTouchDelegate.h"
#include "kit/Polygon.h"

class ItemBase : public engine::Sprite, public engine::TouchHandler {
public:
    // The hit outline in world coordinates: the four content corners, converted to world space.
    virtual Polygon getPolygon();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void setTouchable(bool touchable) { touchable_ = touchable; }
    bool getTouchable() const { return touchable_; }
    // Appends a listener (not owned) unless that very pointer is already listening.
    void addItemTouchDelegate(ItemTouchDelegate* delegate);

    void onEnter() override;
    void onExit() override;

protected:
    ItemBase() = default;

    std::vector<ItemTouchDelegate*> touchDelegates_;
    int touchPriority_ = 0;
    bool touchable_ = false;
};
