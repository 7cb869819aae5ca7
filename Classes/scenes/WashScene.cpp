#include "scenes/WashScene.h"
#include "shell/GameNotifications.h"

using namespace engine;

std::vector<ChoreStage> WashScene::stages() {
    return {
        {"background/bg_washing_place.jpg", nullptr, GameNotifications::laundryLayerDone,
         ChoreStage::Back::ToSelection},
        {"background/bg_iron_clothes.jpg", nullptr, GameNotifications::ironLayerDone,
         ChoreStage::Back::RestartSet},
    };
}

WashScene::WashScene() : ChoreScene(stages(), kPage, kNextPage) {}

WashScene* WashScene::create() {
    return createChore(new WashScene());
}

Scene* WashScene::scene() {
    return holding(create());
}
