/*
 * Defines the laundry set as a table of two stages, washing and then ironing, which the
 * constructor hands to ChoreScene. Each row joins a background, a maker for the activity layer,
 * the name of its completion notification, what Back does there, and the picture and particle
 * files. The numbered picture names take their counts from the layers' own constants, so they
 * follow a change there; the other names are listed by hand.
 */
#include "scenes/WashScene.h"

#include "activities/IronLayer.h"
#include "activities/LaundryLayer.h"
#include "shell/GameNotifications.h"
#include "shell/Util.h"

using namespace engine;

namespace {

std::vector<std::string> laundryPictures() {
    std::vector<std::string> names{
        "washing_place/box_1.png",         "washing_place/box_2.png",         "washing_place/washer_1.png",
        "washing_place/washer_2.png",      "washing_place/switch.png",        "washing_place/light_1.png",
        "washing_place/light_2.png",       "washing_place/rotation.png",      "washing_place/detergent_1.png",
        "washing_place/detergent_1_1.png", "washing_place/detergent_2_1.png", "washing_place/handle.png"};
    Util::appendNumberedNames(names, "washing_place/dirty_clothes_%d.png", 1,
                              LaundryLayer::kDirtyClothesCount);
    Util::appendNumberedNames(names, "washing_place/cleaned_clothes_%d.png", 1,
                              LaundryLayer::kDirtyClothesCount);
    return names;
}

std::vector<std::string> ironPictures() {
    std::vector<std::string> names{"iron_clothes/basket.png", "iron_clothes/folded_shelf.png",
                                   "iron_clothes/ironing_board.png", "iron_clothes/iron.png"};
    // These pictures are also in the laundry list, but here the count is IronLayer's, not
    // LaundryLayer's.
    Util::appendNumberedNames(names, "washing_place/cleaned_clothes_%d.png", 1, IronLayer::kClothesCount);
    Util::appendNumberedNames(names, "iron_clothes/iron_clothes%d_1.png", 1, IronLayer::kClothesCount);
    Util::appendNumberedNames(names, "iron_clothes/iron_clothes%d_2.png", 1, IronLayer::kClothesCount);
    Util::appendNumberedNames(names, "iron_clothes/folded_clothes_%d.png", 1, IronLayer::kClothesCount);
    return names;
}

}  // namespace

// The row order matters: laundryLayerDone() passes stage 1 and ironLayerDone() stage 2, so a row
// moved or inserted here needs those numbers changed too. The lambdas put off making a layer until
// they are called, so building the table creates none.
std::vector<ChoreStage> WashScene::stages() {
    return {
        {"background/bg_washing_place.jpg",
         []() -> engine::Layer* { return LaundryLayer::create(); },
         GameNotifications::laundryLayerDone,
         ChoreStage::Back::ToSelection,
         laundryPictures(),
         {"scene_select/starBlink.plist"}},
        {"background/bg_iron_clothes.jpg",
         []() -> engine::Layer* { return IronLayer::create(); },
         GameNotifications::ironLayerDone,
         ChoreStage::Back::RestartSet,
         ironPictures(),
         {"scene_select/iron_steam.plist", "scene_select/starBlink.plist"}},
    };
}

// stages() can be called before the base is constructed only because it is static.
WashScene::WashScene() : ChoreScene(stages(), kPage, kNextPage) {}

WashScene* WashScene::create() {
    return createChore(new WashScene());
}

Scene* WashScene::scene() {
    return holding(create());
}
