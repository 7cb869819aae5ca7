#include "scenes/WashScene.h"
#include "shell/GameNotifications.h"

using namespace engine;

std::vector<ChoreStage> WashScene::stages() {
    return {
        {"background/bg_washing_place.jpg", nullptr, GameNotifications::laundryLayerDone, ChoreStage::Back::ToSelection},
        {"background/bg_iron_clothes.jpg", nullptr, GameNotifications::ironLayerDone, ChoreStage::Back::RestartSet},
    };
}

WashScene::WashScene() : ChoreScene(stages(), kPage, kNextPage) {}

WashScene* WashScene::create() {
    auto* scene = new WashScene();
    if (!scene->initChore()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

Scene* WashScene::scene() {
    Scene* holder = Scene::create();
    if (WashScene* chores = create()) holder->addChild(chores);
    return holder;
}
