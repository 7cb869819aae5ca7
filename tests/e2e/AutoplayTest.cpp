// The autoplay bot on the whole game, headless, from the launch: it plays through touch events only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "autoplay/AutoplayBot.h"
#include "autoplay/ScreenSurvey.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "handlers/ScribbleHandler.h"
#include "kit/TargetRectMoveItem.h"
#include "scenes/BaseScene.h"
#include "scenes/CleanScene.h"
#include "scenes/Dialog.h"
#include "scenes/MarketScene.h"
#include "scenes/SelectScene.h"
#include "shell/GameNotifications.h"
#include "shell/ScreenValues.h"
#include "shell/SoundUtil.h"
#include "support/GameHarness.h"

using autoplay::AutoplayBot;
using autoplay::ScreenSurvey;

namespace {

// Far more than a child needs for the cleaning set; the bot takes about half a minute.
constexpr double kCleaningBound = 120;
// The laundry set's waits alone (openings, the pour, the wash, the finishes) take over 30 s; the bot
// takes about a minute and a half.
constexpr double kLaundryBound = 240;
// The market set: about 4 s before the shop opens, up to fifteen goods to the car, the fridge's five and
// the 2 s before the end; the bot takes about half a minute.
constexpr double kMarketBound = 120;
// The kitchen set's own waits (trays, rinses, carrying, three finishes) take about a minute; the bot about
// two on a 4:3 screen.
constexpr double kKitchenBound = 360;

// Runs frames, the bot after each, until it is done, stuck or `limit` seconds have passed; `each` (when
// given) runs after every frame too.
template <typename Each>
void play(GameHarness& game, AutoplayBot& bot, double limit, Each each) {
    while (!bot.isDone() && !bot.isStuck() && game.now() < limit) {
        game.step();
        bot.afterFrame(ScreenSurvey::take(), game.now());
        each();
    }
}

}  // namespace

TEST(AutoplayTest, PlaysTheCleaningSetFromTheLaunchBackToTheSelection) {
    GameHarness game;
    AutoplayBot bot({1, AutoplayBot::pageOfSet("cleaning")});
    bool sawCleaning = false;
    bool sawDialog = false;
    play(game, bot, kCleaningBound * 2, [&] {
        sawCleaning = sawCleaning || game.find<CleanScene>();
        sawDialog = sawDialog || game.find<Dialog>();
    });

    ASSERT_TRUE(bot.isDone()) << bot.report();
    EXPECT_TRUE(sawCleaning);
    EXPECT_EQ(bot.setsFinished(), 1);
    EXPECT_LT(game.now(), kCleaningBound);
    SelectScene* select = game.find<SelectScene>();
    ASSERT_NE(select, nullptr);
    EXPECT_FALSE(game.inTransition());
    EXPECT_EQ(select->getCurrentPage(), 4);  // the next set's page: laundry

    // The set's notifications, in order, each once (the towel tells the hint hand at every grab).
    const std::set<std::string> ofTheSet = {
        GameNotifications::bedroomPickCount,       GameNotifications::mopActionDone,
        GameNotifications::bedroomLayerDone,       GameNotifications::kitchenDismissHand,
        GameNotifications::kitchenTowelActionDone, GameNotifications::kitchenLayerDone};
    std::vector<std::string> seen;
    for (const GameHarness::Posted& posted : game.notifications()) {
        if (!ofTheSet.count(posted.name)) continue;
        if (posted.name == GameNotifications::kitchenDismissHand && !seen.empty() &&
            seen.back() == posted.name)
            continue;
        seen.push_back(posted.name);
    }
    const std::vector<std::string> expected = {
        GameNotifications::bedroomPickCount,   GameNotifications::bedroomPickCount,
        GameNotifications::bedroomPickCount,   GameNotifications::bedroomPickCount,
        GameNotifications::mopActionDone,      GameNotifications::bedroomLayerDone,
        GameNotifications::kitchenDismissHand, GameNotifications::kitchenTowelActionDone,
        GameNotifications::kitchenLayerDone};
    EXPECT_EQ(seen, expected);
    // Never the top row: no back or home question came up, the sound stayed on.
    EXPECT_FALSE(sawDialog);
    EXPECT_TRUE(SoundUtil::getInstance()->isSoundOn());
}

TEST(AutoplayTest, AnItemThatCannotReachItsTargetLeavesTheBotStuckWithAReport) {
    GameHarness game;
    AutoplayBot bot({1, AutoplayBot::pageOfSet("cleaning"), 20});
    // Once the paper balls lie on the floor, one of them may move only inside a small square far from
    // the bin: nothing the bot does can bring it there.
    TargetRectMoveItem* penned = nullptr;
    play(game, bot, 200, [&] {
        if (penned) return;
        for (TargetRectMoveItem* item : game.findAll<TargetRectMoveItem>()) {
            if (item->getTouchable() && item->getNumberOfRunningActions() == 0) {
                const engine::Point at = item->getPosition();
                item->setMoveRect(engine::Rect(at.x - 30, at.y - 30, 60, 60));
                penned = item;
                break;
            }
        }
    });
    ASSERT_TRUE(bot.isStuck());
    EXPECT_FALSE(bot.isDone());
    EXPECT_LT(game.now(), 100);
    const std::string& report = bot.report();
    EXPECT_NE(report.find("CleanScene/BedroomLayer"), std::string::npos) << report;
    EXPECT_NE(report.find("touchable TargetRectMoveItem at"), std::string::npos) << report;
    EXPECT_NE(report.find("drags"), std::string::npos) << report;
}

// Kinds of tool the coming activities bring, tried on the cleaning set's own items: goods that lie
// hidden until touched, tools that fly back after each stroke. The bot must finish all the same.
struct ToolVariant {
    const char* name;
    void (*change)(TargetRectMoveItem* item);
};

void PrintTo(const ToolVariant& v, std::ostream* os) {
    *os << v.name;
}

class AutoplayToolTest : public testing::TestWithParam<ToolVariant> {};

TEST_P(AutoplayToolTest, TheBotFinishesTheCleaningSetWith) {
    GameHarness game;
    AutoplayBot bot({1, AutoplayBot::pageOfSet("cleaning")});
    play(game, bot, kCleaningBound, [&] {
        if (!game.find<CleanScene>()) return;
        for (TargetRectMoveItem* item : game.findAll<TargetRectMoveItem>()) GetParam().change(item);
    });
    EXPECT_TRUE(bot.isDone()) << bot.report();
}

INSTANTIATE_TEST_SUITE_P(
    Tools, AutoplayToolTest,
    testing::Values(
        // Every touchable item hidden under its shown parent, as the market's goods lie at rest.
        ToolVariant{"HiddenItems",
                    [](TargetRectMoveItem* item) {
                        if (item->getTouchable()) item->setVisible(false);
                    }},
        // The mop and the towel fly back when let go, as the sponges and the iron do: whether a tool
        // rubs is its handler's word, not its touch-end type's.
        ToolVariant{"RubbingToolsThatFlyBack",
                    [](TargetRectMoveItem* item) {
                        if (!dynamic_cast<ScribbleHandler*>(item->getTargetDelegate()) ||
                            item->getTouchEndHandleType() == 2 || item->getNumberOfRunningActions() != 0)
                            return;
                        item->setStartLocation(item->getPosition());  // where it first lies
                        item->setTouchEndHandleType(2);
                    }}),
    [](const testing::TestParamInfo<ToolVariant>& v) { return std::string(v.param.name); });

TEST(AutoplayTest, AnItemFurtherOutsideItsMoveAreaThanAFingerMoveIsNotJumpedIn) {
    GameHarness game;
    AutoplayBot bot({1, AutoplayBot::pageOfSet("cleaning"), 20});
    // A paper ball at rest may move only in a small area around the bin, far from where it lies: a finger
    // moving it cannot bring it in, so the bot must not reach the bin either.
    TargetRectMoveItem* penned = nullptr;
    play(game, bot, 200, [&] {
        if (penned) return;
        for (TargetRectMoveItem* item : game.findAll<TargetRectMoveItem>()) {
            if (!item->getTouchable() || item->getNumberOfRunningActions() != 0 ||
                item->getTargetRects().empty())
                continue;
            const engine::Rect& bin = item->getTargetRects().front();
            const engine::Rect area(bin.getMinX() - 10, bin.getMinY() - 10, bin.size.width + 20,
                                    bin.size.height + 20);
            const engine::Point at = GameHarness::worldCenter(item);
            const float dx = std::max({area.getMinX() - at.x, at.x - area.getMaxX(), 0.0f});
            const float dy = std::max({area.getMinY() - at.y, at.y - area.getMaxY(), 0.0f});
            if (std::hypot(dx, dy) < 3 * AutoplayBot::kMaxFingerStep) continue;
            item->setMoveRect(area);
            penned = item;
            break;
        }
    });
    ASSERT_NE(penned, nullptr);
    ASSERT_TRUE(bot.isStuck());
    EXPECT_FALSE(bot.isDone());
    EXPECT_NE(bot.report().find("CleanScene/BedroomLayer"), std::string::npos) << bot.report();
}

TEST(AutoplayTest, ScenesChangingWithNoActivityGettingAnywhereEndInStuck) {
    GameHarness game;
    AutoplayBot bot({1, AutoplayBot::pageOfSet("cleaning")});
    // A back button as big as the screen takes every tap meant for the selection back to the home screen.
    play(game, bot, 300, [&] {
        for (BaseScene* scene : game.findAll<BaseScene>()) {
            engine::Menu* menu = scene->getMenu();
            engine::Node* back = menu ? menu->getChildByTag(BaseScene::kTagBack) : nullptr;
            if (back) back->setScale(60);
        }
    });
    ASSERT_TRUE(bot.isStuck());
    EXPECT_LT(game.now(), 100);
    EXPECT_NE(bot.report().find("no activity got anywhere"), std::string::npos) << bot.report();
}

// The bot tells items apart by where they live. An item that went and a new one the allocator puts in its
// place must not share what the bot noted of the first: the new one, still moving, is left to settle
// like any item seen for the first time. (The dining table's plates and towel were taken at once on
// most runs and left to settle on others, as the allocator placed them: two headless runs of the same
// play could differ.)
TEST(AutoplayTest, ANewItemWhereOneWentIsLeftToSettleAsANewOne) {
    GameHarness game;
    // The bot says each drag it starts in a debug line.
    int drags = 0;
    const engine::LogLevel level = engine::Log::minimumLevel();
    engine::Log::setMinimumLevel(engine::LogLevel::Debug);
    engine::Log::setListener([&](engine::LogLevel, const std::string& line) {
        if (line.find("autoplay: drag") != std::string::npos) ++drags;
    });
    AutoplayBot bot({1, 0});
    engine::Layer* activity = engine::Layer::create();
    game.runningScene()->addChild(activity, 100);
    auto movingItem = [&] {
        TargetRectMoveItem* item = TargetRectMoveItem::create("");
        item->setContentSize(engine::Size(120, 120));
        item->setPosition(engine::Point(500, 380));
        item->setMoveRect(engine::Rect(0, 0, 1024, 768));
        item->addTargetRect(engine::Rect(100, 100, 50, 50));
        item->setTouchable(true);
        item->runAction(engine::MoveBy::create(100, engine::Point(1, 0)));
        activity->addChild(item);
        return item;
    };
    ScreenSurvey survey;
    survey.screen = ScreenSurvey::Screen::Chore;
    survey.activity = activity;

    survey.items = {movingItem()};
    bot.afterFrame(survey, 0);
    game.step();
    survey.items.front()->removeFromParentAndCleanup(true);
    game.step();

    // Seen for the first time at 3 s: not taken while it moves until the settling wait is over.
    survey.items = {movingItem()};
    double firstDrag = -1;
    for (double now = 3; now < 6 && firstDrag < 0; now += 1.0 / 60) {
        bot.afterFrame(survey, now);
        game.step();
        if (drags > 0) firstDrag = now;
    }
    engine::Log::setListener(nullptr);
    engine::Log::setMinimumLevel(level);
    EXPECT_GT(firstDrag, 4.9);
}

namespace {

struct Screen {
    const char* name;
    int width, height;
    int platform;
    int resourceType;  // what the launch must choose there
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.name;
}

class AutoplayScreenTest : public testing::TestWithParam<Screen> {};

}  // namespace

// A child can finish the set on any screen: wide and narrow margins, and the HD set with every design
// coordinate doubled.
TEST_P(AutoplayScreenTest, TheBotFinishesTheCleaningSet) {
    GameHarness::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.platform = GetParam().platform;
    GameHarness game(options);
    ASSERT_EQ(resourceType, GetParam().resourceType);
    AutoplayBot bot({1, AutoplayBot::pageOfSet("cleaning")});
    play(game, bot, kCleaningBound, [] {});
    EXPECT_TRUE(bot.isDone()) << bot.report();
    EXPECT_EQ(bot.setsFinished(), 1);
}

// The laundry set too: the switch is a menu item, the iron a tool rubbed over the garment on the board.
TEST_P(AutoplayScreenTest, TheBotFinishesTheLaundrySet) {
    GameHarness::Options options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.platform = GetParam().platform;
    GameHarness game(options);
    ASSERT_EQ(resourceType, GetParam().resourceType);
    AutoplayBot bot({1, AutoplayBot::pageOfSet("laundry")});
    play(game, bot, kLaundryBound, [] {});
    EXPECT_TRUE(bot.isDone()) << bot.report();
    EXPECT_EQ(bot.setsFinished(), 1);
    int ironLayerDone = 0;
    for (const GameHarness::Posted& posted : game.notifications())
        ironLayerDone += posted.name == GameNotifications::ironLayerDone;
    EXPECT_EQ(ironLayerDone, 1);
}

// The market set on one screen: the goods on the desk are hidden items that show only while dragged, and
// only those on the shopping card have a target (the car); the fridge brings one good at a time.
void botFinishesTheMarketSet(const Screen& screen) {
    GameHarness::Options options;
    options.width = screen.width;
    options.height = screen.height;
    options.platform = screen.platform;
    GameHarness game(options);
    ASSERT_EQ(resourceType, screen.resourceType);
    AutoplayBot bot({1, AutoplayBot::pageOfSet("market")});
    play(game, bot, kMarketBound, [] {});
    EXPECT_TRUE(bot.isDone()) << bot.report();
    EXPECT_EQ(bot.setsFinished(), 1);
    int buyFinish = 0;
    int showNextItem = 0;
    for (const GameHarness::Posted& posted : game.notifications()) {
        buyFinish += posted.name == GameNotifications::buyFinish;
        showNextItem += posted.name == GameNotifications::showNextItem;
    }
    EXPECT_EQ(buyFinish, 1);
    EXPECT_EQ(showNextItem, 5);
    game.advance(3.1);  // the selection scrolls to its page
    const SelectScene* select = game.find<SelectScene>();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->getCurrentPage(), MarketScene::kNextPage);
}

TEST_P(AutoplayScreenTest, TheBotFinishesTheMarketSet) {
    botFinishesTheMarketSet(GetParam());
}

// The screen shapes of the move-area table (phones from 16:9 to 20:9, square, portrait, iPad HD), where
// every item's move area and target are checked.
const Screen kMoveAreaShapes[] = {
    Screen{"4_3", 1024, 768, engine::Application::kPlatformAndroid, 0},
    Screen{"16_9", 1920, 1080, engine::Application::kPlatformAndroid, 0},
    Screen{"18_9", 2160, 1080, engine::Application::kPlatformAndroid, 0},
    Screen{"19_5_9", 2340, 1080, engine::Application::kPlatformAndroid, 0},
    Screen{"20_9", 2400, 1080, engine::Application::kPlatformAndroid, 0},
    Screen{"1_1", 1080, 1080, engine::Application::kPlatformAndroid, 0},
    Screen{"3_4_portrait", 1536, 2048, engine::Application::kPlatformAndroid, 0},
    Screen{"ipad_hd", 2048, 1536, engine::Application::kPlatformIPad, 1},
};

// The market set on them too.
class AutoplayMarketShapeTest : public testing::TestWithParam<Screen> {};

TEST_P(AutoplayMarketShapeTest, TheBotFinishesTheMarketSet) {
    botFinishesTheMarketSet(GetParam());
}

INSTANTIATE_TEST_SUITE_P(MoveAreaShapes, AutoplayMarketShapeTest, testing::ValuesIn(kMoveAreaShapes),
                         [](const testing::TestParamInfo<Screen>& screen) {
                             return std::string(screen.param.name);
                         });

// The kitchen set: foods and plates dropped, the towel and three sponges rubbed, dishes dragged into a
// sink whose rectangle follows the screen's width (on wide screens a dish arrives already inside it).
void botFinishesTheKitchenSet(const Screen& screen) {
    GameHarness::Options options;
    options.width = screen.width;
    options.height = screen.height;
    options.platform = screen.platform;
    GameHarness game(options);
    ASSERT_EQ(resourceType, screen.resourceType);
    AutoplayBot bot({1, AutoplayBot::pageOfSet("kitchen")});
    play(game, bot, kKitchenBound, [] {});
    EXPECT_TRUE(bot.isDone()) << bot.report();
    EXPECT_EQ(bot.setsFinished(), 1);
    int putDishLayerFinish = 0;
    for (const GameHarness::Posted& posted : game.notifications())
        putDishLayerFinish += posted.name == GameNotifications::putDishLayerFinish;
    EXPECT_EQ(putDishLayerFinish, 1);
}

TEST_P(AutoplayScreenTest, TheBotFinishesTheKitchenSet) {
    botFinishesTheKitchenSet(GetParam());
}

// And on the screen shapes of the move-area table, where the kitchen's move areas and targets are checked.
class AutoplayKitchenShapeTest : public testing::TestWithParam<Screen> {};

TEST_P(AutoplayKitchenShapeTest, TheBotFinishesTheKitchenSet) {
    botFinishesTheKitchenSet(GetParam());
}

INSTANTIATE_TEST_SUITE_P(MoveAreaShapes, AutoplayKitchenShapeTest, testing::ValuesIn(kMoveAreaShapes),
                         [](const testing::TestParamInfo<Screen>& screen) {
                             return std::string(screen.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(
    Screens, AutoplayScreenTest,
    testing::Values(Screen{"desktop_16_9_hd", 1920, 1080, engine::Application::kPlatformLinux, 1},
                    Screen{"desktop_20_9_hd", 2400, 1080, engine::Application::kPlatformLinux, 1},
                    Screen{"desktop_16_10", 1280, 800, engine::Application::kPlatformLinux, 0},
                    Screen{"phone_20_9", 2400, 1080, engine::Application::kPlatformAndroid, 0},
                    Screen{"small_800x480", 800, 480, engine::Application::kPlatformAndroid, 0},
                    Screen{"square", 1024, 1024, engine::Application::kPlatformLinux, 0},
                    Screen{"tablet_hd", 2048, 1536, engine::Application::kPlatformIPad, 1},
                    Screen{"desktop_4_3", 1024, 768, engine::Application::kPlatformLinux, 0},
                    Screen{"phone_19_5_9", 2340, 1080, engine::Application::kPlatformAndroid, 0},
                    Screen{"portrait_3_4", 768, 1024, engine::Application::kPlatformAndroid, 0}),
    [](const testing::TestParamInfo<Screen>& screen) { return std::string(screen.param.name); });
