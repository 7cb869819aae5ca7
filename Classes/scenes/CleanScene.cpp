#include "scenes/CleanScene.h"

#include "activities/BedroomLayer.h"
#include "activities/KitchenLayer.h"
#include "shell/GameNotifications.h"

using namespace engine;

std::vector<ChoreStage> CleanScene::stages() {
    return {
        {"background/bg_bedroom.jpg", []() -> engine::Layer* { return BedroomLayer::create(); },
         GameNotifications::bedroomLayerDone, ChoreStage::Back::ToSelection},
        {"background/bg_kitchen.jpg",
         []() -> engine::Layer* { return KitchenLayer::create(); },
         GameNotifications::kitchenLayerDone,
         ChoreStage::Back::RestartSet,
         {"kitchen/desk.png", "kitchen/desk_blot.png", "dining_table/hand.png", "dining_table/towel.png"}},
    };
}

CleanScene::CleanScene() : ChoreScene(stages(), kPage, kNextPage) {}

CleanScene* CleanScene::create() {
    return createChore(new CleanScene());
}

Scene* CleanScene::scene() {
    return holding(create());
}
