#pragma once
// Plate shelving. Four outlined places grow up on the cupboard's boards one after another; a hand brings
// four clean plates, one at a time and in a random order, and the child puts each onto the place with its
// outline, where it stays to be seen. With all four in place: big stars, a fanfare and a cheer; 3 s later
// putDishLayerFinish tells the scene.
#include <array>
#include <vector>

#include "engine/scene/Layer.h"
#include "handlers/PositionItemHandler.h"
#include "kit/TargetRectMoveItemDelegate.h"

namespace engine {
class Sprite;
}

class PutDishLayer : public engine::Layer, public TargetRectMoveItemDelegate {
public:
    static constexpr int kPlateCount = 4;

    static PutDishLayer* create();

    void initDishOnDesk();
    void popDishSound();
    // Observer of showNextPlate (and the first call, with null): a non-null `placed` counts the plate
    // just placed; then the hand brings the next plate (or the same one after a miss), or the chore ends.
    void showHand(engine::Ref* placed);
    void initPutDish();
    // Observer of dismissHand: the hand leaves when the plate is touched.
    void dismissHand();
    void finishEffect();
    void putDishLayerFinish();

    const std::vector<int>& getPlateOrder() const { return plateOrder_; }
    int getPlacedCount() const { return placedCount_; }

    void onEnter() override;
    void onExit() override;

protected:
    PutDishLayer() = default;
    bool init() override;

private:
    std::array<PositionItemHandler, kPlateCount> plateHandlers_;
    std::vector<int> plateOrder_;
    int placedCount_ = 0;
    engine::Sprite* carrierHand_ = nullptr;
};
