/*
 * Drives the home screen, and the selection reached from it, by taps, swipes and the Back key. It
 * checks the quit question, the one-second guard on more games, the swipes that move two small
 * buttons, and the music on coming home. CountingHost counts the calls that leave the game, while
 * sounds come from the harness records, which a time taken before an action can limit to what
 * followed it. A host is declared before its harness, so it is in place from launch and outlives
 * the game.
 */
#include <gtest/gtest.h>

#include "engine/scene/Menu.h"
#include "scenes/MainScene.h"
#include "scenes/SelectScene.h"
#include "shell/HostServices.h"
#include "shell/ScreenValues.h"
#include "shell/SoundUtil.h"
#include "tests/e2e/SceneSteps.h"

using namespace engine;
using namespace scenesteps;

namespace {

// Installs itself as the host services and puts null back when it goes, so one test's counts
// cannot reach the next. Two of these must not overlap, because the first to go would also remove
// the other.
class CountingHost : public HostServices {
public:
    CountingHost() { install(this); }
    ~CountingHost() override { install(nullptr); }
    void showMoreGame() override { ++moreGames; }
    void newsBlast() override { ++newsBlasts; }
    void endAnalytics() override { ++analyticsEnded; }
    int moreGames = 0, newsBlasts = 0, analyticsEnded = 0;
};

}  // namespace

TEST(HomeScene, TheQuitQuestionAndItsAnswers) {
    CountingHost host;
    {
        GameHarness game;
        MainScene* home = game.find<MainScene>();
        game.pressBack();
        EXPECT_TRUE(home->isQuitDialogOpen());
        game.pressBack();  // one question at a time
        EXPECT_EQ(game.findAll<Dialog>().size(), 1u);
        answer(game, false);
        EXPECT_EQ(game.find<Dialog>(), nullptr);
        EXPECT_FALSE(home->isQuitDialogOpen());
        EXPECT_FALSE(game.hasEnded());
        // No answered question is left behind: Back asks again, and yes quits.
        game.pressBack();
        EXPECT_NE(game.find<Dialog>(), nullptr);
        answer(game, true);
        // The count runs over the whole test, so 1 also shows that the earlier no did not end the
        // analytics.
        EXPECT_EQ(host.analyticsEnded, 1);
        EXPECT_TRUE(game.hasEnded());
    }
}

TEST(HomeScene, MoreGamesOpensTheHostPageOncePerSecond) {
    CountingHost host;
    GameHarness game;
    MenuItem* more = item(game.find<MainScene>()->getMenu(), MainScene::kTagMoreGames);
    game.tapNode(more);
    game.advance(0.5);
    game.tapNode(more);
    EXPECT_EQ(host.moreGames, 1);
    EXPECT_EQ(count(game.effects(), "Sounds/ui/button_common1.mp3"), 1);
    // The next tap comes about 1.1 s after the first but only 0.6 s after the ignored one, so it
    // opens the page only if an ignored tap does not start the guard again.
    game.advance(0.6);
    game.tapNode(more);
    EXPECT_EQ(host.moreGames, 2);
}

TEST(HomeScene, TheFrameMoreGamesButtonHasTheSameGuard) {
    CountingHost host;
    GameHarness game;
    SelectScene* select = settledSelection(game, 4);
    MenuItem* more = item(select->getMenu(), BaseScene::kTagMoreGames);
    game.tapNode(more);
    EXPECT_FALSE(select->isMoreGamesEnabled());
    game.tap(Point(400, 300));  // a page tap inside the guard picks nothing
    EXPECT_FALSE(select->isChoosing());
    game.tapNode(more);
    EXPECT_EQ(host.moreGames, 1);
    game.advance(1.0);
    EXPECT_TRUE(select->isMoreGamesEnabled());
    game.tapNode(more);
    EXPECT_EQ(host.moreGames, 2);
}

TEST(HomeScene, SwipesAcrossTheScreenMoveTheSmallButtons) {
    struct Case {
        const char* name;
        float dx, dy;  // fractions of the screen
        bool moves;
        Point sound, more;  // design places when they move
    };
    // A swipe counts when it runs along one axis: 1% of drift across it still passes, 3% does not.
    // World y grows upwards, so a positive dy is the upward swipe.
    const Case cases[] = {
        {"right", 0.8f, 0.01f, true, {900, 621}, {900, 119}},
        {"right with 3% drift", 0.8f, 0.03f, false, {}, {}},
        {"left", -0.8f, 0.01f, true, {124, 621}, {124, 119}},
        {"up", 0.005f, 0.8f, true, {238, 649}, {784, 649}},
        {"down", 0.005f, -0.8f, true, {238, 119}, {784, 119}},
        {"diagonal", 0.5f, 0.5f, false, {}, {}},
    };
    // A fresh game for each case puts both buttons back at their starting places.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        MainScene* home = game.find<MainScene>();
        Node* sound = item(home->getMenu(), MainScene::kTagSound);
        Node* more = item(home->getMenu(), MainScene::kTagMoreGames);
        const Point soundBefore = sound->getPosition(), moreBefore = more->getPosition();
        // Start away from every button, so the scene's own handler claims the touch.
        const Point from(c.dx < 0 ? screenSize.width * 0.9f : screenSize.width * 0.05f,
                         c.dy < 0 ? screenSize.height * 0.95f : screenSize.height * 0.1f);
        // With these starts both ends stay on the screen: left runs from 0.9 to 0.1 of the width,
        // down from 0.95 to 0.15 of the height.
        const Point to(from.x + c.dx * screenSize.width, from.y + c.dy * screenSize.height);
        const double before = game.now();
        game.drag(from, to, 6);
        game.advance(0.3);
        if (c.moves) {
            const Point s = proportionalPosition(c.sound.x, c.sound.y);
            const Point m = proportionalPosition(c.more.x, c.more.y);
            EXPECT_NEAR(sound->getPositionX(), s.x, 0.01);
            EXPECT_NEAR(sound->getPositionY(), s.y, 0.01);
            EXPECT_NEAR(more->getPositionX(), m.x, 0.01);
            EXPECT_NEAR(more->getPositionY(), m.y, 0.01);
            ASSERT_EQ(game.effects(before).size(), 1u);
            const std::string clip = game.effects(before).front();
            EXPECT_TRUE(clip == SoundUtil::kPositiveClips[0] || clip == SoundUtil::kPositiveClips[1]) << clip;
        } else {
            EXPECT_EQ(sound->getPosition(), soundBefore);
            EXPECT_EQ(more->getPosition(), moreBefore);
            EXPECT_TRUE(game.effects(before).empty());
        }
    }
}

TEST(HomeScene, ReturningHomeAgainPlaysTheMainTuneWithoutAnotherNewsBlast) {
    CountingHost host;
    GameHarness game;
    const int blastsAtLaunch = host.newsBlasts;  // one per process: only if no earlier game showed it
    EXPECT_LE(blastsAtLaunch, 1);
    settledSelection(game, 1);
    // The main tune may already have played at launch, so only music from here on is counted.
    const double back = game.now();
    game.pressBack();
    game.advance(kFade + 0.05);
    ASSERT_NE(game.find<MainScene>(), nullptr);
    EXPECT_EQ(count(game.music(back), "Sounds/bgm/main.mp3"), 1);
    EXPECT_EQ(host.newsBlasts, blastsAtLaunch);
    EXPECT_FALSE(MainScene::isNewsBlastPending());
}
