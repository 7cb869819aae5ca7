#pragma once
// The cleaning set: the bedroom floor, then the kitchen counter. Done: selection page 4.
#include "scenes/ChoreScene.h"

class CleanScene : public ChoreScene {
public:
    static constexpr int kPage = 3;
    static constexpr int kNextPage = 4;

    // The scene itself. Autoreleased, or null.
    static CleanScene* create();
    // A plain scene holding a new one (what the selection and the restart show).
    static engine::Scene* scene();
    // The stages, in order; a stage's layer factory is null until its activity exists.
    static std::vector<ChoreStage> stages();

    // The completion notifications.
    void bedroomLayerDone() { stageDone(1); }
    void kitchenLayerDone() { stageDone(2); }

protected:
    CleanScene();
    engine::Scene* freshScene() const override { return scene(); }
};
