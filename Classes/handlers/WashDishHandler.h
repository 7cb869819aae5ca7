#pragma once
// Moves a dirty dish into the sink: dropped over the sink area it glides to its washing place and the
// handler announces that scrubbing may begin. One handler per dish.
#include "engine/base/Ref.h"
#include "kit/TargetRectMoveItem.h"

class WashDishHandler : public engine::Ref, public TargetRectMoveItemDelegate {
public:
    WashDishHandler() = default;
    // `sinkArea` in world coordinates becomes the dish's target; the handler becomes its delegate.
    void init(TargetRectMoveItem* dish, const engine::Rect& sinkArea);
    TargetRectMoveItem* getTargetRectMoveItem() const { return dish_; }
    // Posts spongeNotice once the dish has settled.
    void actionIsDone();

    void itemTouchDidBegan(ItemBase* item, engine::Touch* touch) override;
    void itemTouchDidEnded(ItemBase*, engine::Touch*) override {}
    void itemTouchDidCancel(ItemBase* item, engine::Touch* touch) override;
    void itemDidMovedInTargetRect(TargetRectMoveItem* item, int index,
                                  TargetRectMoveItemParam param) override;
    void itemDidMoveOutTargetRect(TargetRectMoveItem* item, int index) override;
    bool itemDidEndedInTargetRect(TargetRectMoveItem* item, int index) override;

private:
    TargetRectMoveItem* dish_ = nullptr;
};
