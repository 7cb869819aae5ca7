#include "scenes/KitchenScene.h"
#include "shell/GameNotifications.h"

using namespace engine;

std::vector<ChoreStage> KitchenScene::stages() {
    return {
        {"background/bg_dining_table.jpg", nullptr, GameNotifications::diningLayerFinish,
         ChoreStage::Back::ToSelection},
        {"background/bg_wash_dishes.jpg", nullptr, GameNotifications::washDishLayerFinish,
         ChoreStage::Back::RestartSet},
        {"background/bg_put_plate.jpg", nullptr, GameNotifications::putDishLayerFinish,
         ChoreStage::Back::PreviousStage},
    };
}

KitchenScene::KitchenScene() : ChoreScene(stages(), kPage, kNextPage) {}

KitchenScene* KitchenScene::create() {
    return createChore(new KitchenScene());
}

Scene* KitchenScene::scene() {
    return holding(create());
}
