#include "scenes/MarketScene.h"
#include "shell/GameNotifications.h"

using namespace engine;

std::vector<ChoreStage> MarketScene::stages() {
    return {
        {"background/bg_buy_vegetables.jpg", nullptr, GameNotifications::buyFinish,
         ChoreStage::Back::ToSelection},
        {"background/bg_put_vegetables.jpg", nullptr, nullptr, ChoreStage::Back::RestartSet},
    };
}

MarketScene::MarketScene() : ChoreScene(stages(), kPage, kNextPage) {}

MarketScene* MarketScene::create() {
    return createChore(new MarketScene());
}

Scene* MarketScene::scene() {
    return holding(create());
}
