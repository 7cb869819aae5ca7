/*
 * Runs the whole game in a GameHarness at chosen screen sizes and checks what a player sees and
 * can press. One test compares button positions with worked-out points and then taps a real pixel,
 * one presses Back throughout a fade between scenes, and one saves pictures of three views at two
 * sizes. Each harness is built after its options are set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/GLView.h"
#include "scenes/CleanScene.h"
#include "scenes/MainScene.h"
#include "scenes/SelectScene.h"
#include "shell/KeypadDispatchCenter.h"
#include "shell/ScreenValues.h"
#include "support/TempDir.h"
#include "tests/e2e/SceneSteps.h"

using namespace engine;
using namespace scenesteps;

TEST(Layout, TopButtonsKeepTheirCornersOnA1280x800Screen) {
    GameHarness::Options options;
    options.width = 1280;
    options.height = 800;
    GameHarness game(options);
    // The height stays at 768 points and the width follows the screen's shape: 768 * 1280 / 800 =
    // 1228.8. That is 1.2 times 1024, hence the 1.2f factors below.
    ASSERT_NEAR(screenSize.width, 1228.8, 0.01);
    show(game, CleanScene::scene());
    Node* menu = game.find<CleanScene>()->getMenu();
    struct Expect {
        int tag;
        float x;
    };
    const Expect expected[] = {{BaseScene::kTagBack, 85.2f},
                               {BaseScene::kTagHome, 195 * 1.2f},
                               {BaseScene::kTagSound, 319 * 1.2f},
                               {BaseScene::kTagMoreGames, 1144.8f}};
    for (const Expect& e : expected) {
        Node* button = item(menu, e.tag);
        ASSERT_NE(button, nullptr) << e.tag;
        EXPECT_NEAR(button->getPositionX(), e.x, 0.01) << e.tag;
        EXPECT_NEAR(button->getPositionY(), 696, 0.01) << e.tag;
    }
    // And the buttons are where a finger finds them: a tap on the pixel under the back button hits it.
    Node* back = item(menu, BaseScene::kTagBack);
    // Going through pixels tests the view's own conversion too; here one point is 800 / 768, about
    // 1.04 pixels.
    const Point px = GLView::getInstance()->convertPointsToPixels(GameHarness::worldCenter(back));
    game.tapPixels(px.x, px.y);
    EXPECT_NE(game.find<Dialog>(), nullptr);
}

TEST(Layout, BackDuringAFadeIsIgnored) {
    GameHarness game;
    SelectScene* select = settledSelection(game, 3);
    game.tapNode(item(select->getMenu(), BaseScene::kTagBack));
    game.step();
    ASSERT_TRUE(game.inTransition());
    // No scene listens for keys while the fade runs, so the presses below have no receiver.
    EXPECT_EQ(KeypadDispatchCenter::getInstance()->count(), 0u);
    for (int i = 0; i < 50; ++i) {
        game.pressBack();
        game.step();
    }
    game.advance(kFade);
    MainScene* home = game.find<MainScene>();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->isQuitDialogOpen());
    // Exactly one listener: a second would mean the selection had stayed registered.
    EXPECT_EQ(KeypadDispatchCenter::getInstance()->count(), 1u);
}

TEST(Layout, ScreenshotsShowEverythingOnScreen) {
    struct Screen {
        int width, height;
    };
    const Screen screens[] = {{1024, 768}, {1920, 1080}};
    // HOUSEWORK_SCREENSHOT_DIR keeps the pictures for a person to look at; by default they go away.
    TempDir temporary;
    const char* wanted = std::getenv("HOUSEWORK_SCREENSHOT_DIR");
    // An unset variable and an empty one both fall back to the temporary directory.
    const std::string dir = wanted && *wanted ? wanted : temporary.path();
    std::filesystem::create_directories(dir);
    for (const Screen& s : screens) {
        GameHarness::Options options;
        options.width = s.width;
        options.height = s.height;
        GameHarness game(options);
        // The size in the name, as in home-1024x768.png, keeps the second screen from overwriting
        // the first one's pictures.
        const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
        EXPECT_TRUE(game.screenshot(dir + "/home-" + size + ".png"));
        SelectScene* select = settledSelection(game, 2);
        ASSERT_NE(select, nullptr);
        EXPECT_TRUE(game.screenshot(dir + "/select-" + size + ".png"));
        show(game, CleanScene::scene());
        game.pressBack();
        game.advance(kDialogSettle);
        EXPECT_TRUE(game.screenshot(dir + "/dialog-" + size + ".png"));
    }
}
