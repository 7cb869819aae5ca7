/*
 * Describes the market set as a table of two stages and leaves running it to ChoreScene. The
 * constructor passes the table and the page numbers on, and scene() wraps a new instance for
 * showing.
 */
#include "scenes/MarketScene.h"

#include "activities/BuyVegetableLayer.h"
#include "activities/PutVegetableLayer.h"
#include "shell/GameNotifications.h"

using namespace engine;

// Keep the shopping first: buyVegetableDone reports it as stage 1. The second entry's null is its
// notification, as that layer posts none.
std::vector<ChoreStage> MarketScene::stages() {
    return {
        {"background/bg_buy_vegetables.jpg",
         []() -> engine::Layer* { return BuyVegetableLayer::create(); },
         GameNotifications::buyFinish,
         ChoreStage::Back::ToSelection,
         // The goods and the shopping card's pictures of them depend on the layout file and the draw.
         {"vegetables/buy_vegetables/desk.png", "vegetables/buy_vegetables/car_1.png",
          "vegetables/buy_vegetables/car_2.png", "vegetables/buy_vegetables/hint.png",
          "vegetables/buy_vegetables/hint_cancel.png"}},
        {"background/bg_put_vegetables.jpg", []() -> engine::Layer* { return PutVegetableLayer::create(); },
         nullptr, ChoreStage::Back::RestartSet, PutVegetableLayer::pictures()},
    };
}

MarketScene::MarketScene() : ChoreScene(stages(), kPage, kNextPage) {}

MarketScene* MarketScene::create() {
    return createChore(new MarketScene());
}

Scene* MarketScene::scene() {
    return holding(create());
}
