#pragma once
// The bedroom: the bin halves rise, four paper balls roll in, the child bins each ball, the bin leaves,
// a mop slides in and the child rubs the blot off the floor. A star burst and a cheer close the chore;
// 3 s later bedroomLayerDone tells the scene.
#include <array>

#include "engine/scene/Layer.h"
#include "handlers/PickDishHandler.h"
#include "handlers/ScribbleHandler.h"
#include "kit/TargetRectMoveItemDelegate.h"

class DaubSprite;
class Scribble;

class BedroomLayer : public engine::Layer, public TargetRectMoveItemDelegate {
public:
    static BedroomLayer* create();
    ~BedroomLayer() override;

    void initBlot();
    void initTrash();
    void initSpitball();
    void initMop();
    // Observer of bedroomPickCount.
    void updateSpitballCount();
    // Observer of mopActionDone.
    void finishEffect();
    void showSpitBallSound();
    void spitballShowDone(engine::Node* ball);
    void bedroomLayerFinish();

    void onEnter() override;
    void onExit() override;

protected:
    BedroomLayer();
    bool init() override;

private:
    Scribble* scribble_ = nullptr;
    std::array<PickDishHandler, 4> pickHandlers_;
    ScribbleHandler mopHandler_;
    DaubSprite* blot_ = nullptr;
    engine::Sprite* trashFront_ = nullptr;
    engine::Sprite* trashBack_ = nullptr;
    int pickCount_ = 1;
};
