#pragma once
// The kitchen set: the dining table, the dish washing, then the plate shelving. Done: selection page 3.
#include "scenes/ChoreScene.h"

class KitchenScene : public ChoreScene {
public:
    static constexpr int kPage = 2;
    static constexpr int kNextPage = 3;

    // The scene itself. Autoreleased, or null.
    static KitchenScene* create();
    // A plain scene holding a new one (what the selection and the restart show).
    static engine::Scene* scene();
    // The stages, in order; a stage's layer factory is null until its activity exists.
    static std::vector<ChoreStage> stages();

    // The completion notifications.
    void diningLayerDone() { stageDone(1); }
    void washDishLayerDone() { stageDone(2); }
    void putDishLayerDone() { stageDone(3); }

protected:
    KitchenScene();
    engine::Scene* freshScene() const override { return scene(); }
};
