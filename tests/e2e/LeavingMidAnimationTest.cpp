// Leaving a chore scene while its activity still has something on the way: a chore's closing wait, a
// ball's jump into the bin. The answer the player gave wins, and nothing of the old activity lives on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/BedroomLayer.h"
#include "activities/KitchenLayer.h"
#include "kit/TargetRectMoveItem.h"
#include "scenes/CleanScene.h"
#include "scenes/MainScene.h"
#include "shell/GameNotifications.h"
#include "tests/e2e/SceneSteps.h"

using namespace engine;
using namespace scenesteps;

namespace {

int postedSince(const GameHarness& game, const std::string& name, double since) {
    return static_cast<int>(
        std::count_if(game.notifications().begin(), game.notifications().end(),
                      [&](const GameHarness::Posted& p) { return p.time >= since && p.name == name; }));
}

std::vector<TargetRectMoveItem*> ballsOf(GameHarness& game) {
    std::vector<TargetRectMoveItem*> balls;
    if (BedroomLayer* layer = game.find<BedroomLayer>()) {
        for (Node* child : layer->getChildren())
            if (auto* ball = dynamic_cast<TargetRectMoveItem*>(child)) balls.push_back(ball);
    }
    return balls;
}

}  // namespace

TEST(LeavingMidAnimation, AChoreEndingDuringTheFadeOutDoesNotOverrideTheAnswer) {
    enum class Leave { Home, Back };
    struct Case {
        const char* name;
        int stage;
        const char* choreDone;  // what the activity's tool posts when the dirt is gone
        Leave leave;
        bool home;  // where the player ends: home, or the selection on `page`
        int page;
    };
    const Case cases[] = {
        {"bedroom, home", 1, GameNotifications::mopActionDone, Leave::Home, true, 0},
        {"bedroom, back", 1, GameNotifications::mopActionDone, Leave::Back, false, CleanScene::kPage},
        {"kitchen counter, home", 2, GameNotifications::kitchenTowelActionDone, Leave::Home, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        show(game, CleanScene::scene());
        CleanScene* clean = game.find<CleanScene>();
        ASSERT_NE(clean, nullptr);
        if (c.stage == 2) game.post(GameNotifications::bedroomLayerDone);
        game.advance(0.5);
        ASSERT_EQ(clean->getStage(), c.stage);
        // The star burst; its layer says it is done 3 s later.
        game.post(c.choreDone);
        game.advance(1.5);
        if (c.leave == Leave::Home)
            game.tapNode(item(clean->getMenu(), BaseScene::kTagHome));
        else
            game.pressBack();
        answer(game, true);
        const double confirmed = game.now();
        ASSERT_TRUE(game.inTransition());
        // The closing wait runs out while the old scene fades away.
        game.advance(kFade + 0.5);
        EXPECT_FALSE(game.inTransition());
        EXPECT_EQ(game.find<CleanScene>(), nullptr);
        EXPECT_EQ(game.find<MainScene>() != nullptr, c.home);
        SelectScene* select = game.find<SelectScene>();
        EXPECT_EQ(select != nullptr, !c.home);
        if (select) {
            game.advance(3.1);
            EXPECT_EQ(select->getCurrentPage(), c.page);
        }
        // The scene being left built no next activity.
        EXPECT_EQ(count(game.effects(confirmed), "Sounds/kitchen/hand.mp3"), 0);
    }
}

TEST(LeavingMidAnimation, BackConfirmedDuringABallsJumpLeavesNothingOfTheBedroomAlive) {
    GameHarness game;
    show(game, CleanScene::scene());
    game.advance(3.2);  // the bin is up, the balls lie still
    std::vector<TargetRectMoveItem*> balls = ballsOf(game);
    ASSERT_EQ(balls.size(), 4u);
    BedroomLayer* layer = game.find<BedroomLayer>();
    layer->retain();

    // One finger carries a ball over the bin; Back is pressed; the ball is let go as the question opens.
    TargetRectMoveItem* ball = balls[0];
    const Rect& bin = ball->getTargetRects()[0];
    const Point over(bin.getMidX(), std::max(bin.getMidY(), ball->getMoveRect().getMinY() + 10));
    const Point from = GameHarness::worldCenter(ball);
    game.touchDown(1, from);
    game.step();
    for (int i = 1; i <= 10; ++i) {
        game.touchMove(1, from + (over - from) * (static_cast<float>(i) / 10));
        game.step();
    }
    game.pressBack();
    game.advance(kDialogSettle);
    game.touchUp(1, over);
    game.step();
    ASSERT_FALSE(ball->getTouchable()) << "the ball did not start its jump";
    // Yes, at once: the answer comes after the dialog's close, within the jump's half second.
    std::vector<MenuItem*> buttons = dialogButtons(game);
    ASSERT_EQ(buttons.size(), 2u);
    game.tapNode(buttons[0]);
    game.advance(kDialogSettle);
    ASSERT_TRUE(game.inTransition());
    const double confirmed = game.now();
    game.advance(kFade + 0.2);
    ASSERT_NE(game.find<SelectScene>(), nullptr);
    game.advance(3.0);

    // Only this test still holds the layer (and through it its balls), which has stopped everything;
    // the old scene heard nothing more.
    EXPECT_EQ(layer->getReferenceCount(), 1u);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    for (auto* b : balls) {
        EXPECT_EQ(b->getReferenceCount(), 1u);
        EXPECT_FALSE(b->isRunning());
        EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    }
    EXPECT_EQ(postedSince(game, GameNotifications::bedroomLayerDone, confirmed), 0);
    EXPECT_EQ(postedSince(game, GameNotifications::mopActionDone, confirmed), 0);
    layer->release();
}

TEST(LeavingMidAnimation, RestartingTheSetDuringTheCountersClosingWaitPostsNothingFromTheOldLayer) {
    GameHarness game;
    show(game, CleanScene::scene());
    CleanScene* clean = game.find<CleanScene>();
    game.post(GameNotifications::bedroomLayerDone);
    game.advance(0.5);
    game.post(GameNotifications::kitchenTowelActionDone);
    game.advance(1.0);
    game.pressBack();
    answer(game, true);
    const double confirmed = game.now();
    game.step();
    CleanScene* fresh = game.find<CleanScene>();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, clean);
    game.advance(3.0);
    EXPECT_EQ(postedSince(game, GameNotifications::kitchenLayerDone, confirmed), 0);
    EXPECT_EQ(game.find<CleanScene>(), fresh);
    EXPECT_EQ(fresh->getStage(), 1);
    EXPECT_FALSE(game.inTransition());
}

TEST(LeavingMidAnimation, AnAnswerArrivingAfterTheSetEndedStillLeavesOneSettledScene) {
    struct Case {
        const char* name;
        bool home;
    };
    for (const Case& c : {Case{"back: restart", false}, Case{"home", true}}) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        show(game, CleanScene::scene());
        CleanScene* clean = game.find<CleanScene>();
        game.post(GameNotifications::bedroomLayerDone);
        game.advance(0.5);
        game.post(GameNotifications::kitchenTowelActionDone);
        game.advance(2.65);
        if (c.home)
            game.tapNode(item(clean->getMenu(), BaseScene::kTagHome));
        else
            game.pressBack();
        game.advance(0.2);
        std::vector<MenuItem*> buttons = dialogButtons(game);
        ASSERT_EQ(buttons.size(), 2u);
        game.tapNode(buttons[0]);  // the set ends while the dialog closes
        const double tapped = game.now();
        game.advance(kFade + kFade + 3.5);
        ASSERT_EQ(postedSince(game, GameNotifications::kitchenLayerDone, tapped), 1);
        EXPECT_FALSE(game.inTransition());
        EXPECT_EQ(game.find<Dialog>(), nullptr);
        const int scenes = (game.find<CleanScene>() != nullptr) + (game.find<SelectScene>() != nullptr) +
                           (game.find<MainScene>() != nullptr);
        EXPECT_EQ(scenes, 1);
        // The answer wins, and the Back key reaches the scene on screen.
        EXPECT_EQ(game.find<MainScene>() != nullptr, c.home);
        game.pressBack();
        game.advance(kDialogSettle);
        EXPECT_EQ(game.findAll<Dialog>().size(), 1u);
    }
}

TEST(LeavingMidAnimation, LeavingWhileAToolIsDraggedSilencesItsScrubbingSound) {
    GameHarness game;
    show(game, CleanScene::scene());
    game.post(GameNotifications::bedroomLayerDone);
    game.advance(0.5);  // the towel has slid in
    KitchenLayer* layer = game.find<KitchenLayer>();
    ASSERT_NE(layer, nullptr);
    TargetRectMoveItem* towel = nullptr;
    for (Node* child : layer->getChildren())
        if (auto* item = dynamic_cast<TargetRectMoveItem*>(child)) towel = item;
    ASSERT_NE(towel, nullptr);
    // One hand rubs the counter; the other presses Back and confirms: the set starts again.
    const Point from = GameHarness::worldCenter(towel);
    game.touchDown(1, from);
    game.step();
    for (int i = 1; i <= 5; ++i) {
        game.touchMove(1, from + Point(-10.0f * static_cast<float>(i), 0));
        game.step();
    }
    const std::string scrubbing = "Sounds/clean/comb_use.mp3";
    auto playing = [&] {
        const std::vector<std::string> paths = game.audio().playingEffectPaths();
        return std::count(paths.begin(), paths.end(), scrubbing);
    };
    ASSERT_EQ(playing(), 1);
    game.pressBack();
    answer(game, true);
    game.step();
    ASSERT_NE(game.find<CleanScene>(), nullptr);
    EXPECT_EQ(game.find<KitchenLayer>(), nullptr);
    EXPECT_EQ(playing(), 0);
    // The finger that held the towel goes up over the new bedroom: nothing happens.
    game.touchUp(1, from);
    game.step();
    EXPECT_EQ(playing(), 0);
}
