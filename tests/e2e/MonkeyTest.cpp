// Random fingers (several at once, some ending twice or moving without a start, some off the screen), Back
// and Menu keys and focus changes over the whole game, then a sane walk: Back (answering yes) until home,
// and Play must still open the selection. The test suite runs a few seeds; scripts/monkey runs many
// (HOUSEWORK_MONKEY_SEEDS, HOUSEWORK_MONKEY_EVENTS events each, HOUSEWORK_MONKEY_FIRST_SEED).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/platform/GLView.h"
#include "engine/scene/Menu.h"
#include "scenes/Dialog.h"
#include "scenes/MainScene.h"
#include "scenes/SelectScene.h"
#include "support/GameHarness.h"
#include "tests/e2e/SceneSteps.h"

using namespace scenesteps;

namespace {

long fromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

struct MonkeyRun {
    long events = 0;
    bool ended = false;    // a random tap answered yes to the home screen's quit question
    long choreFrames = 0;  // frames spent in a chore set (how far random input got)
};

// `events` random input events, a few a frame, from `seed`.
MonkeyRun monkey(GameHarness& game, unsigned seed, long events) {
    std::mt19937 random(seed);
    engine::GLView* view = engine::GLView::getInstance();
    const engine::Size frame = view->getFrameSize();
    std::uniform_real_distribution<float> x(-40, frame.width + 40), y(-40, frame.height + 40);
    std::uniform_int_distribution<int> kind(0, 99), finger(0, 3), perFrame(0, 4);
    MonkeyRun run;
    while (run.events < events && !game.hasEnded()) {
        for (int n = perFrame(random); n > 0 && run.events < events; --n, ++run.events) {
            const int k = kind(random);
            const int id = finger(random);
            if (k < 30)
                view->handleTouchBegin(id, x(random), y(random));
            else if (k < 75)
                view->handleTouchMove(id, x(random), y(random));
            else if (k < 93)
                view->handleTouchEnd(id, x(random), y(random));
            else if (k < 95)
                view->handleTouchCancel(id, x(random), y(random));
            else if (k < 97)
                view->handleBackKey();
            else if (k < 98)
                view->handleMenuKey();
            else if (k < 99)
                view->handleFocusLost();
            else
                view->handleFocusGained();
        }
        game.step();
        engine::Scene* scene = game.runningScene();
        if (scene && !dynamic_cast<MainScene*>(scene) && !dynamic_cast<SelectScene*>(scene))
            ++run.choreFrames;
    }
    run.ended = game.hasEnded();
    for (int id = 0; id <= 3; ++id) view->handleTouchEnd(id, 0, 0);
    view->handleFocusGained();
    return run;
}

// Back (yes to any question) until the home screen, then Play: the selection must open.
void saneWalkHomeAndPlay(GameHarness& game) {
    for (int tries = 0; tries < 12 && !game.find<MainScene>(); ++tries) {
        game.advance(1.2);  // fades and pop-ups settle
        if (game.find<Dialog>()) {
            answer(game, true);
        } else if (!game.find<MainScene>()) {
            game.pressBack();
            game.advance(kFade + 0.2);
        }
    }
    game.advance(kFade);
    MainScene* home = game.find<MainScene>();
    ASSERT_NE(home, nullptr) << "Back did not lead home";
    if (game.find<Dialog>()) answer(game, false);  // a quit question left open: no, stay
    game.tapNode(item(home->getMenu(), MainScene::kTagPlay));
    game.advance(kFade + 0.5);
    EXPECT_NE(game.find<SelectScene>(), nullptr) << "Play did not open the selection";
}

TEST(Monkey, RandomInputLeavesAGameThatStillLeadsWhereItShould) {
    const long seeds = fromEnvironment("HOUSEWORK_MONKEY_SEEDS", 3);
    const long events = fromEnvironment("HOUSEWORK_MONKEY_EVENTS", 4000);
    const long first = fromEnvironment("HOUSEWORK_MONKEY_FIRST_SEED", 1);
    long total = 0, ended = 0, choreFrames = 0;
    for (long seed = first; seed < first + seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A random tap may answer yes to the home screen's quit question, as a child may: the game is
        // launched again and the monkey goes on with the rest of its events.
        long left = events;
        for (unsigned part = 0;; ++part) {
            GameHarness game;
            const MonkeyRun run = monkey(game, static_cast<unsigned>(seed) * 7919u + part, left);
            total += run.events;
            left -= run.events;
            choreFrames += run.choreFrames;
            if (!run.ended) {
                saneWalkHomeAndPlay(game);
                break;
            }
            ++ended;
        }
    }
    std::printf(
        "monkey: %ld seeds, %ld events, %ld frames in a chore set, %ld launches ended by the quit answer\n",
        seeds, total, choreFrames, ended);
}

}  // namespace
