#include "scenes/WashScene.h"

#include "activities/IronLayer.h"
#include "activities/LaundryLayer.h"
#include "shell/GameNotifications.h"

using namespace engine;

std::vector<ChoreStage> WashScene::stages() {
    return {
        {"background/bg_washing_place.jpg", []() -> engine::Layer* { return LaundryLayer::create(); },
         GameNotifications::laundryLayerDone, ChoreStage::Back::ToSelection},
        {"background/bg_iron_clothes.jpg", []() -> engine::Layer* { return IronLayer::create(); },
         GameNotifications::ironLayerDone, ChoreStage::Back::RestartSet},
    };
}

WashScene::WashScene() : ChoreScene(stages(), kPage, kNextPage) {}

WashScene* WashScene::create() {
    return createChore(new WashScene());
}

Scene* WashScene::scene() {
    return holding(create());
}
