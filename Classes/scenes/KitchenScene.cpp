/*
 * Describes the kitchen set as a table of three stages and leaves running it to ChoreScene. Each
 * entry couples a background, a factory for the activity layer, the notification that ends the
 * stage, what Back does there, and the pictures to have ready. The helper functions build those
 * picture lists, taking the counts from the activity layers so that the lists follow them.
 */
#include "scenes/KitchenScene.h"

#include "activities/DiningLayer.h"
#include "activities/PutDishLayer.h"
#include "activities/WashDishLayer.h"
#include "shell/GameNotifications.h"
#include "shell/Util.h"

using namespace engine;

namespace {

std::vector<std::string> diningPictures() {
    std::vector<std::string> names{"dining_table/desk.png",         "dining_table/tray_plate.png",
                                   "dining_table/desk_plate_1.png", "dining_table/desk_plate_2.png",
                                   "dining_table/blot.png",         "dining_table/towel.png",
                                   "wash_dishes/hand.png"};
    // Each food has two pictures, the plain one and the one with the _1 suffix, so both runs use
    // the same count.
    Util::appendNumberedNames(names, "dining_table/food_%d.png", 1, DiningLayer::kFoodCount);
    Util::appendNumberedNames(names, "dining_table/food_%d_1.png", 1, DiningLayer::kFoodCount);
    return names;
}

std::vector<std::string> washDishPictures() {
    // water_1 is named by hand because the numbered run below starts at 3.
    std::vector<std::string> names{"wash_dishes/faucet.png", "wash_dishes/waterlogging.png",
                                   "wash_dishes/hand.png", "wash_dishes/water_1.png"};
    Util::appendNumberedNames(names, "wash_dishes/water_%d.png", 3, 5);
    Util::appendNumberedNames(names, "wash_dishes/sponge_%d.png", 1, WashDishLayer::kSpongeCount);
    Util::appendNumberedNames(names, "wash_dishes/plate_%d.png", 1, WashDishLayer::kDishCount);
    Util::appendNumberedNames(names, "wash_dishes/plate_%d_1.png", 1, WashDishLayer::kDishCount);
    Util::appendNumberedNames(names, "wash_dishes/bubble_%d.png", 1, 3);
    return names;
}

std::vector<std::string> putDishPictures() {
    std::vector<std::string> names{"put_plate/desk.png", "wash_dishes/hand.png"};
    Util::appendNumberedNames(names, "put_plate/put_plate_%d.png", 1, PutDishLayer::kPlateCount);
    Util::appendNumberedNames(names, "put_plate/plate_%d_1.png", 1, PutDishLayer::kPlateCount);
    return names;
}

}  // namespace

// Order matters: the done methods in the header pass 1, 2 and 3 to stageDone, so moving an entry
// means renumbering them. Every call builds all three picture lists afresh, even when the caller
// reads only the first stage, as SelectScene does.
std::vector<ChoreStage> KitchenScene::stages() {
    return {
        {"background/bg_dining_table.jpg", []() -> engine::Layer* { return DiningLayer::create(); },
         GameNotifications::diningLayerFinish, ChoreStage::Back::ToSelection, diningPictures()},
        {"background/bg_wash_dishes.jpg", []() -> engine::Layer* { return WashDishLayer::create(); },
         GameNotifications::washDishLayerFinish, ChoreStage::Back::RestartSet, washDishPictures()},
        {"background/bg_put_plate.jpg", []() -> engine::Layer* { return PutDishLayer::create(); },
         GameNotifications::putDishLayerFinish, ChoreStage::Back::PreviousStage, putDishPictures()},
    };
}

// stages() is static, so it can run here before the base class is constructed.
KitchenScene::KitchenScene() : ChoreScene(stages(), kPage, kNextPage) {}

KitchenScene* KitchenScene::create() {
    return createChore(new KitchenScene());
}

Scene* KitchenScene::scene() {
    return holding(create());
}
