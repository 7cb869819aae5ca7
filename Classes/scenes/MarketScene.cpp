#include "scenes/MarketScene.h"

#include "activities/BuyVegetableLayer.h"
#include "activities/PutVegetableLayer.h"
#include "shell/GameNotifications.h"

using namespace engine;

std::vector<ChoreStage> MarketScene::stages() {
    return {
        {"background/bg_buy_vegetables.jpg", []() -> engine::Layer* { return BuyVegetableLayer::create(); },
         GameNotifications::buyFinish, ChoreStage::Back::ToSelection},
        {"background/bg_put_vegetables.jpg",
         []() -> engine::Layer* { return PutVegetableLayer::create(); },
         nullptr,
         ChoreStage::Back::RestartSet,
         // The goods come from the buying stage's own pictures.
         {"vegetables/put_vegetables/car.png", "vegetables/put_vegetables/icebox_1.png",
          "vegetables/put_vegetables/icebox_2.png"}},
    };
}

MarketScene::MarketScene() : ChoreScene(stages(), kPage, kNextPage) {}

MarketScene* MarketScene::create() {
    return createChore(new MarketScene());
}

Scene* MarketScene::scene() {
    return holding(create());
}
