#pragma once
// A listener of a target-rect item: the movable operations plus drags over and drops onto targets.
// Every operation has an empty default; itemDidEndedInTargetRect's returns false.
#include "kit/MovableItemDelegate.h"
#include "kit/TargetRectMoveItemParam.h"

class TargetRectMoveItem;

class TargetRectMoveItemDelegate : public MovableItemDelegate {
public:
    // Every move event while the item is inside target `index`.
    virtual void itemDidMovedInTargetRect(TargetRectMoveItem*, int /*index*/, TargetRectMoveItemParam) {}
    // The item stopped being inside target `index` during a drag.
    virtual void itemDidMoveOutTargetRect(TargetRectMoveItem*, int /*index*/) {}
    // On release, for each target containing the item, until one returns true.
    virtual bool itemDidEndedInTargetRect(TargetRectMoveItem*, int /*index*/) { return false; }
    // On release when no target contains the item.
    virtual void itemDidEndNoneofTargetRect(TargetRectMoveItem*) {}
    // Whether the item is a tool that works by being rubbed over its targets while held (a towel, a
    // sponge, the iron, a mop), rather than a thing that is done once dropped onto one. A player, or the
    // autoplay bot, needs to know: a rubbing tool may fly back after each stroke all the same.
    virtual bool rubsOverTargets() const { return false; }

protected:
    ~TargetRectMoveItemDelegate() = default;
};
