/*
 * Checks how the director changes scenes, with and without a fade: the order of the calls the
 * scenes get, who hears keys and touches meanwhile, and whether replaced scenes are really freed.
 * Logging scenes write their calls into one list owned by the fixture, and the tests compare that
 * list whole, so an extra call fails as surely as a lacking one. Time passes only through frames
 * of a fixed length, which lets a test look at an exact point of a fade. Leaks are found by
 * comparing the number of live objects with the number taken at set-up.
 */
#include "engine/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/event/KeypadDelegate.h"
#include "engine/event/KeypadDispatcher.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

namespace {

using namespace engine;

// The frame counts in the tests rest on this step: a fade of 1 s takes 60 frames, one of 0.5 s
// takes 30.
constexpr float kStep = 1 / 60.0f;

// A scene as the game makes them: observers from onEnter, the Back key from the end of its entering
// transition to the start of its exiting one. Every call is logged as "<name>.<call>".
class LoggingScene : public Scene, public KeypadDelegate {
public:
    // The scene comes back autoreleased, so it must be handed to the director, a parent or the
    // like before the pool is next drained. `log` is only pointed to and has to outlive the scene.
    static LoggingScene* create(const std::string& name, std::vector<std::string>* log) {
        auto* s = new LoggingScene(name, log);
        s->init();
        s->autorelease();
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        add("enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
        add("finish");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
        add("start");
    }
    void onExit() override {
        Scene::onExit();
        add("exit");
    }
    void keyBackClicked() override { add("back"); }
    void keyMenuClicked() override { add("menu"); }

private:
    LoggingScene(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    void add(const char* what) { log_->push_back(name_ + "." + what); }
    std::string name_;
    std::vector<std::string>* log_;
};

class DirectorTest : public testing::Test {
protected:
    // The director is one object for the whole test program, so it is reset before the count:
    // leftovers of an earlier test would otherwise raise the baseline and hide a leak.
    void SetUp() override {
        director->reset();
        baseline = Ref::liveCount();
    }
    // Runs while the fixture's members still exist, so a scene that is made to leave here can
    // still write to `log`.
    void TearDown() override { director->reset(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director->mainLoop(kStep, false);
    }
    void pressBack() { director->getKeypadDispatcher()->dispatchKey(KeypadDispatcher::Key::Back); }
    Director* director = Director::getInstance();
    std::vector<std::string> log;
    size_t baseline = 0;
};

TEST_F(DirectorTest, AFadeCallsTheScenesInOrderAndNoSceneHasTheBackKeyMeanwhile) {
    director->runWithScene(LoggingScene::create("old", &log));
    frames(1);
    pressBack();
    EXPECT_EQ(log, (std::vector<std::string>{"old.enter", "old.finish", "old.back"}));
    log.clear();

    director->replaceScene(TransitionFade::create(1, LoggingScene::create("new", &log), Color3B::white()));
    EXPECT_TRUE(log.empty());  // the change starts with the next frame
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"old.start", "new.enter"}));
    EXPECT_TRUE(director->isInTransition());
    log.clear();
    // One frame has run already, this loop runs frames 2 to 59, and the single frame after it is
    // the sixtieth, where the fade ends. The key is pressed after each of them, so a scene that
    // registered too early or left the dispatcher too late would show up in the log.
    for (int frame = 2; frame < 60; ++frame) {
        frames(1);
        pressBack();
        ASSERT_TRUE(log.empty()) << "frame " << frame;
    }
    frames(1);  // one second after the start
    EXPECT_FALSE(director->isInTransition());
    pressBack();
    // In a fade the new scene enters first and the old one exits only at the end, just before the
    // new one is told that its entering is finished.
    EXPECT_EQ(log, (std::vector<std::string>{"old.exit", "new.finish", "new.back"}));
    // The new scene was made without children, so a count of zero shows that the fade left nothing
    // of its own on the running scene.
    EXPECT_EQ(director->getRunningScene()->getChildrenCount(), 0u);
}

TEST_F(DirectorTest, AChangeWithoutTransitionIsDoneAtTheStartOfTheNextFrame) {
    director->runWithScene(LoggingScene::create("old", &log));
    // Replaced before a single frame has run, the old scene still goes through its whole life,
    // from entering to leaving, before the new one enters.
    director->replaceScene(LoggingScene::create("new", &log));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"old.enter", "old.finish", "old.start", "old.exit", "new.enter",
                                             "new.finish"}));
}

TEST_F(DirectorTest, TouchesAreIgnoredDuringAFade) {
    director->runWithScene(Scene::create());
    director->replaceScene(TransitionFade::create(0.5f, Scene::create()));
    frames(1);
    EXPECT_FALSE(director->getTouchDispatcher()->isDispatchEvents());
    // With the frame above these make 30, the full half second of the fade.
    frames(29);
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
}

// The old scene is busy when it is replaced: children, a running action, a timer, an observer.
Scene* busyScene(std::vector<std::string>* log) {
    Scene* scene = LoggingScene::create("busy", log);
    Node* child = Node::create();
    scene->addChild(child);
    child->addChild(Node::create());
    // It repeats for ever, so it cannot end by itself: when a test later counts no running
    // actions, the scene's clean-up must have stopped it.
    child->runAction(
        RepeatForever::create(Sequence::create(MoveBy::create(0.2f, Point(5, 0)), CallFunc::create([] {}))));
    child->schedule([](float) {}, "tick", 0.1f);
    return scene;
}

// Shared by the leak tests and the same-scene tests; `name` becomes the ending of the test's name.
struct LeakCase {
    const char* name;
    bool fade;
};

class DirectorLeakTest : public DirectorTest, public testing::WithParamInterface<LeakCase> {};

TEST_P(DirectorLeakTest, AReplacedSceneLeavesNothingAliveOnceThePoolIsDrained) {
    director->runWithScene(busyScene(&log));
    // Ten frames are about 0.17 s: the 0.1 s timer is due once and the 0.2 s move is still under
    // way, so the scene is replaced in the middle of its work.
    frames(10);
    // Made only now, because the pool would free an unowned scene during the frames above.
    Scene* next = Scene::create();
    director->replaceScene(GetParam().fade ? static_cast<Scene*>(TransitionFade::create(0.5f, next)) : next);
    // Enough for the 30 frames of the fade, with ten to spare for the last objects to leave the
    // pool.
    frames(40);
    EXPECT_EQ(director->getRunningScene(), next);
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Ref::liveCount(), baseline + 1);  // the new scene alone
    director->reset();
    EXPECT_EQ(Ref::liveCount(), baseline);
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectorLeakTest,
                         testing::Values(LeakCase{"Plain", false}, LeakCase{"Fade", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Replacing the scene on stage with itself, with or without a fade: it leaves and comes back, alive.
class DirectorSameSceneTest : public DirectorTest, public testing::WithParamInterface<LeakCase> {};

TEST_P(DirectorSameSceneTest, ReplacingTheSceneWithItselfLeavesItRunning) {
    Scene* scene = LoggingScene::create("same", &log);
    Node* child = Node::create();
    scene->addChild(child);
    director->runWithScene(scene);
    frames(1);
    log.clear();
    director->replaceScene(GetParam().fade ? static_cast<Scene*>(TransitionFade::create(0.5f, scene))
                                           : scene);
    frames(40);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_TRUE(child->isRunning());
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
    pressBack();
    // Here the exit comes before the enter, unlike in a fade between two scenes, where the new one
    // enters while the old is still on. The single "same.back" shows that the scene registered for
    // keys again, and only once.
    EXPECT_EQ(
        log, (std::vector<std::string>{"same.start", "same.exit", "same.enter", "same.finish", "same.back"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectorSameSceneTest,
                         testing::Values(LeakCase{"Plain", false}, LeakCase{"Fade", true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DirectorTest, EndTakesTheSceneOffTheStage) {
    director->runWithScene(LoggingScene::create("only", &log));
    director->end();
    // The end is known at once, but the checks on the scene wait until one more frame has run.
    EXPECT_TRUE(director->hasEnded());
    frames(1);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"only.enter", "only.finish", "only.start", "only.exit"}));
    EXPECT_EQ(Ref::liveCount(), baseline);
}

TEST_F(DirectorTest, EndDuringAFadeTakesBothScenesAndTheWaitingOneAway) {
    director->runWithScene(busyScene(&log));
    frames(2);
    director->replaceScene(TransitionFade::create(1, LoggingScene::create("new", &log)));
    frames(10);
    ASSERT_TRUE(director->isInTransition());
    director->replaceScene(Scene::create());  // waits for the end of the fade
    // Drops what the first ten frames of the fade logged, the old scene's start of leaving and the
    // new one's entering, so that only the calls caused by the end remain.
    log.clear();
    director->end();
    frames(1);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    // The old scene was already told that its leaving had started, so it only exits. The new one
    // had entered without finishing, and leaves through both calls with no "new.finish" before
    // them.
    EXPECT_EQ(log, (std::vector<std::string>{"busy.exit", "new.start", "new.exit"}));
    // The fade had switched touches off; if it is cut short they must come on again, or a scene
    // run later would get none.
    EXPECT_TRUE(director->getTouchDispatcher()->isDispatchEvents());
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Ref::liveCount(), baseline);
}

// These scenes are not put on stage but registered by hand, so the log holds key calls alone.
TEST_F(DirectorTest, KeysGoToTheRegisteredDelegatesInOrder) {
    LoggingScene* a = LoggingScene::create("a", &log);
    LoggingScene* b = LoggingScene::create("b", &log);
    KeypadDispatcher* keys = director->getKeypadDispatcher();
    keys->addDelegate(a);
    keys->addDelegate(b);
    keys->addDelegate(a);  // once only
    keys->dispatchKey(KeypadDispatcher::Key::Menu);
    // One removal is enough although `a` was added twice: "b.back" alone follows.
    keys->removeDelegate(a);
    keys->dispatchKey(KeypadDispatcher::Key::Back);
    keys->removeDelegate(b);
    // Nobody is registered any more, and the key simply goes nowhere.
    keys->dispatchKey(KeypadDispatcher::Key::Back);
    EXPECT_EQ(log, (std::vector<std::string>{"a.menu", "b.menu", "b.back"}));
    // No frame runs in this test, so the pool that owns the two scenes is emptied by hand.
    AutoreleasePool::getInstance()->drain();
}

}  // namespace
