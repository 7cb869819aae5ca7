#pragma once
// The laundry set: the washing machine, then the ironing. Done: selection page 1.
#include "scenes/ChoreScene.h"

class WashScene : public ChoreScene {
public:
    static constexpr int kPage = 4;
    static constexpr int kNextPage = 1;

    // The scene itself. Autoreleased, or null.
    static WashScene* create();
    // A plain scene holding a new one (what the selection and the restart show).
    static engine::Scene* scene();
    // The stages, in order.
    static std::vector<ChoreStage> stages();

    // The completion notifications.
    void laundryLayerDone() { stageDone(1); }
    void ironLayerDone() { stageDone(2); }

protected:
    WashScene();
    engine::Scene* freshScene() const override { return scene(); }
};
