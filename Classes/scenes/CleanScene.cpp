/*
 * Describes the cleaning set as a two-row stage table and leaves running it to ChoreScene. The
 * bedroom's done notification brings on the kitchen, and the kitchen's ends the set. Back leaves
 * for the selection from the bedroom, but from the kitchen it starts the whole set again at the
 * bedroom.
 */
#include "scenes/CleanScene.h"

#include "activities/BedroomLayer.h"
#include "activities/KitchenLayer.h"
#include "shell/GameNotifications.h"
#include "shell/Util.h"

using namespace engine;

namespace {

// Each ball is thrown in its flying picture and lies in its lying one once it lands.
std::vector<std::string> bedroomPictures() {
    std::vector<std::string> names{"bedroom/blot.png", "bedroom/trash_1.png", "bedroom/trash_2.png",
                                   "bedroom/mop.png"};
    Util::appendNumberedNames(names, "bedroom/spitball_%d.png", 1, 4);
    Util::appendNumberedNames(names, "bedroom/spitball_%d_1.png", 1, 4);
    return names;
}

}  // namespace

std::vector<ChoreStage> CleanScene::stages() {
    return {
        {"background/bg_bedroom.jpg", []() -> engine::Layer* { return BedroomLayer::create(); },
         GameNotifications::bedroomLayerDone, ChoreStage::Back::ToSelection, bedroomPictures()},
        {"background/bg_kitchen.jpg",
         []() -> engine::Layer* { return KitchenLayer::create(); },
         GameNotifications::kitchenLayerDone,
         ChoreStage::Back::RestartSet,
         {"kitchen/desk.png", "kitchen/desk_blot.png", "dining_table/hand.png", "dining_table/towel.png"}},
    };
}

// stages() is static, so it can be called here before the base class is built.
CleanScene::CleanScene() : ChoreScene(stages(), kPage, kNextPage) {}

CleanScene* CleanScene::create() {
    return createChore(new CleanScene());
}

// If create() gives null, the result is still a scene, only an empty one.
Scene* CleanScene::scene() {
    return holding(create());
}
