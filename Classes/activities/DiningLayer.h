#pragma once
// The dining table. Serving: a hand carries a tray in from the right with one food at a time, in a random
// order, and the child puts each of the six onto its outlined spot; big stars end the serving. Clearing:
// the meal is gone, four dirty plates and a stain appear, the hand brings a tray with two plate stacks,
// the child stacks each plate onto its own stack and wipes the stain with a towel. Stars and a cheer end
// the chore; 5 s later diningLayerFinish tells the scene.
#include <array>
#include <vector>

#include "engine/scene/Layer.h"
#include "handlers/PickDishHandler.h"
#include "handlers/PositionItemHandler.h"
#include "handlers/TowelHandler.h"
#include "kit/TargetRectMoveItemDelegate.h"

namespace engine {
class Sprite;
}

class DiningLayer : public engine::Layer, public TargetRectMoveItemDelegate {
public:
    static constexpr int kFoodCount = 6;
    static constexpr int kPlateCount = 4;

    static DiningLayer* create();

    void initTray();
    // Serving, and the observer of showNextDish: a non-null `placed` counts the food just placed; then the
    // tray brings the next food (or the same one again after a miss), or the serving ends.
    void showTary(engine::Ref* placed);
    void initDish();
    // Observer of dismissTray: the tray leaves when the food is touched.
    void dismissTary();
    // The start of the clearing: the meal goes, the tray comes back with the two plate stacks.
    void showClearingTary();
    void initDirtyDish();
    // Observer of diningPickCount.
    void countPickDishes();
    void showTowel();
    // Observer of diningOffHand.
    void dismissHand();
    // The end of the serving (big stars) or, on towelWorkDone, of the chore.
    void finishEffect();
    void diningLayerFinish();

    // The foods in the order they are served (food numbers less one).
    const std::vector<int>& getFoodOrder() const { return foodOrder_; }
    // 1 serving, 2 clearing.
    int getStage() const { return stage_; }
    int getPlacedCount() const { return placedCount_; }
    int getPickedCount() const { return pickedCount_; }
    engine::Sprite* getTrayHand() const { return trayHand_; }

    void onEnter() override;
    void onExit() override;

protected:
    DiningLayer() = default;
    bool init() override;

private:
    std::array<PositionItemHandler, kFoodCount> foodHandlers_;
    std::array<PickDishHandler, kPlateCount> plateHandlers_;
    TowelHandler towelHandler_;
    engine::Sprite* trayHand_ = nullptr;
    std::array<engine::Sprite*, kFoodCount> foodSpots_{};
    engine::Sprite* stain_ = nullptr;
    std::vector<int> foodOrder_;
    int placedCount_ = 0;
    int stage_ = 1;
    int pickedCount_ = 0;
};
