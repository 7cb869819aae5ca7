#include "scenes/KitchenScene.h"

#include "activities/DiningLayer.h"
#include "activities/PutDishLayer.h"
#include "activities/WashDishLayer.h"
#include "shell/GameNotifications.h"

using namespace engine;

std::vector<ChoreStage> KitchenScene::stages() {
    return {
        {"background/bg_dining_table.jpg", []() -> engine::Layer* { return DiningLayer::create(); },
         GameNotifications::diningLayerFinish, ChoreStage::Back::ToSelection},
        {"background/bg_wash_dishes.jpg", []() -> engine::Layer* { return WashDishLayer::create(); },
         GameNotifications::washDishLayerFinish, ChoreStage::Back::RestartSet},
        {"background/bg_put_plate.jpg", []() -> engine::Layer* { return PutDishLayer::create(); },
         GameNotifications::putDishLayerFinish, ChoreStage::Back::PreviousStage},
    };
}

KitchenScene::KitchenScene() : ChoreScene(stages(), kPage, kNextPage) {}

KitchenScene* KitchenScene::create() {
    return createChore(new KitchenScene());
}

Scene* KitchenScene::scene() {
    return holding(create());
}
