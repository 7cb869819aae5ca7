// The kitchen set played through real touches, from the home screen back to the selection scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "activities/DiningLayer.h"
#include "activities/PutDishLayer.h"
#include "activities/WashDishLayer.h"
#include "effects/BubbleNode.h"
#include "engine/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "kit/TargetRectMoveItem.h"
#include "scenes/KitchenScene.h"
#include "scenes/MainScene.h"
#include "scenes/SelectScene.h"
#include "shell/GameNotifications.h"
#include "shell/ScreenValues.h"
#include "support/GameHarness.h"

using engine::Point;
using engine::Rect;

namespace {

// The notifications the kitchen set's own objects post.
const std::set<std::string> kKitchenNotifications = {
    GameNotifications::showNextDish,      GameNotifications::dismissTray,
    GameNotifications::diningPickCount,   GameNotifications::diningOffHand,
    GameNotifications::towelWorkDone,     GameNotifications::dismissHand,
    GameNotifications::spongeNotice,      GameNotifications::spongeNoticeCancel,
    GameNotifications::spongeWorkDone,    GameNotifications::showNextPlate,
    GameNotifications::diningLayerFinish, GameNotifications::washDishLayerFinish,
    GameNotifications::putDishLayerFinish};

int countOf(const GameHarness& game, const std::string& name) {
    return static_cast<int>(std::count_if(game.notifications().begin(), game.notifications().end(),
                                          [&](const GameHarness::Posted& p) { return p.name == name; }));
}

// Simulated time of the last posting of `name`, or -1.
double lastTime(const GameHarness& game, const std::string& name) {
    double at = -1;
    for (const auto& posted : game.notifications())
        if (posted.name == name) at = posted.time;
    return at;
}

std::string pictureOf(const engine::Sprite* sprite) {
    const engine::Texture2D* texture = sprite ? sprite->getTexture() : nullptr;
    if (!texture) return "";
    const std::string& path = texture->getPath();
    const size_t content = path.find("Content");
    return content == std::string::npos ? path : path.substr(path.find('/', content) + 1);
}

template <typename Layer>
std::vector<TargetRectMoveItem*> itemsOf(GameHarness& game) {
    std::vector<TargetRectMoveItem*> items;
    if (Layer* layer = game.find<Layer>()) {
        for (engine::Node* child : layer->getChildren())
            if (auto* item = dynamic_cast<TargetRectMoveItem*>(child)) items.push_back(item);
    }
    return items;
}

// The touchable item of the activity whose picture starts with `prefix`, or null.
template <typename Layer>
TargetRectMoveItem* touchable(GameHarness& game, const std::string& prefix) {
    for (TargetRectMoveItem* item : itemsOf<Layer>(game))
        if (item->getTouchable() && pictureOf(item).rfind(prefix, 0) == 0) return item;
    return nullptr;
}

// Waits (at most `limit` seconds) for a touchable item of `prefix` that has stopped moving.
template <typename Layer>
TargetRectMoveItem* waitFor(GameHarness& game, const std::string& prefix, double limit = 3) {
    const double until = game.now() + limit;
    while (game.now() < until) {
        TargetRectMoveItem* item = touchable<Layer>(game, prefix);
        if (item && item->getNumberOfRunningActions() == 0) return item;
        game.step();
    }
    return nullptr;
}

// Where a child lets go of an item: the middle of the part of its target that its centre can reach.
Point dropPoint(TargetRectMoveItem* item) {
    const Rect& target = item->getTargetRects()[0];
    const Rect& reach = item->getMoveRect();
    const float minX = std::max(target.getMinX(), reach.getMinX()),
                maxX = std::min(target.getMaxX(), reach.getMaxX());
    const float minY = std::max(target.getMinY(), reach.getMinY()),
                maxY = std::min(target.getMaxY(), reach.getMaxY());
    return Point((minX + maxX) * 0.5f, (minY + maxY) * 0.5f);
}

// A node's box in world points.
Rect worldBox(const engine::Node* node) {
    const Point corner = node->convertToWorldSpace(Point(0, 0));
    const Point far =
        node->convertToWorldSpace(Point(node->getContentSize().width, node->getContentSize().height));
    return Rect(corner.x, corner.y, far.x - corner.x, far.y - corner.y);
}

// The path of a zigzag over `area` starting where `from` is, in steps of about 12 points.
std::vector<Point> zigzag(const Point& from, const Rect& area, int rows) {
    std::vector<Point> path{from};
    Point at = from;
    auto lineTo = [&](Point goal) {
        const int moves = std::max(1, static_cast<int>(goal.getDistance(at) / 12));
        for (int i = 1; i <= moves; ++i) path.push_back(at + (goal - at) * (static_cast<float>(i) / moves));
        at = goal;
    };
    for (int row = 0; row <= rows; ++row) {
        const float y =
            area.getMinY() + area.size.height * static_cast<float>(row) / static_cast<float>(rows);
        const bool leftToRight = row % 2 == 0;
        lineTo(Point(leftToRight ? area.getMinX() : area.getMaxX(), y));
        lineTo(Point(leftToRight ? area.getMaxX() : area.getMinX(), y));
    }
    return path;
}

// Strokes of `tool` over `area` until `done` has been posted once more; returns the strokes.
int scrubUntil(GameHarness& game, TargetRectMoveItem* tool, const Rect& area, const std::string& done) {
    const int before = countOf(game, done);
    int strokes = 0;
    while (countOf(game, done) == before && strokes < 12) {
        game.dragAlong(zigzag(GameHarness::worldCenter(tool), area, 4));
        game.advance(0.3);  // a sponge flies home after each stroke
        ++strokes;
    }
    return strokes;
}

// Home -> selection -> one swipe to page 2 -> the kitchen set.
void openKitchenFromHome(GameHarness& game) {
    auto* play = dynamic_cast<engine::MenuItem*>(game.find<MainScene>()->getMenu()->getChildByTag(0));
    ASSERT_NE(play, nullptr);
    game.tapNode(play);
    game.advance(1.1 + 3.1);
}

void openKitchenFromSelection(GameHarness& game, int fromPage) {
    SelectScene* selection = game.find<SelectScene>();
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->getCurrentPage(), fromPage);
    const bool left = fromPage < 2;
    for (int page = fromPage; page != 2; page += left ? 1 : -1) {
        game.drag(left ? Point(700, 384) : Point(350, 384), left ? Point(450, 384) : Point(600, 384), 12);
        game.advance(0.4);
    }
    ASSERT_EQ(selection->getCurrentPage(), 2);
    game.tap(Point(512, 384));
    game.advance(1.2);
    ASSERT_NE(game.find<KitchenScene>(), nullptr);
}

// What one play through the set served, in order (picture names).
struct Orders {
    std::vector<std::string> foods, dishes, plates;
};

// Plays the whole set from the kitchen scene's first stage to the selection, checking what a child sees.
void playKitchenSet(GameHarness& game, Orders& orders, bool missFirst) {
    ASSERT_NE(game.find<DiningLayer>(), nullptr);
    const double start = game.now();
    game.clearRecords();  // counts and times below are this play's

    // Serving: six foods, one at a time, each onto its own outlined spot.
    for (int served = 0; served < DiningLayer::kFoodCount; ++served) {
        TargetRectMoveItem* food = waitFor<DiningLayer>(game, "dining_table/food_");
        ASSERT_NE(food, nullptr) << "food " << served;
        const std::string picture = pictureOf(food);
        orders.foods.push_back(picture);
        if (missFirst && served == 0) {
            // Dropped beside the table: it falls away and the same food is served again.
            game.drag(GameHarness::worldCenter(food), Point(120 + blankArea_width, 420 + blankArea_height),
                      12);
            game.advance(0.3);
            EXPECT_EQ(countOf(game, GameNotifications::showNextDish), 1);
            TargetRectMoveItem* again = waitFor<DiningLayer>(game, "dining_table/food_");
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(pictureOf(again), picture);
            food = again;
        }
        game.drag(GameHarness::worldCenter(food), dropPoint(food), 16);
        game.advance(0.6);
        EXPECT_EQ(food->getTouchable(), false);
        EXPECT_TRUE(GameHarness::worldCenter(food).fuzzyEquals(dropPoint(food), 2)) << picture;
    }
    std::vector<std::string> sortedFoods = orders.foods;
    std::sort(sortedFoods.begin(), sortedFoods.end());
    EXPECT_EQ(std::unique(sortedFoods.begin(), sortedFoods.end()) - sortedFoods.begin(), 6);

    // Big stars, no voice; 3 s later the table is cleared and the tray brings two stacks.
    DiningLayer* dining = game.find<DiningLayer>();
    EXPECT_EQ(dining->getStage(), 1);
    game.advance(3.0 + 0.3 + 0.3);
    EXPECT_EQ(dining->getStage(), 2);
    std::vector<TargetRectMoveItem*> plates;
    for (TargetRectMoveItem* item : itemsOf<DiningLayer>(game))
        if (pictureOf(item).rfind("dining_table/desk_plate_", 0) == 0) plates.push_back(item);
    ASSERT_EQ(plates.size(), 4u);
    for (size_t i = 0; i < plates.size(); ++i) {
        game.drag(GameHarness::worldCenter(plates[i]), dropPoint(plates[i]), 16);
        game.advance(0.3);
        EXPECT_FALSE(plates[i]->isVisible());
        EXPECT_EQ(countOf(game, GameNotifications::diningPickCount), static_cast<int>(i + 1));
        // The tray stays until the fourth plate.
        if (i < 3) {
            EXPECT_TRUE(dining->getTrayHand()->getPosition().fuzzyEquals(Point(918, 375.5f), 0.5f));
        }
    }
    game.advance(0.3 + 0.35 + 0.35);
    TargetRectMoveItem* towel = waitFor<DiningLayer>(game, "dining_table/towel");
    ASSERT_NE(towel, nullptr);
    engine::Sprite* stain = nullptr;
    for (engine::Node* child : dining->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && pictureOf(sprite) == "dining_table/blot.png") stain = sprite;
    }
    ASSERT_NE(stain, nullptr);
    scrubUntil(game, towel, worldBox(stain), GameNotifications::towelWorkDone);
    EXPECT_FALSE(stain->isVisible());
    game.advance(5.1);
    ASSERT_EQ(countOf(game, GameNotifications::diningLayerFinish), 1);
    EXPECT_NEAR(lastTime(game, GameNotifications::diningLayerFinish) -
                    lastTime(game, GameNotifications::towelWorkDone),
                5.0, 0.02);

    // Dish washing: the sponges cannot be dragged before the first dish settles in the sink.
    WashDishLayer* washing = game.find<WashDishLayer>();
    ASSERT_NE(washing, nullptr);
    game.advance(0.5);
    TargetRectMoveItem* sponge = washing->getSponge(0);
    const Point spongeHome = GameHarness::worldCenter(sponge);
    game.drag(spongeHome, spongeHome + Point(200, 0), 10);
    EXPECT_TRUE(GameHarness::worldCenter(sponge).fuzzyEquals(spongeHome, 0.5f));
    EXPECT_EQ(countOf(game, GameNotifications::spongeNoticeCancel), 0);
    for (int washed = 0; washed < WashDishLayer::kDishCount; ++washed) {
        TargetRectMoveItem* dish = waitFor<WashDishLayer>(game, "wash_dishes/plate_");
        ASSERT_NE(dish, nullptr) << "dish " << washed;
        orders.dishes.push_back(pictureOf(dish));
        if (missFirst && washed == 0) {
            // Released beside the sink: it stays where it was let go and can be dragged again.
            const Point beside(200 + blankArea_width, 160 + blankArea_height);
            game.drag(GameHarness::worldCenter(dish), beside, 12);
            game.advance(0.6);
            EXPECT_TRUE(dish->getTouchable());
            EXPECT_TRUE(GameHarness::worldCenter(dish).fuzzyEquals(beside, 1));
            EXPECT_EQ(countOf(game, GameNotifications::spongeNotice), 0);
        }
        game.drag(GameHarness::worldCenter(dish), dropPoint(dish), 16);
        game.advance(0.6);
        ASSERT_EQ(countOf(game, GameNotifications::spongeNotice), washed + 1);
        const Rect dishArea = worldBox(dish);
        scrubUntil(game, washing->getSponge(washed % 3), dishArea, GameNotifications::spongeWorkDone);
        ASSERT_EQ(countOf(game, GameNotifications::spongeWorkDone), washed + 1);
        // While the dish is rinsed, the sponges do nothing.
        const int cancels = countOf(game, GameNotifications::spongeNoticeCancel);
        TargetRectMoveItem* idle = washing->getSponge((washed + 1) % 3);
        game.drag(GameHarness::worldCenter(idle), GameHarness::worldCenter(idle) + Point(0, 80), 8);
        EXPECT_EQ(countOf(game, GameNotifications::spongeNoticeCancel), cancels);
        game.advance(3.7 + 1.1);
    }
    game.advance(5.0);
    EXPECT_EQ(countOf(game, GameNotifications::washDishLayerFinish), 1);
    // Five dishes and no sixth; each picture once.
    std::vector<std::string> sortedDishes = orders.dishes;
    std::sort(sortedDishes.begin(), sortedDishes.end());
    EXPECT_EQ(std::unique(sortedDishes.begin(), sortedDishes.end()) - sortedDishes.begin(), 5);
    // The fifth dish was carried off 3.7 s of water and 1 s of hand after its
    // GameNotifications::spongeWorkDone.
    EXPECT_NEAR(lastTime(game, GameNotifications::washDishLayerFinish) -
                    lastTime(game, GameNotifications::spongeWorkDone),
                3.7 + 1.0 + 5.0, 0.05);

    // Plate shelving: four plates, each onto the place with its outline, where it stays to be seen.
    PutDishLayer* shelving = game.find<PutDishLayer>();
    ASSERT_NE(shelving, nullptr);
    for (int put = 0; put < PutDishLayer::kPlateCount; ++put) {
        TargetRectMoveItem* plate = waitFor<PutDishLayer>(game, "put_plate/plate_");
        ASSERT_NE(plate, nullptr) << "plate " << put;
        const std::string picture = pictureOf(plate);
        orders.plates.push_back(picture);
        if (missFirst && put == 0) {
            game.drag(GameHarness::worldCenter(plate), Point(512 + blankArea_width, 140 + blankArea_height),
                      12);
            game.advance(0.3);
            TargetRectMoveItem* again = waitFor<PutDishLayer>(game, "put_plate/plate_");
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(pictureOf(again), picture);
            plate = again;
        }
        const Point place = dropPoint(plate);
        game.drag(GameHarness::worldCenter(plate), place, 16);
        game.advance(0.2);
        EXPECT_TRUE(plate->isVisible()) << picture;
        EXPECT_TRUE(GameHarness::worldCenter(plate).fuzzyEquals(place, 2)) << picture;
    }
    EXPECT_EQ(shelving->getPlacedCount(), 4);
    game.advance(3.1);
    EXPECT_EQ(countOf(game, GameNotifications::putDishLayerFinish), 1);
    double lastPlaced = -1;
    for (const auto& posted : game.notifications())
        if (posted.name == GameNotifications::showNextPlate) lastPlaced = posted.time;
    EXPECT_NEAR(lastTime(game, GameNotifications::putDishLayerFinish) - lastPlaced, 3.0, 0.02);

    // The end fades to the selection, which scrolls in to the next set's page.
    game.advance(1.2 + 3.1);
    SelectScene* after = game.find<SelectScene>();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getCurrentPage(), 3);
    std::printf("the kitchen set took %.1f s\n", game.now() - start);
}

}  // namespace

TEST(KitchenSetTest, AChildPlaysTheWholeSetFromTheHomeScreen) {
    GameHarness game;
    openKitchenFromHome(game);
    openKitchenFromSelection(game, 1);
    Orders orders;
    playKitchenSet(game, orders, true);
    if (HasFatalFailure()) return;

    // The notifications in order, each once; the grab notices and the fall-aways aside.
    std::vector<std::string> order;
    for (const auto& posted : game.notifications()) {
        if (!kKitchenNotifications.count(posted.name)) continue;
        if (posted.name == GameNotifications::dismissTray || posted.name == GameNotifications::dismissHand ||
            posted.name == GameNotifications::diningOffHand ||
            posted.name == GameNotifications::spongeNoticeCancel)
            continue;
        order.push_back(posted.name);
    }
    std::vector<std::string> expected;
    expected.push_back(GameNotifications::showNextDish);  // the miss
    for (int i = 0; i < 6; ++i) expected.push_back(GameNotifications::showNextDish);
    for (int i = 0; i < 4; ++i) expected.push_back(GameNotifications::diningPickCount);
    expected.push_back(GameNotifications::towelWorkDone);
    expected.push_back(GameNotifications::diningLayerFinish);
    for (int i = 0; i < 5; ++i) {
        expected.push_back(GameNotifications::spongeNotice);
        expected.push_back(GameNotifications::spongeWorkDone);
    }
    expected.push_back(GameNotifications::washDishLayerFinish);
    expected.push_back(GameNotifications::showNextPlate);  // the miss
    for (int i = 0; i < 4; ++i) expected.push_back(GameNotifications::showNextPlate);
    expected.push_back(GameNotifications::putDishLayerFinish);
    EXPECT_EQ(order, expected);
}

// Within one launch the random orders go on from one play to the next.
TEST(KitchenSetTest, TheSecondPlayServesTheFoodsDishesAndPlatesInOtherOrders) {
    GameHarness game;
    openKitchenFromHome(game);
    openKitchenFromSelection(game, 1);
    Orders first, second;
    playKitchenSet(game, first, false);
    if (HasFatalFailure()) return;
    openKitchenFromSelection(game, 3);
    playKitchenSet(game, second, false);
    if (HasFatalFailure()) return;
    EXPECT_NE(first.foods, second.foods);
    EXPECT_NE(first.dishes, second.dishes);
    EXPECT_NE(first.plates, second.plates);
}

// Two sponges held at once both see the dirt go; the dish is still rinsed once and the next one comes.
TEST(KitchenSetTest, TwoSpongesAtOnceWashEveryDishOnce) {
    GameHarness game;
    engine::Director::getInstance()->replaceScene(KitchenScene::scene());
    game.advance(0.1);
    game.post(GameNotifications::diningLayerFinish);
    WashDishLayer* washing = game.find<WashDishLayer>();
    ASSERT_NE(washing, nullptr);
    std::vector<TargetRectMoveItem*> dishes;
    for (int washed = 0; washed < WashDishLayer::kDishCount; ++washed) {
        TargetRectMoveItem* dish = waitFor<WashDishLayer>(game, "wash_dishes/plate_", 6);
        ASSERT_NE(dish, nullptr) << "dish " << washed;
        dishes.push_back(dish);
        game.drag(GameHarness::worldCenter(dish), dropPoint(dish), 16);
        game.advance(0.6);
        const Rect area = worldBox(dish);
        const int doneBefore = countOf(game, GameNotifications::spongeWorkDone);
        // Two fingers, one on each of two sponges, scrub the dish together until the dirt is gone.
        TargetRectMoveItem* left = washing->getSponge(0);
        TargetRectMoveItem* right = washing->getSponge(2);
        for (int stroke = 0; stroke < 8 && countOf(game, GameNotifications::spongeWorkDone) == doneBefore;
             ++stroke) {
            const std::vector<Point> a = zigzag(GameHarness::worldCenter(left), area, 3);
            const std::vector<Point> b = zigzag(GameHarness::worldCenter(right), area, 3);
            game.touchDown(1, a.front());
            game.touchDown(2, b.front());
            game.step();
            const size_t moves = std::min(a.size(), b.size());
            for (size_t i = 1; i < moves; ++i) {
                game.touchMove(1, a[i]);
                game.touchMove(2, b[i]);
                game.step();
            }
            game.touchUp(1, a[moves - 1]);
            game.step();
            game.touchUp(2, b[moves - 1]);
            game.step();
            game.advance(0.3);
        }
        EXPECT_GT(countOf(game, GameNotifications::spongeWorkDone), doneBefore) << "dish " << washed;
        EXPECT_TRUE(washing->isRinsing());
        game.advance(3.7 + 1.1);
    }
    // No sixth dish.
    EXPECT_EQ(washing->getDishIndex(), 5);
    // Every dish came clean: its dirt (the child sprite of its own) is hidden.
    std::set<std::string> pictures;
    for (TargetRectMoveItem* dish : dishes) {
        pictures.insert(pictureOf(dish));
        for (engine::Node* child : dish->getChildren()) {
            auto* dirt = dynamic_cast<engine::Sprite*>(child);
            if (dirt && pictureOf(dirt).find("_1.png") != std::string::npos) {
                EXPECT_FALSE(dirt->isVisible()) << pictureOf(dish);
            }
        }
    }
    EXPECT_EQ(pictures.size(), 5u);
    // The layer (and its dishes) leave with the stage once the set moves on.
    game.advance(5.2);
    EXPECT_EQ(countOf(game, GameNotifications::washDishLayerFinish), 1);
    // One rinse per dish: the water ran five times.
    const auto effects = game.effects();
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "Sounds/kitchen/water.mp3"), 5);
}

namespace {

// The first child of `layer` showing `picture`, or null.
engine::Sprite* spriteOf(engine::Node* layer, const std::string& picture) {
    for (engine::Node* child : layer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && pictureOf(sprite) == picture) return sprite;
    }
    return nullptr;
}

struct Placed {
    int stage;
    const char* picture;
    Point position;  // in the layer, HD points
};

}  // namespace

// With the HD set every fixed design position and rectangle of the three stages is doubled; sizes taken
// from the screen or from a picture are not.
TEST(KitchenSetTest, TheHDSetDoublesEveryFixedPositionAndRectangle) {
    GameHarness::Options options;
    options.width = 2048;
    options.height = 1536;
    options.platform = engine::Application::kPlatformIPad;
    GameHarness game(options);
    ASSERT_EQ(resourceType, 1);
    engine::Director::getInstance()->replaceScene(KitchenScene::scene());
    game.advance(1.0);

    const Placed placed[] = {
        {1, "dining_table/desk.png", {1041, 768}},     {1, "dining_table/food_1_1.png", {1416, 1007}},
        {1, "dining_table/food_6_1.png", {1471, 538}}, {1, "wash_dishes/hand.png", {1836, 751}},
        {2, "wash_dishes/faucet.png", {1018, 1161}},   {2, "wash_dishes/waterlogging.png", {1035, 782}},
        {2, "wash_dishes/sponge_1.png", {215, 887}},   {2, "wash_dishes/sponge_3.png", {1847, 1063}},
        {2, "wash_dishes/hand.png", {1836, 751}},      {3, "put_plate/desk.png", {1038, 906}},
        {3, "wash_dishes/hand.png", {1836, 751}},
    };
    // Places stand on their bottom edges: table point less half their height, (599, 580) for the first.
    const Point firstPlace(599, 580);
    for (int stage = 1; stage <= 3; ++stage) {
        auto* scene = game.find<KitchenScene>();
        ASSERT_NE(scene, nullptr);
        engine::Layer* layer = scene->getActivityLayer();
        ASSERT_NE(layer, nullptr);
        for (const Placed& p : placed) {
            if (p.stage != stage) continue;
            engine::Sprite* sprite = spriteOf(layer, p.picture);
            ASSERT_NE(sprite, nullptr) << p.picture;
            EXPECT_TRUE(sprite->getPosition().fuzzyEquals(p.position, 0.01f))
                << p.picture << " at " << sprite->getPosition().x << ", " << sprite->getPosition().y;
        }
        if (stage == 1) {
            TargetRectMoveItem* food = touchable<DiningLayer>(game, "dining_table/food_");
            ASSERT_NE(food, nullptr);
            EXPECT_TRUE(food->getPosition().fuzzyEquals(Point(1740, 751), 0.01f));
            EXPECT_TRUE(food->getMoveRect() == Rect(0, 120, screenSize.width, screenSize.height * 0.8f));
        } else if (stage == 2) {
            auto* washing = static_cast<WashDishLayer*>(layer);
            EXPECT_TRUE(washing->getSponge(0)->getMoveRect() == Rect(0, 252, 2600, 1034));
            TargetRectMoveItem* dish = waitFor<WashDishLayer>(game, "wash_dishes/plate_");
            ASSERT_NE(dish, nullptr);
            EXPECT_TRUE(dish->getPosition().fuzzyEquals(Point(1600, 751), 0.01f));
            EXPECT_TRUE(dish->getMoveRect() == Rect(0, 160, screenSize.width, screenSize.height * 0.65f));
            game.drag(GameHarness::worldCenter(dish), dropPoint(dish), 16);
            game.advance(0.6);
            EXPECT_TRUE(dish->getPosition().fuzzyEquals(Point(1029, 783), 0.01f));  // the washing place
        } else {
            TargetRectMoveItem* plate = waitFor<PutDishLayer>(game, "put_plate/plate_");
            ASSERT_NE(plate, nullptr);
            EXPECT_TRUE(plate->getPosition().fuzzyEquals(Point(1600, 751), 0.01f));
            EXPECT_TRUE(plate->getMoveRect() == Rect(150, 180, 1796, 1268));
            engine::Node* place = layer->getChildByTag(0);
            ASSERT_NE(place, nullptr);
            EXPECT_TRUE(place->getPosition().fuzzyEquals(
                firstPlace - Point(0, place->getContentSize().height * 0.5f), 0.01f));
        }
        if (stage < 3) {
            game.post(stage == 1 ? GameNotifications::diningLayerFinish
                                 : GameNotifications::washDishLayerFinish);
            game.advance(1.0);
        }
    }
}

// Once a dish has settled the sponges pulse every 3 s (twice up to 1.1 and back, 0.8 s), the first pulse
// 0.1 s after; the first touch of a sponge stops the pulsing.
TEST(KitchenSetTest, TheSpongesPulseEveryThreeSecondsUntilOneIsTouched) {
    GameHarness game;
    engine::Director::getInstance()->replaceScene(KitchenScene::scene());
    game.advance(0.1);
    game.post(GameNotifications::diningLayerFinish);
    WashDishLayer* washing = game.find<WashDishLayer>();
    ASSERT_NE(washing, nullptr);
    TargetRectMoveItem* dish = waitFor<WashDishLayer>(game, "wash_dishes/plate_", 3);
    ASSERT_NE(dish, nullptr);
    game.drag(GameHarness::worldCenter(dish), dropPoint(dish), 16);
    while (countOf(game, GameNotifications::spongeNotice) == 0) game.step();
    const double settled = game.now();
    TargetRectMoveItem* sponge = washing->getSponge(1);
    auto scaleAt = [&](double sinceSettled) {
        game.advance(settled + sinceSettled - game.now());
        return sponge->getScale();
    };
    EXPECT_FLOAT_EQ(scaleAt(0.05), 1.0f);
    EXPECT_GT(scaleAt(0.3), 1.05f);  // 0.1 s wait, 0.2 s up
    EXPECT_FLOAT_EQ(scaleAt(1.2), 1.0f);
    EXPECT_GT(scaleAt(3.3), 1.05f);  // the next pulse, 3 s later
    EXPECT_FLOAT_EQ(scaleAt(4.2), 1.0f);
    // A touch of a sponge stops the pulsing: no pulse at 6.1 s.
    game.tapNode(washing->getSponge(0));
    EXPECT_EQ(countOf(game, GameNotifications::spongeNoticeCancel), 1);
    EXPECT_FLOAT_EQ(scaleAt(6.3), 1.0f);
    EXPECT_FLOAT_EQ(scaleAt(9.3), 1.0f);
}
