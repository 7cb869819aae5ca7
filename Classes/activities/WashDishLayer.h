#pragma once
// Dish washing. A hand brings five dirty dishes, one at a time and in a random order; the child drags
// each into the sink, scrubs its dirt off with one of three sponges (bubbles follow the sponge), the tap
// runs to rinse it and the hand carries it away. After the fifth, stars and a cheer; 5 s later
// washDishLayerFinish tells the scene.
#include <array>
#include <vector>

#include "engine/scene/Layer.h"
#include "handlers/TowelHandler.h"
#include "handlers/WashDishHandler.h"
#include "kit/TargetRectMoveItemDelegate.h"

namespace engine {
class Sprite;
}
class BubbleNode;
class TargetRectMoveItem;

class WashDishLayer : public engine::Layer, public TargetRectMoveItemDelegate {
public:
    static constexpr int kDishCount = 5;
    static constexpr int kSpongeCount = 3;
    // The sponges pulse this often (seconds) until one is touched.
    static constexpr float kPulseInterval = 3.0f;

    static WashDishLayer* create();

    // Brings the next dish, or finishes after the fifth.
    void showHand();
    void initWashDish();
    void showSpongeSound();
    // Observer of dismissHand: the hand leaves when the dish is touched.
    void dismissHand();
    // Observer of spongeNotice: the dish has settled in the sink; the sponges are called.
    void spongeNotice();
    void spongeAction(float dt);
    void spongeHandlerInit();
    // Observer of spongeNoticeCancel: a sponge was touched; the pulsing stops.
    void spongeNoticeCancel();
    // Observer of spongeWorkDone: the dirt is gone; the dish is rinsed (once, however many sponges
    // report it).
    void spongeWorkDone();
    void waterEffectAnimate();
    void pickWashedDish();
    void finishEffect();
    void washLayerFinish();

    const std::vector<int>& getDishOrder() const { return dishOrder_; }
    int getDishIndex() const { return dishIndex_; }
    // The dish on screen (brought last), or null before the first.
    TargetRectMoveItem* getCurrentDish() const;
    TargetRectMoveItem* getSponge(int tag) const { return sponges_[static_cast<size_t>(tag)]; }
    bool isRinsing() const { return rinsing_; }
    // The sink area in world coordinates (a share of the screen).
    static engine::Rect sinkArea();

    void onEnter() override;
    void onExit() override;

protected:
    WashDishLayer() = default;
    bool init() override;

private:
    std::array<WashDishHandler, kDishCount> dishHandlers_;
    std::array<TowelHandler, kSpongeCount> spongeHandlers_;
    std::array<TargetRectMoveItem*, kSpongeCount> sponges_{};
    engine::Sprite* waterStream_ = nullptr;
    engine::Sprite* puddle_ = nullptr;
    engine::Sprite* dirt_ = nullptr;
    engine::Sprite* carrierHand_ = nullptr;
    std::vector<int> dishOrder_;
    int dishIndex_ = 0;
    BubbleNode* bubbleNode_ = nullptr;
    // From the dirt's end until the next dish settles: a second sponge lifted over the same clean dish
    // must not rinse it again (and skip a dish).
    bool rinsing_ = false;
};
