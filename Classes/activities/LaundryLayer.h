#pragma once
// The washing machine: eight dirty clothes pop up in a box, the washer drops in, and the child puts the
// clothes into the drum one by one (tag 8 first), pours the detergent, presses the switch, watches the
// 6.5 s wash and puts the clean clothes back into the box. A star shower and a cheer close the chore;
// 3 s later laundryLayerDone tells the scene.
#include <array>

#include "engine/scene/Layer.h"
#include "handlers/PositionItemHandler.h"
#include "kit/TargetRectMoveItemDelegate.h"

namespace engine {
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

class LaundryLayer : public engine::Layer, public TargetRectMoveItemDelegate {
public:
    // Tags of the children the layer looks up: dirty clothes 1 to 8, clean ones 9 to 16, and the switch
    // inside its menu.
    static constexpr int kDirtyClothesCount = 8;
    static constexpr int kSwitchTag = 100;

    static LaundryLayer* create();
    ~LaundryLayer() override;

    void initBox();
    void initClothes();
    void initWasher();
    void initDetergent();
    void initCleanedClothes();
    // Hands out the next dirty item; after the last one, the box leaves and the detergent waits.
    void setDirtyClothesHandler();
    void dismissBox();
    void detergentNoticed();
    void unlockWashMenu();
    void washerStartWork(engine::MenuItem* item);
    void washerWorkDone();
    void showBox();
    // Hands out the next clean item; after the last one, the finish.
    void setCleanClothesHandler();
    void finishEffect();
    void laundryLayerDone();

    engine::Sprite* getWasher() const { return washer_; }
    engine::Sprite* getDrum() const { return drum_; }
    engine::Sprite* getBoxBack() const { return boxBack_; }
    engine::Menu* getSwitchMenu() const { return switchMenu_; }
    int getClothesCounter() const { return clothesCounter_; }

    void onEnter() override;
    void onExit() override;

protected:
    LaundryLayer() = default;
    bool init() override;

private:
    engine::Sprite* boxFront_ = nullptr;
    engine::Sprite* boxBack_ = nullptr;
    engine::Sprite* washer_ = nullptr;
    engine::Sprite* handle_ = nullptr;
    engine::Sprite* drum_ = nullptr;
    engine::Menu* switchMenu_ = nullptr;
    engine::Sprite* runningLight_ = nullptr;
    engine::Sprite* readyLight_ = nullptr;
    int clothesCounter_ = kDirtyClothesCount;
    std::array<PositionItemHandler, kDirtyClothesCount> clothesHandlers_;
    PositionItemHandler detergentHandler_;
};
