#pragma once
// A listener of a movable item: its touches plus the three movable operations, all with empty defaults.
#include "kit/ItemTouchDelegate.h"

class MovableItem;

class MovableItemDelegate : public ItemTouchDelegate {
public:
    // A fly-back has arrived at the start location.
    virtual void ItemDidBackToStartLocation(MovableItem*) {}
    // Never raised by the kit.
    virtual void itemDidClicked(MovableItem*) {}
    // The game view is losing focus (EngineNotifications::willLoseFocus).
    virtual void itemDidBecomActive(MovableItem*) {}

protected:
    ~MovableItemDelegate() = default;
};
