/*
 * Plays the selection scene inside a simulated game and checks what swipes, taps and the Back key
 * lead to: the page shown, the scroll offset, the sounds and the next scene. The shared steps
 * bring the scene on, usually waiting 3.1 s so that its opening scroll is over and it takes
 * touches. Input sent sooner would find no listener. After a gesture the clock is moved on by
 * hand, since page flips and scene changes take time to finish.
 */
#include <gtest/gtest.h>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ScrollView.h"
#include "scenes/MainScene.h"
#include "scenes/PageIndictor.h"
#include "scenes/SelectScene.h"
#include "scenes/WashScene.h"
#include "shell/ScreenValues.h"
#include "tests/e2e/SceneSteps.h"

using namespace engine;
using namespace scenesteps;

namespace {
const char* const kStars = "Sounds/bigstars.mp3";
}

TEST(Selection, ASwipeFlipsOnePageClampedAtBothEndsAndFiftyPointsIsATap) {
    struct Case {
        int startPage;
        float dx;
        int page;
        bool picked;
    };
    // The last four rows pin the border between tap and swipe: 50 points either way still picks
    // the page, 51 flips it. The rows with page 4 and dx -200, or page 1 and dx 200, push past an
    // end and stay where they are.
    const Case cases[] = {
        {1, -200, 2, false}, {2, 200, 1, false}, {3, -300, 4, false}, {4, -200, 4, false},
        {1, 200, 1, false},  {1, -50, 1, true},  {1, 50, 1, true},    {1, -51, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from page " << c.startPage << " dx " << c.dx);
        GameHarness game;
        SelectScene* select = settledSelection(game, c.startPage);
        ASSERT_NE(select, nullptr);
        ASSERT_EQ(select->getCurrentPage(), c.startPage);
        const double before = game.now();
        game.drag(Point(500, 300), Point(500 + c.dx, 300), 5);
        game.advance(0.3);
        EXPECT_EQ(select->getCurrentPage(), c.page);
        // Pages lie 1024 points apart to the left, so page 1 rests at 0 and page 4 at -3072.
        EXPECT_FLOAT_EQ(select->getScroller()->getContentOffset().x,
                        -1024.0f * static_cast<float>(c.page - 1));
        EXPECT_EQ(count(game.effects(before), kStars), c.picked ? 1 : 0);
        EXPECT_EQ(select->isChoosing(), c.picked);
    }
}

TEST(Selection, PageFourTakesTouchesAfterOneSecond) {
    GameHarness game;
    show(game, SelectScene::createScene(4));
    SelectScene* select = game.find<SelectScene>();
    // The two checks, 0.1 s apart, close in on the one-second wait from both sides. Page 4 has no
    // pages to scroll past, hence no page-turn sound.
    game.advance(0.95);
    EXPECT_FALSE(select->isTouchRegistered());
    game.advance(0.1);
    EXPECT_TRUE(select->isTouchRegistered());
    EXPECT_EQ(select->getCurrentPage(), 4);
    EXPECT_EQ(count(game.effects(), "Sounds/ui/toolspageturn.mp3"), 0);
}

TEST(Selection, ASecondTapWhileChoosingShowsTheStarsAgainButChangesTheSceneOnce) {
    GameHarness game;
    SelectScene* select = settledSelection(game, 4);
    game.tap(Point(400, 300));
    game.advance(0.5);
    game.drag(Point(400, 300), Point(100, 300), 3);  // while choosing a swipe is a tap too
    EXPECT_EQ(count(game.effects(), kStars), 2);
    EXPECT_EQ(game.findAll<ParticleSystem>().size(), 2u);
    // The back button is ignored while choosing.
    game.tapNode(item(select->getMenu(), BaseScene::kTagBack));
    EXPECT_FALSE(game.inTransition());
    // This goes past one second after the first tap, when the laundry opens. The further second
    // below outlasts a change that the second tap might have started; the same pointer then shows
    // that none came.
    game.advance(0.6);
    WashScene* wash = game.find<WashScene>();
    ASSERT_NE(wash, nullptr);
    game.advance(1.0);
    EXPECT_EQ(game.find<WashScene>(), wash);
}

TEST(Selection, BackFadesHomeWithoutAQuestion) {
    GameHarness game;
    settledSelection(game, 2);
    game.pressBack();
    game.step();
    EXPECT_TRUE(game.inTransition());
    EXPECT_EQ(game.find<Dialog>(), nullptr);
    game.advance(kFade);
    EXPECT_NE(game.find<MainScene>(), nullptr);
}

TEST(Selection, OnAScreenTwiceAsWideAsHighPageFourOpensTheLaundry) {
    GameHarness::Options wide;
    wide.width = 1536;
    wide.height = 768;
    GameHarness game(wide);
    ASSERT_FLOAT_EQ(screenSize.width, 1536);
    SelectScene* select = settledSelection(game, 4);
    // Pages keep their width of 1024 on a stage 1536 wide: page 4 is at -3072, not at -4608.
    EXPECT_FLOAT_EQ(select->getScroller()->getContentOffset().x, -3 * 1024.0f);
    EXPECT_EQ(select->getCurrentPage(), 4);
    game.tap(Point(768, 384));
    game.advance(1.05);
    EXPECT_NE(game.find<WashScene>(), nullptr);
}
