#pragma once
// A good of the market desk. The item is invisible while it rests and shown only while dragged; a wanted
// good dropped on the car fades into it and the layer hears its tag (updateHintData); any other drop
// sends it back. Either way it returns home, invisible and ready for the next drag.
#include "engine/base/Ref.h"
#include "kit/TargetRectMoveItem.h"

namespace engine {
class Sprite;
}

class VegetableHandler : public engine::Ref, public TargetRectMoveItemDelegate {
public:
    VegetableHandler() = default;
    // A good on the shopping card: the car becomes its target.
    void init(TargetRectMoveItem* item, engine::Sprite* car);
    // Any other good: no target, so every drop sends it back.
    void initWithNothing(TargetRectMoveItem* item);
    TargetRectMoveItem* getTargetRectMoveItem() const { return item_; }
    // Posts updateHintData with the item's tag (an engine::Integer), then sends the item home.
    // The good dropped in the car has faded into it: tell the layer its tag, send it home.
    static void actionIsDone(TargetRectMoveItem* item);

    void itemTouchDidBegan(ItemBase* item, engine::Touch* touch) override;
    void ItemDidBackToStartLocation(MovableItem* item) override;
    void itemDidMovedInTargetRect(TargetRectMoveItem* item, int index,
                                  TargetRectMoveItemParam param) override;
    void itemDidMoveOutTargetRect(TargetRectMoveItem* item, int index) override;
    bool itemDidEndedInTargetRect(TargetRectMoveItem* item, int index) override;
    void itemDidEndNoneofTargetRect(TargetRectMoveItem* item) override;

private:
    TargetRectMoveItem* item_ = nullptr;
    engine::Sprite* car_ = nullptr;
};
