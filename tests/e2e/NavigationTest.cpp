#include <gtest/gtest.h>

#include "engine/scene/Menu.h"
#include "scenes/MainScene.h"
#include "scenes/MarketScene.h"
#include "scenes/PageIndictor.h"
#include "scenes/SelectScene.h"
#include "shell/SoundUtil.h"
#include "tests/e2e/SceneSteps.h"

using namespace engine;
using namespace scenesteps;

namespace {

const char* const kPageTurn = "Sounds/ui/toolspageturn.mp3";
const char* const kStars = "Sounds/bigstars.mp3";

double firstTime(const std::vector<GameHarness::Sound>& sounds, const std::string& path) {
    for (const auto& sound : sounds)
        if (sound.path == path) return sound.time;
    return -1;
}

}  // namespace

TEST(Navigation, PlayLeadsThroughTheScrollingSelectionToTheMarket) {
    GameHarness game;
    MainScene* home = game.find<MainScene>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(game.music(), std::vector<std::string>{"Sounds/bgm/main.mp3"});

    game.tapNode(item(home->getMenu(), MainScene::kTagPlay));
    EXPECT_EQ(count(game.effects(), "Sounds/ui/button_play.mp3"), 1);
    EXPECT_TRUE(game.inTransition());
    game.advance(kFade);
    SelectScene* select = game.find<SelectScene>();
    ASSERT_NE(select, nullptr);
    EXPECT_FALSE(game.inTransition());

    // The selection starts on page 4 when it enters the stage (it asks for its tune then).
    const double entered = firstTime(game.sounds(), "Sounds/bgm/upbeat-feeling.mp3");
    ASSERT_GE(entered, 0);
    game.advance(entered + 2.5 - game.now());
    EXPECT_FALSE(select->isTouchRegistered());
    game.tap(Point(500, 400));  // too early: nobody listens yet
    EXPECT_EQ(count(game.effects(), kStars), 0);
    game.advance(entered + 3.05 - game.now());
    EXPECT_TRUE(select->isTouchRegistered());
    EXPECT_EQ(select->getCurrentPage(), 1);
    EXPECT_EQ(select->getIndicator()->getCurPage(), 1);

    // One page-turn sound per page on the way (3, 2, 1), all during the 2 s scroll after the 1 s wait.
    std::vector<double> turns;
    for (const auto& sound : game.sounds())
        if (sound.path == kPageTurn) turns.push_back(sound.time - entered);
    ASSERT_EQ(turns.size(), 3u);
    for (double t : turns) {
        EXPECT_GT(t, 1.0);
        EXPECT_LE(t, 3.0 + 1e-6);
    }

    game.tap(Point(500, 400));
    EXPECT_EQ(count(game.effects(), kStars), 1);
    EXPECT_TRUE(select->isChoosing());
    game.advance(1.0);
    EXPECT_FALSE(game.inTransition());  // a chore set opens without a fade
    ASSERT_NE(game.find<MarketScene>(), nullptr);
    EXPECT_EQ(game.audio().musicPath(), SoundUtil::kChoreTunes[static_cast<size_t>(bgmIndex[0])]);
}
