#pragma once
// The kitchen counter: a smear on the counter top, a towel sliding in with a pointing hand beside it,
// and the child wipes the smear away. A star burst and a cheer close the chore; 3 s later
// kitchenLayerDone tells the scene.
#include "engine/scene/Layer.h"
#include "handlers/ScribbleHandler.h"
#include "kit/TargetRectMoveItemDelegate.h"

class DaubSprite;
class Scribble;

class KitchenLayer : public engine::Layer, public TargetRectMoveItemDelegate {
public:
    static KitchenLayer* create();
    ~KitchenLayer() override;

    void initBlot();
    void showHand();
    // Observer of kitchenDismissHand.
    void dismissHand();
    // Observer of kitchenTowelActionDone.
    void finishEffect();
    void kitchenLayerFinish();

    void onEnter() override;
    void onExit() override;

protected:
    KitchenLayer();
    bool init() override;

private:
    Scribble* scribble_ = nullptr;
    ScribbleHandler towelHandler_;
    DaubSprite* smear_ = nullptr;
    engine::Sprite* hand_ = nullptr;
};
