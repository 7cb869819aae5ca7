// The laundry set played through real touches, from the home screen back to the selection scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "activities/IronLayer.h"
#include "activities/LaundryLayer.h"
#include "engine/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "kit/TargetRectMoveItem.h"
#include "scenes/MainScene.h"
#include "scenes/SelectScene.h"
#include "scenes/WashScene.h"
#include "shell/GameNotifications.h"
#include "shell/ScreenValues.h"
#include "support/GameHarness.h"
#include "tests/e2e/SceneSteps.h"

using engine::Point;
using engine::Rect;

namespace {

// The notifications the laundry set's own objects post.
const std::vector<std::string> kLaundryNotifications = {
    GameNotifications::nextDirtyClothes,   GameNotifications::unlockWashMenu,
    GameNotifications::nextCleanedClothes, GameNotifications::laundryLayerDone,
    GameNotifications::beginIronClothes,   GameNotifications::putIronedClothes,
    GameNotifications::nextIronClothes,    GameNotifications::ironLayerDone};

std::vector<std::string> laundryNotifications(const GameHarness& game) {
    return scenesteps::postedAmong(game, kLaundryNotifications);
}

int countOf(const GameHarness& game, const std::string& name) {
    return scenesteps::count(laundryNotifications(game), name);
}

double postedAt(const GameHarness& game, const std::string& name) {
    for (const auto& posted : game.notifications())
        if (posted.name == name) return posted.time;
    return -1;
}

int effectCount(const GameHarness& game, const std::string& path, double since = -1) {
    auto effects = game.effects(since);
    return static_cast<int>(std::count(effects.begin(), effects.end(), path));
}

// Where a child lets go of an item over target `index`: the middle of the part of the target that the
// item's centre can reach.
Point dropPoint(TargetRectMoveItem* item, size_t index = 0) {
    const Rect& target = item->getTargetRects()[index];
    const Rect& reach = item->getMoveRect();
    const float minX = std::max(target.getMinX(), reach.getMinX()),
                maxX = std::min(target.getMaxX(), reach.getMaxX());
    const float minY = std::max(target.getMinY(), reach.getMinY()),
                maxY = std::min(target.getMaxY(), reach.getMaxY());
    return Point((minX + maxX) * 0.5f, (minY + maxY) * 0.5f);
}

// The draggable items of the activity on screen, in the order they were added.
template <typename Layer>
std::vector<TargetRectMoveItem*> itemsOf(GameHarness& game) {
    std::vector<TargetRectMoveItem*> items;
    if (Layer* layer = game.find<Layer>()) {
        for (engine::Node* child : layer->getChildren())
            if (auto* item = dynamic_cast<TargetRectMoveItem*>(child)) items.push_back(item);
    }
    return items;
}

template <typename Layer>
std::vector<TargetRectMoveItem*> touchableItems(GameHarness& game) {
    std::vector<TargetRectMoveItem*> touchable;
    for (TargetRectMoveItem* item : itemsOf<Layer>(game))
        if (item->getTouchable()) touchable.push_back(item);
    return touchable;
}

// The items with tags in [first, last].
template <typename Layer>
std::vector<TargetRectMoveItem*> clothesOf(GameHarness& game, int first, int last) {
    std::vector<TargetRectMoveItem*> clothes;
    for (TargetRectMoveItem* item : itemsOf<Layer>(game))
        if (item->getTag() >= first && item->getTag() <= last) clothes.push_back(item);
    return clothes;
}

bool shows(const engine::Sprite* sprite, const std::string& picture) {
    return sprite->getTexture() && sprite->getTexture()->getPath().find(picture) != std::string::npos;
}

// Strokes of the iron over the garment on the board until it is ironed; returns the number of strokes.
int ironUntilDone(GameHarness& game, TargetRectMoveItem* iron, TargetRectMoveItem* clothes) {
    const Point centre = GameHarness::worldCenter(clothes);
    int strokes = 0;
    const int before = countOf(game, GameNotifications::putIronedClothes);
    while (countOf(game, GameNotifications::putIronedClothes) == before && strokes < 20) {
        std::vector<Point> path{GameHarness::worldCenter(iron)};
        for (int k = 0; k <= 60; ++k) {
            const float x =
                centre.x + ((k / 10) % 2 == 0 ? -1.0f : 1.0f) * (-150 + 30 * static_cast<float>(k % 10));
            path.push_back(Point(x, centre.y - 90 + 3 * static_cast<float>(k)));
        }
        game.dragAlong(path);
        game.advance(0.25);  // the iron flies home
        ++strokes;
    }
    return strokes;
}

TEST(LaundrySetTest, AChildPlaysTheWholeSetFromTheHomeScreen) {
    GameHarness game;
    auto* play = dynamic_cast<engine::MenuItem*>(game.find<MainScene>()->getMenu()->getChildByTag(0));
    ASSERT_NE(play, nullptr);
    game.tapNode(play);
    game.advance(1.1 + 3.1);
    SelectScene* selection = game.find<SelectScene>();
    ASSERT_NE(selection, nullptr);
    // Three swipes to the left reach page 4, the laundry set; a tap picks it.
    for (int swipe = 0; swipe < 3; ++swipe) {
        game.drag(Point(700, 384), Point(450, 384), 12);
        game.advance(0.4);
    }
    ASSERT_EQ(selection->getCurrentPage(), 4);
    game.tap(Point(512, 384));
    for (int frame = 0; frame < 180 && !game.find<LaundryLayer>(); ++frame) game.step();
    LaundryLayer* laundry = game.find<LaundryLayer>();
    ASSERT_NE(laundry, nullptr);
    ASSERT_NE(game.find<WashScene>(), nullptr);

    // The opening: box, clothes, the washer's drop, the detergent. Nothing can be taken meanwhile.
    game.advance(1.6);
    EXPECT_TRUE(touchableItems<LaundryLayer>(game).empty());
    game.advance(0.4);
    // The clean clothes are there from the end of the washer's drop, hidden at the drum.
    std::vector<TargetRectMoveItem*> clean = clothesOf<LaundryLayer>(game, 9, 16);
    ASSERT_EQ(clean.size(), 8u);
    for (TargetRectMoveItem* item : clean) {
        EXPECT_FALSE(item->isVisible()) << item->getTag();
        EXPECT_EQ(item->getPosition(), laundry->getDrum()->getPosition());
    }
    std::vector<TargetRectMoveItem*> dirty = clothesOf<LaundryLayer>(game, 1, 8);
    ASSERT_EQ(dirty.size(), 8u);
    // 3, 4 and 8 lie on one spot; 8, added last, lies on top and is the one handed out first.
    EXPECT_EQ(dirty[2]->getPosition(), dirty[3]->getPosition());
    EXPECT_EQ(dirty[2]->getPosition(), dirty[7]->getPosition());

    // A tap on the switch before the detergent is poured does nothing.
    engine::Menu* switchMenu = laundry->getSwitchMenu();
    ASSERT_NE(switchMenu, nullptr);
    auto* button = dynamic_cast<engine::MenuItem*>(switchMenu->getChildByTag(LaundryLayer::kSwitchTag));
    ASSERT_NE(button, nullptr);
    game.tapNode(button);
    EXPECT_EQ(effectCount(game, "Sounds/wash/wash_machine_button.mp3"), 0);
    EXPECT_EQ(laundry->getDrum()->getOpacity(), 0);

    // Eight dirty clothes into the drum, one touchable at a time, 8 down to 1.
    for (int tag = 8; tag >= 1; --tag) {
        std::vector<TargetRectMoveItem*> touchable = touchableItems<LaundryLayer>(game);
        ASSERT_EQ(touchable.size(), 1u) << "before clothes " << tag;
        TargetRectMoveItem* item = touchable.front();
        ASSERT_EQ(item->getTag(), tag);
        game.drag(GameHarness::worldCenter(item), dropPoint(item), 16);
        game.advance(0.6);
        EXPECT_EQ(countOf(game, GameNotifications::nextDirtyClothes), 9 - tag);
    }
    EXPECT_EQ(laundry->getClothesCounter(), 16);

    // The detergent hops; a tap on the switch still does nothing.
    std::vector<TargetRectMoveItem*> touchable = touchableItems<LaundryLayer>(game);
    ASSERT_EQ(touchable.size(), 1u);
    TargetRectMoveItem* detergent = touchable.front();
    EXPECT_LT(detergent->getTag(), 1);
    game.tapNode(button);
    EXPECT_EQ(effectCount(game, "Sounds/wash/wash_machine_button.mp3"), 0);
    game.advance(0.6);  // the box has gone
    game.drag(GameHarness::worldCenter(detergent), dropPoint(detergent), 16);
    game.advance(5.3);  // the pour, and the bottle's way home
    EXPECT_EQ(countOf(game, GameNotifications::unlockWashMenu), 1);
    EXPECT_TRUE(switchMenu->isEnabled());
    EXPECT_TRUE(shows(laundry->getWasher(), "washing_place/washer_1.png"));
    EXPECT_TRUE(touchableItems<LaundryLayer>(game).empty());

    // The switch starts the wash once; the running sound starts once.
    const double pressed = game.now();
    game.tapNode(button);
    EXPECT_EQ(effectCount(game, "Sounds/wash/wash_machine_button.mp3"), 1);
    EXPECT_EQ(effectCount(game, "Sounds/wash/wash_machine_running.mp3"), 1);
    game.advance(2);
    game.tapNode(button);
    EXPECT_EQ(effectCount(game, "Sounds/wash/wash_machine_button.mp3"), 1);
    EXPECT_EQ(effectCount(game, "Sounds/wash/wash_machine_running.mp3"), 1);
    EXPECT_GT(laundry->getDrum()->getOpacity(), 200);
    // The clean clothes appear only when the 6.5 s wash is over.
    game.advance(pressed + 6.4 - game.now());
    for (TargetRectMoveItem* item : clean) EXPECT_FALSE(item->isVisible());
    game.advance(0.2);
    for (TargetRectMoveItem* item : clean) EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(shows(laundry->getWasher(), "washing_place/washer_2.png"));
    EXPECT_TRUE(touchableItems<LaundryLayer>(game).empty());
    game.advance(1.05);

    // Eight clean clothes into the box, 16 down to 9.
    for (int tag = 16; tag >= 9; --tag) {
        touchable = touchableItems<LaundryLayer>(game);
        ASSERT_EQ(touchable.size(), 1u) << "before clothes " << tag;
        TargetRectMoveItem* item = touchable.front();
        ASSERT_EQ(item->getTag(), tag);
        game.drag(GameHarness::worldCenter(item), dropPoint(item), 16);
        game.advance(0.6);
        EXPECT_EQ(countOf(game, GameNotifications::nextCleanedClothes), 17 - tag);
    }
    EXPECT_EQ(effectCount(game, "Sounds/wash/wash_machine_running.mp3"), 1);
    EXPECT_EQ(countOf(game, GameNotifications::laundryLayerDone), 0);
    game.advance(3.05);
    EXPECT_EQ(countOf(game, GameNotifications::laundryLayerDone), 1);

    // The ironing, in the same scene; its opening takes 2.4 s.
    ASSERT_EQ(game.find<LaundryLayer>(), nullptr);
    IronLayer* ironing = game.find<IronLayer>();
    ASSERT_NE(ironing, nullptr);
    game.advance(2.3 - (game.now() - postedAt(game, GameNotifications::laundryLayerDone)));
    EXPECT_TRUE(touchableItems<IronLayer>(game).empty());
    game.advance(0.2);
    TargetRectMoveItem* iron = ironing->getIron();
    ASSERT_NE(iron, nullptr);
    for (int tag = 8; tag >= 1; --tag) {
        SCOPED_TRACE("clothes " + std::to_string(tag));
        // Only the garment is touchable; the iron waits until it lies on the board.
        touchable = touchableItems<IronLayer>(game);
        ASSERT_EQ(touchable.size(), 1u);
        TargetRectMoveItem* clothes = touchable.front();
        ASSERT_EQ(clothes->getTag(), tag);
        game.drag(GameHarness::worldCenter(clothes), dropPoint(clothes), 16);
        EXPECT_FALSE(iron->getTouchable());
        game.advance(0.6);
        EXPECT_EQ(countOf(game, GameNotifications::beginIronClothes), 9 - tag);
        touchable = touchableItems<IronLayer>(game);
        ASSERT_EQ(touchable.size(), 1u);
        ASSERT_EQ(touchable.front(), iron);

        ironUntilDone(game, iron, clothes);
        EXPECT_EQ(countOf(game, GameNotifications::putIronedClothes), 9 - tag);
        touchable = touchableItems<IronLayer>(game);
        ASSERT_EQ(touchable.size(), 1u);
        ASSERT_EQ(touchable.front(), clothes);
        // From now on only the shelf takes it: dropped on the board again, it comes back to the board.
        ASSERT_EQ(clothes->getTargetRects().size(), 1u);
        const Point onBoard = clothes->getPosition();
        game.drag(GameHarness::worldCenter(clothes),
                  GameHarness::worldCenter(ironing->getIroningBoard()) + Point(0, 40), 12);
        game.advance(0.4);
        EXPECT_EQ(countOf(game, GameNotifications::nextIronClothes), 8 - tag);
        EXPECT_TRUE(clothes->getPosition().fuzzyEquals(onBoard, 1));
        ASSERT_TRUE(clothes->getTouchable());
        game.drag(GameHarness::worldCenter(clothes), dropPoint(clothes), 16);
        game.advance(0.6);
        EXPECT_EQ(countOf(game, GameNotifications::nextIronClothes), 9 - tag);
        EXPECT_TRUE(shows(clothes, "iron_clothes/folded_clothes_" + std::to_string(tag) + ".png"));
    }
    EXPECT_TRUE(touchableItems<IronLayer>(game).empty());
    EXPECT_EQ(effectCount(game, "Sounds/bigstars.mp3", game.now() - 1), 0);
    game.advance(3.05);
    EXPECT_EQ(countOf(game, GameNotifications::ironLayerDone), 1);

    // The end of the set fades to the selection, which scrolls in to page 1.
    game.advance(1.1 + 3.1);
    SelectScene* after = game.find<SelectScene>();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getCurrentPage(), 1);

    // Each notification once per step, in order.
    std::vector<std::string> expected(8, GameNotifications::nextDirtyClothes);
    expected.push_back(GameNotifications::unlockWashMenu);
    expected.insert(expected.end(), 8, GameNotifications::nextCleanedClothes);
    expected.push_back(GameNotifications::laundryLayerDone);
    for (int i = 0; i < 8; ++i)
        expected.insert(expected.end(),
                        {GameNotifications::beginIronClothes, GameNotifications::putIronedClothes,
                         GameNotifications::nextIronClothes});
    expected.push_back(GameNotifications::ironLayerDone);
    EXPECT_EQ(laundryNotifications(game), expected);
}

}  // namespace

namespace {

struct Screen {
    const char* name;
    int width, height;
    int platform;
    int resourceType;  // what the launch chooses there
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.name;
}

class LaundryLayoutTest : public testing::TestWithParam<Screen> {
protected:
    // Runs frames until `seconds` after `start`, calling `each` after every frame.
    template <typename Each>
    void runUntil(GameHarness& game, double start, double seconds, Each each) {
        while (game.now() < start + seconds - 1e-6) {
            game.step();
            each();
        }
    }
};

struct Placed {
    const char* what;
    Point design;  // where the standard set puts it
    Point actual;
};

struct Area {
    const char* what;
    Rect design;  // in the activity's design points
    Rect actual;  // full-screen points, as the item tests it
};

// The layout of both laundry activities on screens of both resource sets: every position, offset and
// area is doubled on the HD set, and the areas are shifted by the blank margins; the washer's jump
// heights (100 and 50) and the fractions of the washer's size are the same on both.
TEST_P(LaundryLayoutTest, PositionsAndAreasAreDoubledOnTheHdSetButNotTheJumpHeightsOrFractions) {
    GameHarness::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.platform = GetParam().platform;
    GameHarness game(options);
    ASSERT_EQ(resourceType, GetParam().resourceType);
    const float k = resourceType == 1 ? 2.0f : 1.0f;
    const Point margins(blankArea_width, blankArea_height);

    engine::Director::getInstance()->replaceScene(WashScene::scene());
    for (int frame = 0; frame < 10 && !game.find<LaundryLayer>(); ++frame) game.step();
    LaundryLayer* laundry = game.find<LaundryLayer>();
    ASSERT_NE(laundry, nullptr);
    const double start = game.now();

    std::vector<Placed> placed;
    std::vector<Area> areas;
    // The washer's highest point during each of its two bounces.
    float firstBounce = 0, secondBounce = 0;
    runUntil(game, start, 1.55, [&] {
        engine::Sprite* washer = laundry->getWasher();
        if (!washer) return;
        const double t = game.now() - start;
        if (t > 0.9 && t <= 1.2) firstBounce = std::max(firstBounce, washer->getPositionY());
        if (t > 1.2 && t <= 1.5) secondBounce = std::max(secondBounce, washer->getPositionY());
    });
    const float landedY = 319 * k;
    EXPECT_NEAR(firstBounce - landedY, 100, 1.5f);
    EXPECT_NEAR(secondBounce - landedY, 50, 1.5f);

    runUntil(game, start, 1.9, [] {});
    std::vector<TargetRectMoveItem*> dirty = clothesOf<LaundryLayer>(game, 1, 8);
    ASSERT_EQ(dirty.size(), 8u);
    const Point dirtyTable[8] = {{180, 150}, {320, 150}, {250, 110}, {250, 110},
                                 {250, 150}, {200, 110}, {320, 110}, {250, 110}};
    for (size_t i = 0; i < 8; ++i) {
        placed.push_back({"dirty clothes", dirtyTable[i], dirty[i]->getPosition()});
        areas.push_back({"dirty clothes", Rect(0, 0, 1024, 500), dirty[i]->getMoveRect()});
    }
    placed.push_back({"washer", {856, 319}, laundry->getWasher()->getPosition()});
    placed.push_back({"drum", {745.5f, 309.5f}, laundry->getDrum()->getPosition()});
    placed.push_back({"box", {251.5f, 99}, laundry->getBoxBack()->getPosition()});
    std::vector<TargetRectMoveItem*> clean = clothesOf<LaundryLayer>(game, 9, 16);
    ASSERT_EQ(clean.size(), 8u);
    areas.push_back({"clean clothes", Rect(0, 0, 1024, 500), clean[0]->getMoveRect()});
    TargetRectMoveItem* detergent = nullptr;
    for (TargetRectMoveItem* item : itemsOf<LaundryLayer>(game))
        if (item->getTag() < 1) detergent = item;
    ASSERT_NE(detergent, nullptr);
    placed.push_back({"detergent", {292.5f, 540}, detergent->getPosition()});
    areas.push_back({"detergent", Rect(38, 156, 986, 484), detergent->getMoveRect()});

    // Fractions of the washer's size: the same fractions of a picture twice as large.
    engine::Sprite* washer = laundry->getWasher();
    const engine::Size size = washer->getContentSize();
    EXPECT_EQ(size.width, 500 * k);
    engine::Node* button = laundry->getSwitchMenu()->getChildByTag(LaundryLayer::kSwitchTag);
    EXPECT_TRUE(button->getPosition().fuzzyEquals(Point(0.57f * size.width, 0.82f * size.height), 0.01f));

    // The detergent's hint hops 20 points.
    for (int i = 0; i < 8; ++i) game.post(GameNotifications::nextDirtyClothes);
    const float home = detergent->getPositionY();
    float highest = home;
    runUntil(game, game.now(), 1.3, [&] { highest = std::max(highest, detergent->getPositionY()); });
    EXPECT_NEAR(highest - home, 20 * k, 0.01f);

    game.post(GameNotifications::unlockWashMenu);
    engine::Sprite* handle = nullptr;
    for (engine::Node* child : laundry->getChildren())
        if (child->getZOrder() == 10) handle = dynamic_cast<engine::Sprite*>(child);
    ASSERT_NE(handle, nullptr);
    placed.push_back({"handle", {888, 300}, handle->getPosition()});
    EXPECT_EQ(handle->getScale(), 1.2f);

    // The ironing.
    game.post(GameNotifications::laundryLayerDone);
    IronLayer* ironing = game.find<IronLayer>();
    ASSERT_NE(ironing, nullptr);
    // Word of a garment on the board or ironed before any is handed out finds none and changes nothing.
    game.post(GameNotifications::beginIronClothes);
    game.post(GameNotifications::putIronedClothes);
    runUntil(game, game.now(), 2.5, [] {});
    EXPECT_FALSE(ironing->getIron()->getTouchable());
    placed.push_back({"folded shelf", {683.5f, 180}, ironing->getFoldedShelf()->getPosition()});
    placed.push_back({"ironing board", {538, 444}, ironing->getIroningBoard()->getPosition()});
    placed.push_back({"iron", {800, 444}, ironing->getIron()->getPosition()});
    areas.push_back({"iron", Rect(0, 213, 1024, 488), ironing->getIron()->getMoveRect()});
    std::vector<TargetRectMoveItem*> basket = clothesOf<IronLayer>(game, 1, 8);
    ASSERT_EQ(basket.size(), 8u);
    for (TargetRectMoveItem* item : basket) {
        placed.push_back({"clothes in the basket", {304.5f, 195.5f}, item->getPosition()});
        areas.push_back({"clothes to iron", Rect(0, 0, 1024, 645), item->getMoveRect()});
    }

    for (const Placed& p : placed) {
        SCOPED_TRACE(p.what);
        EXPECT_TRUE(p.actual.fuzzyEquals(p.design * k, 0.01f)) << p.actual.x << ", " << p.actual.y;
    }
    for (const Area& a : areas) {
        SCOPED_TRACE(a.what);
        EXPECT_TRUE(a.actual.origin.fuzzyEquals(a.design.origin * k + margins, 0.01f))
            << a.actual.origin.x << ", " << a.actual.origin.y;
        EXPECT_FLOAT_EQ(a.actual.size.width, a.design.size.width * k);
        EXPECT_FLOAT_EQ(a.actual.size.height, a.design.size.height * k);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LaundryLayoutTest,
    testing::Values(Screen{"standard_4_3", 1024, 768, engine::Application::kPlatformLinux, 0},
                    Screen{"wide_16_10", 1280, 800, engine::Application::kPlatformLinux, 0},
                    Screen{"tablet_hd", 2048, 1536, engine::Application::kPlatformIPad, 1},
                    Screen{"desktop_16_9_hd", 1920, 1080, engine::Application::kPlatformLinux, 1}),
    [](const testing::TestParamInfo<Screen>& screen) { return std::string(screen.param.name); });

}  // namespace
