#pragma once
// A bought good going into the fridge: dropped in its place it glides to its target position, pops and
// tells the layer (showNextItem); dropped elsewhere it flies back.
#include "engine/base/Ref.h"
#include "kit/TargetRectMoveItem.h"

namespace engine {
class Sprite;
}

class PutVegetableHandler : public engine::Ref, public TargetRectMoveItemDelegate {
public:
    PutVegetableHandler() = default;
    // `place` (world coordinates) becomes the item's target; `sprite` is kept, not used.
    void init(TargetRectMoveItem* item, engine::Sprite* sprite, const engine::Rect& place);
    // Where the item goes when dropped in its place (its parent's coordinates, as the layer gives them).
    void setTargetPosition(const engine::Point& position) { targetPosition_ = position; }
    const engine::Point& getTargetPosition() const { return targetPosition_; }
    TargetRectMoveItem* getTargetRectMoveItem() const { return item_; }
    engine::Sprite* getSprite() const { return sprite_; }
    // Posts showNextItem.
    void actionIsDone();

    void itemDidMovedInTargetRect(TargetRectMoveItem* item, int index,
                                  TargetRectMoveItemParam param) override;
    void itemDidMoveOutTargetRect(TargetRectMoveItem* item, int index) override;
    bool itemDidEndedInTargetRect(TargetRectMoveItem* item, int index) override;
    void itemDidEndNoneofTargetRect(TargetRectMoveItem* item) override;

private:
    TargetRectMoveItem* item_ = nullptr;
    engine::Sprite* sprite_ = nullptr;
    engine::Point targetPosition_;
};
