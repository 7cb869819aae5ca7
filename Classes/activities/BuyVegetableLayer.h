#pragma once
// The market stall: nine goods pop up on the desk, a toy car drives in, and a shopping card drops down
// naming three of the goods with a quantity of 2 to 5 each. The child drags goods onto the car; each one
// on the card lowers its row, a finished row is stamped off, and when all rows are done the car and the
// card leave and buyFinish tells the scene.
#include <array>
#include <vector>

#include "activities/HintData.h"
#include "config/LayoutFiles.h"
#include "engine/scene/Layer.h"
#include "handlers/VegetableHandler.h"
#include "kit/TargetRectMoveItemDelegate.h"

namespace engine {
class Sprite;
}

// Three distinct hint picture indices drawn from `indices` (all nine, 0 to 8, when the layout file is
// whole), fewer when it offers fewer.
std::vector<int> pickHintIndices(const std::vector<int>& indices = {0, 1, 2, 3, 4, 5, 6, 7, 8});

class BuyVegetableLayer : public engine::Layer, public TargetRectMoveItemDelegate {
public:
    static constexpr int kRows = 3;
    static constexpr int kHintPictures = 9;

    // With the goods of the game's layout file.
    static BuyVegetableLayer* create();
    // With the goods of `records` (a layout file's records, as read).
    static BuyVegetableLayer* createWithGoods(const std::vector<VegetableConfig>& records);
    ~BuyVegetableLayer() override;

    void initDeskVegetables();
    void initHintVegetables();
    void carShowEffect();
    void carShowSound();
    void popVegetableSound();
    void hintShowEffect();
    void initToolVegetables();
    // Observer of updateHintData: the good `id` reached the car.
    void updateHintData(int id);
    void carDismissEffect();
    void hintDismissEffect();
    void buyVegetableFinish();

    engine::Sprite* getCar() const { return car_; }
    engine::Sprite* getHintCard() const { return hintCard_; }
    const std::array<HintData, kRows>& getHintRows() const { return hintRows_; }
    // The goods the desk shows: the layout file's records, each id once, at most nine.
    const std::vector<VegetableConfig>& getGoods() const { return goods_; }

    void onEnter() override;
    void onExit() override;

protected:
    BuyVegetableLayer();
    bool initWithGoods(const std::vector<VegetableConfig>& records);

private:
    engine::Sprite* car_ = nullptr;
    engine::Sprite* hintCard_ = nullptr;
    std::vector<int> picks_;
    std::array<VegetableHandler, kHintPictures> vegetableHandlers_;
    std::array<HintData, kRows> hintRows_;
    std::vector<VegetableConfig> goods_;
    bool leaving_ = false;
};
