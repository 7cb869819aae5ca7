#pragma once
// The market set: the vegetable shopping, then the fridge stocking. Done: selection page 2, asked for by the
// fridge layer itself through ChoreSetHost (it posts no done notification).
#include "scenes/ChoreScene.h"

class MarketScene : public ChoreScene {
public:
    static constexpr int kPage = 1;
    static constexpr int kNextPage = 2;

    // The scene itself. Autoreleased, or null.
    static MarketScene* create();
    // A plain scene holding a new one (what the selection and the restart show).
    static engine::Scene* scene();
    // The stages, in order; a stage's layer factory is null until its activity exists.
    static std::vector<ChoreStage> stages();

    // The completion notifications.
    void buyVegetableDone() { stageDone(1); }

protected:
    MarketScene();
    engine::Scene* freshScene() const override { return scene(); }
};
