#pragma once
// The draggable item of every activity: a movable item with an ordered list of target rectangles in
// world coordinates. It tells its delegate while it is dragged over a target, when it leaves one, and on
// release which target (or none) it was dropped in. A target contains the item when the item's anchor
// point lies inside the rectangle or on its border.
#include <vector>

#include "kit/MovableItem.h"
#include "kit/TargetRectMoveItemDelegate.h"

class TargetRectMoveItem : public MovableItem {
public:
    // An autoreleased, untouchable item showing the picture at `path` (a missing file still gives an item).
    static TargetRectMoveItem* create(const char* path);

    // Also makes it the movable delegate (and so a touch listener).
    void setTargetRectMoveItemDelegate(TargetRectMoveItemDelegate* delegate);
    // Appends a copy of the rectangle (world coordinates) with a zeroed param record.
    void addTargetRect(const engine::Rect& rect);
    // Appends the node's content rectangle in world coordinates, from its local (0, 0), unscaled and
    // unrotated: a snapshot that later moves of the node do not change. A node of a layer not yet on a
    // scene (an activity building itself) is taken as placed in the content box, at the screen margins.
    void addTargetRect(engine::Node* node);
    // Removes target `index` and its record; an index it does not have is logged and changes nothing.
    void removeTargetRect(int index);
    const std::vector<engine::Rect>& getTargetRects() const { return targetRects_; }
    const std::vector<TargetRectMoveItemParam>& getParams() const { return params_; }
    int getCurrentIndex() const { return currentIndex_; }
    TargetRectMoveItemDelegate* getTargetDelegate() const { return targetDelegate_; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

protected:
    TargetRectMoveItem() = default;
    engine::Rect _getAcionRectWolrd() const;
    bool containsItem(int index) const;

    std::vector<engine::Rect> targetRects_;
    std::vector<TargetRectMoveItemParam> params_;
    TargetRectMoveItemDelegate* targetDelegate_ = nullptr;
    float lastMoveTime_ = 0;
    int currentIndex_ = -1;
    engine::Rect actionRect_;
};
