#include "scenes/KitchenScene.h"
#include "shell/GameNotifications.h"

using namespace engine;

std::vector<ChoreStage> KitchenScene::stages() {
    return {
        {"background/bg_dining_table.jpg", nullptr, GameNotifications::diningLayerFinish, ChoreStage::Back::ToSelection},
        {"background/bg_wash_dishes.jpg", nullptr, GameNotifications::washDishLayerFinish, ChoreStage::Back::RestartSet},
        {"background/bg_put_plate.jpg", nullptr, GameNotifications::putDishLayerFinish, ChoreStage::Back::PreviousStage},
    };
}

KitchenScene::KitchenScene() : ChoreScene(stages(), kPage, kNextPage) {}

KitchenScene* KitchenScene::create() {
    auto* scene = new KitchenScene();
    if (!scene->initChore()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

Scene* KitchenScene::scene() {
    Scene* holder = Scene::create();
    if (KitchenScene* chores = create()) holder->addChild(chores);
    return holder;
}
