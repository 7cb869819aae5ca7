// The GL context really destroyed and made again (as a phone does when the app's surface goes away and
// comes back), at fifty moments of a cleaning set: each time the frame after the loss is the frame before
// it, pixel for pixel (the half-wiped dirt included), and the set still plays to its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "autoplay/AutoplayBot.h"
#include "autoplay/ScreenSurvey.h"
#include "engine/Director.h"
#include "engine/platform/GLView.h"
#include "support/GameHarness.h"
#include "support/HeadlessContext.h"

using autoplay::AutoplayBot;
using autoplay::ScreenSurvey;

namespace {

std::vector<uint8_t> drawnFrame() {
    engine::HeadlessBackend& backend = HeadlessContext::backend();
    backend.bindDefaultFramebuffer();
    engine::Director::getInstance()->mainLoop(0, true);  // no time passes: the same scene, drawn again
    backend.present();
    return backend.readPixels();
}

size_t differentPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return a.size() / 4 + b.size() / 4;
    size_t different = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        different += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return different;
}

TEST(ContextLoss, FiftyLossesDuringACleaningSetEachGiveBackTheSameFrame) {
    GameHarness game;
    AutoplayBot bot({1, AutoplayBot::pageOfSet("cleaning")});
    engine::GLView* view = engine::GLView::getInstance();
    int losses = 0;
    for (long frame = 1; !bot.isDone() && !bot.isStuck() && game.now() < 240; ++frame) {
        game.step();
        bot.afterFrame(ScreenSurvey::take(), game.now());
        if (losses >= 50 || frame % 29 != 0) continue;
        SCOPED_TRACE("loss " + std::to_string(losses + 1) + " at " + std::to_string(game.now()) + " s");
        const std::vector<uint8_t> before = drawnFrame();
        view->handleFocusLost();  // the app goes to the background first, then its surface goes
        ASSERT_TRUE(HeadlessContext::backend().replaceContext());
        view->handleContextRestored();
        view->handleFocusGained();
        const std::vector<uint8_t> after = drawnFrame();
        ASSERT_EQ(differentPixels(before, after), 0u);
        ++losses;
    }
    EXPECT_EQ(losses, 50);
    EXPECT_TRUE(bot.isDone()) << bot.report();
}

}  // namespace
