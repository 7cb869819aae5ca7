/*
 * Checks the actions that move, turn, scale, tint and time nodes: on which frame they end, what
 * curve they follow, whether their reverse undoes them, and what happens when a call-back removes
 * the node or restarts its own sequence. Most tests give an action to a running node and let the
 * director's main loop step it at a fixed rate. Where one exact point of an action matters, the
 * test drives the action itself, starting, updating and stopping it without the director. Tables
 * of cases hold functions that make actions rather than actions, so an action is created within
 * the test that uses it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace {

using namespace engine;

// Durations turn into whole numbers of steps: 0.1 s is 6, 0.25 s is 15 and 0.5 s is 30.
constexpr float kStep = 1 / 60.0f;

class ActionTest : public testing::Test {
protected:
    void SetUp() override {
        node = Node::create();
        node->onEnter();  // a running node: its actions are not paused
    }
    void TearDown() override {
        // The node has no parent to take it off the stage, so the fixture matches its own onEnter
        // here before the director drops whatever actions are left.
        node->onExit();
        Director::getInstance()->reset();
    }
    static void frame() { Director::getInstance()->mainLoop(kStep, false); }
    // Frames until the node has no running action (at most `limit`); returns how many.
    int runToEnd(int limit = 1000) {
        int frames = 0;
        // The limit keeps an action that does not end from hanging the test. A result equal to
        // `limit` may therefore mean that the action is still running.
        while (node->getNumberOfRunningActions() > 0 && frames < limit) {
            frame();
            ++frames;
        }
        return frames;
    }
    // Holds the node, which has no parent: without it the draining of the pool in the first frame
    // could free the node as soon as no action holds it.
    RefPtr<Node> node;
};

// `make` gets the address of a flag that lives in the test body and builds an action that sets it
// at its end. `lastStep` is the action's length in steps, for example 0.5 s * 60 = 30.
struct TimingCase {
    const char* name;
    std::function<FiniteTimeAction*(bool* reached)> make;
    int lastStep;
};

class ActionTimingTest : public ActionTest, public testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTimingTest, ReachesItsGoalOnTheLastStepAndNotBefore) {
    bool reached = false;
    node->runAction(GetParam().make(&reached));
    // For a last step of 30 this checks steps 1 to 29, and the frame after the loop is the
    // thirtieth. A sequence counts as one running action whatever its parts, hence the 1.
    for (int step = 1; step < GetParam().lastStep; ++step) {
        frame();
        ASSERT_FALSE(reached) << "step " << step;
        ASSERT_EQ(node->getNumberOfRunningActions(), 1u) << "step " << step;
    }
    frame();
    EXPECT_TRUE(reached);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActionTimingTest,
    testing::Values(TimingCase{"CallAfterMoveTo",
                               [](bool* r) -> FiniteTimeAction* {
                                   // A call-back takes no time: it must run in the very step that
                                   // ends the move, not in the one after.
                                   return Sequence::create(MoveTo::create(0.5f, Point(300, 150)),
                                                           CallFunc::create([r] { *r = true; }));
                               },
                               30},
                    TimingCase{"CallAfterDelay1s",
                               [](bool* r) -> FiniteTimeAction* {
                                   return Sequence::create(DelayTime::create(1),
                                                           CallFunc::create([r] { *r = true; }));
                               },
                               60},
                    TimingCase{"CallAfterTwoMoves",
                               [](bool* r) -> FiniteTimeAction* {
                                   // Two moves of 15 steps must take 30 together; a step lost in
                                   // the change from one to the other would make it 31.
                                   return Sequence::create({MoveBy::create(0.25f, Point(10, 0)),
                                                            MoveBy::create(0.25f, Point(0, 10)),
                                                            CallFunc::create([r] { *r = true; })});
                               },
                               30},
                    TimingCase{"CallAfterRepeat",
                               [](bool* r) -> FiniteTimeAction* {
                                   // Five passes of 6 steps make 30. The rounding of 0.1 s must
                                   // not add up to an extra step over the passes.
                                   return Sequence::create(Repeat::create(RotateBy::create(0.1f, 90), 5),
                                                           CallFunc::create([r] { *r = true; }));
                               },
                               30}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ActionTest, MoveToLandsExactlyOnItsGoalOnTheThirtiethStep) {
    // These decimals have no exact binary form, so adding the whole difference to the start could
    // miss the goal by a rounding error. The test wants the goal itself.
    node->setPosition(0.1f, 0.7f);
    node->runAction(MoveTo::create(0.5f, Point(0.3f, 123.4f)));
    for (int step = 1; step < 30; ++step) {
        frame();
        ASSERT_NE(node->getPosition(), Point(0.3f, 123.4f)) << "step " << step;
    }
    frame();
    EXPECT_EQ(node->getPosition(), Point(0.3f, 123.4f));
}

TEST_F(ActionTest, AnActionStartedBeforeTheFrameTakesThatFramesTime) {
    node->runAction(MoveBy::create(1, Point(60, 0)));
    frame();
    // 60 points in 60 steps is one point a frame, so 1 after the first frame shows that no step
    // was spent on merely starting.
    EXPECT_FLOAT_EQ(node->getPositionX(), 1);
}

// `t` is the share of the time that has passed and `expected` the share of the way covered, which
// may lie outside 0 to 1 for the curves that pull back or overshoot.
struct EaseCase {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float t, expected;
};

class EaseCurveTest : public ActionTest, public testing::WithParamInterface<EaseCase> {};

TEST_P(EaseCurveTest, GivesTheCurveAtSamplePoints) {
    ActionInterval* ease = GetParam().wrap(MoveTo::create(1, Point(1000, 0)));
    // The action is not handed to the director, so the test holds it itself, and calls start,
    // update and stop in the order the director would.
    ease->retain();
    ease->startWithTarget(node.get());
    ease->update(GetParam().t);
    // The node starts at 0 and the goal is 1000, so the position divided by 1000 is the value of
    // the curve.
    EXPECT_NEAR(node->getPositionX() / 1000, GetParam().expected, 1e-5);
    ease->stop();
    ease->release();
}

// With the usual overshoot of 1.70158 the curve is t * t * (2.70158 * t - 1.70158): at 0.5 that is
// 0.25 * -0.35079 = -0.0876975, a little behind the start.
auto backIn = [](ActionInterval* a) -> ActionInterval* { return EaseBackIn::create(a); };
// The same curve turned round, 1 - backIn(1 - t): at 0.5 it gives 1 + 0.0876975, past the goal.
auto backOut = [](ActionInterval* a) -> ActionInterval* { return EaseBackOut::create(a); };
// The rate is a power of the time: 0.5 * 0.5 = 0.25.
auto in2 = [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2); };
// Here the power is one over the rate: the square root of 0.25 is 0.5.
auto out2 = [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 2); };
// Each half is a power curve of its own, scaled to half the way: at 0.25 it is 0.5 * 0.5 * 0.5 =
// 0.125, and at 0.75 the mirror image, 1 - 0.125 = 0.875.
auto inOut2 = [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 2); };
auto inOut3 = [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 3); };

INSTANTIATE_TEST_SUITE_P(
    Cases, EaseCurveTest,
    testing::Values(
        EaseCase{"BackInStart", backIn, 0, 0}, EaseCase{"BackInPullsBack", backIn, 0.5f, -0.0876975f},
        EaseCase{"BackInEarly", backIn, 0.3f, -0.0801995f}, EaseCase{"BackInEnd", backIn, 1, 1},
        EaseCase{"BackOutStart", backOut, 0, 0}, EaseCase{"BackOutOvershoots", backOut, 0.5f, 1.0876975f},
        EaseCase{"BackOutEnd", backOut, 1, 1}, EaseCase{"In2", in2, 0.5f, 0.25f},
        EaseCase{"In2End", in2, 1, 1}, EaseCase{"Out2", out2, 0.25f, 0.5f},
        EaseCase{"InOut2FirstHalf", inOut2, 0.25f, 0.125f}, EaseCase{"InOut2Middle", inOut2, 0.5f, 0.5f},
        EaseCase{"InOut2SecondHalf", inOut2, 0.75f, 0.875f},
        EaseCase{"InOut3FirstHalf", inOut3, 0.25f, 0.0625f}, EaseCase{"InOut3End", inOut3, 1, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// What a reversible action changes: the node's whole visible state.
struct Snapshot {
    Point position;
    float scaleX, scaleY, rotation;
    uint8_t opacity;
    Color3B color;
    bool visible;
    static Snapshot of(const Node* n) {
        return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(),
                n->getOpacity(),  n->getColor(),  n->isVisible()};
    }
    // Position, scale and rotation are floats that pick up rounding on the way there and back, so
    // they get a tolerance. Opacity, colour and visibility must come back exactly.
    bool near(const Snapshot& o) const {
        return position.fuzzyEquals(o.position, 1e-3f) && std::fabs(scaleX - o.scaleX) < 1e-4f &&
               std::fabs(scaleY - o.scaleY) < 1e-4f && std::fabs(rotation - o.rotation) < 1e-3f &&
               opacity == o.opacity && color == o.color && visible == o.visible;
    }
};

struct ReverseCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
};

class ReverseTest : public ActionTest, public testing::WithParamInterface<ReverseCase> {};

TEST_P(ReverseTest, TheReverseUndoesTheAction) {
    // The start leaves room for each kind of change: opacity 0 for the fade in, hidden for the
    // show, unequal scales to tell the axes apart. The tint of 50, -100, 40 takes the colour to
    // 150, 50, 240, within a byte, so no channel hits a limit that would spoil the way back.
    node->setPosition(50, 60);
    node->setScale(1.5f, 0.5f);
    node->setRotation(10);
    node->setOpacity(0);
    node->setColor({100, 150, 200});
    node->setVisible(false);
    const Snapshot start = Snapshot::of(node.get());
    FiniteTimeAction* action = GetParam().make();
    // Asked for before the action has run, and held because the frames of the first run drain the
    // pool before the reverse gets its turn.
    RefPtr<FiniteTimeAction> reversed = action->reverse();
    ASSERT_TRUE(reversed);
    node->runAction(action);
    runToEnd();
    // Without this check an action that did nothing would pass, as its reverse would have nothing
    // to undo.
    EXPECT_FALSE(Snapshot::of(node.get()).near(start)) << "the action changed nothing";
    node->runAction(reversed.get());
    runToEnd();
    EXPECT_TRUE(Snapshot::of(node.get()).near(start));
}

// The delay row matters because a sequence has a reverse only if its parts do, so a delay needs
// one too. In the jump row the height is back at zero after the third jump, which leaves just the
// offset of (30, 10) to undo.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReverseTest,
    testing::Values(
        ReverseCase{"MoveBy", [] { return MoveBy::create(0.3f, Point(40, -25)); }},
        ReverseCase{"JumpBy", [] { return JumpBy::create(0.4f, Point(30, 10), 50, 3); }},
        ReverseCase{"ScaleBy", [] { return ScaleBy::create(0.2f, 2, 4); }},
        ReverseCase{"RotateBy", [] { return RotateBy::create(0.2f, -270); }},
        ReverseCase{"TintBy", [] { return TintBy::create(0.2f, 50, -100, 40); }},
        ReverseCase{"FadeIn", [] { return FadeIn::create(0.2f); }},
        ReverseCase{"Show", [] { return Show::create(); }},
        ReverseCase{
            "Sequence",
            [] { return Sequence::create(MoveBy::create(0.1f, Point(5, 5)), RotateBy::create(0.1f, 30)); }},
        ReverseCase{
            "Spawn",
            [] { return Spawn::create(MoveBy::create(0.2f, Point(5, 5)), ScaleBy::create(0.1f, 3)); }},
        ReverseCase{"Repeat", [] { return Repeat::create(MoveBy::create(0.1f, Point(7, 0)), 3); }},
        ReverseCase{"EaseIn", [] { return EaseIn::create(MoveBy::create(0.2f, Point(0, 80)), 2.5f); }},
        ReverseCase{"EaseOut", [] { return EaseOut::create(ScaleBy::create(0.2f, 3), 2); }},
        ReverseCase{"EaseInOut", [] { return EaseInOut::create(MoveBy::create(0.3f, Point(0, 20)), 2); }},
        ReverseCase{"EaseBackIn", [] { return EaseBackIn::create(RotateBy::create(0.2f, 45)); }},
        ReverseCase{"EaseBackOut", [] { return EaseBackOut::create(MoveBy::create(0.2f, Point(-30, 0))); }},
        ReverseCase{
            "DelayInSequence",
            [] { return Sequence::create(DelayTime::create(0.1f), MoveBy::create(0.1f, Point(1, 2))); }}),
    [](const auto& p) { return std::string(p.param.name); });

// The last row is a move that can be reversed followed by one that cannot: a single such part
// makes the whole sequence irreversible. A caller has to test the result of reverse for null
// before running it.
TEST_F(ActionTest, ActionsWithoutAReverseSayNull) {
    FiniteTimeAction* none[] = {MoveTo::create(1, Point()),
                                ScaleTo::create(1, 2),
                                RotateTo::create(1, 90),
                                FadeTo::create(1, 9),
                                TintTo::create(1, 1, 2, 3),
                                JumpTo::create(1, Point(), 5, 1),
                                Place::create(Point()),
                                RemoveSelf::create(),
                                Sequence::create(MoveBy::create(1, Point()), MoveTo::create(1, Point()))};
    for (FiniteTimeAction* action : none) EXPECT_EQ(action->reverse(), nullptr);
}

TEST_F(ActionTest, RotateToTurnsTheShorterWayWithinATurnAndSpinsBeyond) {
    // From 350 to 10 the short way is 20 forward, so halfway is 360, not wrapped to 0; from 10 to
    // 350 it is 20 back, so halfway is 0. A goal of 1080 is more than a turn away and is taken as
    // three full turns, with 540 in the middle.
    struct Case {
        float from, to, halfway;
    } cases[] = {{350, 10, 360}, {10, 350, 0}, {0, 90, 45}, {0, 1080, 540}};
    for (const Case& c : cases) {
        node->setRotation(c.from);
        RotateTo* action = RotateTo::create(1, c.to);
        action->retain();
        action->startWithTarget(node.get());
        action->update(0.5f);
        EXPECT_FLOAT_EQ(node->getRotation(), c.halfway) << c.from << " -> " << c.to;
        action->stop();
        action->release();
    }
}

TEST_F(ActionTest, ACallBackMayRemoveItsNodeInTheMiddleOfASequence) {
    // The fixture's node is alive by now and counts on both sides of the comparison at the end.
    size_t before = Ref::liveCount();
    RefPtr<Node> parent = Node::create();
    parent->onEnter();
    Node* child = Node::create();
    parent->addChild(child);
    int after = 0;
    // The move ends on the sixth frame, and the removal and the call-back would both follow in
    // that same step. Removing the node stops its actions while this sequence is still being
    // stepped.
    child->runAction(Sequence::create(
        {MoveBy::create(0.1f, Point(1, 1)), RemoveSelf::create(), CallFunc::create([&] { ++after; })}));
    // A second action on the same node, so that the removal also takes away one that is not the
    // caller.
    child->runAction(RepeatForever::create(RotateBy::create(0.1f, 10)));
    // Nothing in the test holds the child, so its pointer must not be used after these frames.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(after, 0);  // the clean-up stopped the rest of the sequence
    parent->onExit();
    parent.reset();
    // The parent may still be waiting in the pool, which has to be emptied before the count can
    // match.
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST_F(ActionTest, RepeatForeverKeepsInStepWithTheClock) {
    node->runAction(RepeatForever::create(MoveBy::create(0.1f, Point(6, 0))));
    for (int i = 0; i < 25; ++i) frame();  // four passes of 6 frames and one frame of the fifth
    // Each pass covers 6 points in 6 frames, one point a frame, so 25 frames give 4 * 6 + 1 = 25.
    // Time dropped between two passes would leave the node short of that.
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    node->stopAllActions();
}

TEST_F(ActionTest, ActionsOfAPausedNodeWaitAndARunningActionHoldsItsTarget) {
    RefPtr<Node> other = Node::create();
    other->runAction(MoveBy::create(0.1f, Point(10, 0)));  // not running: paused
    for (int i = 0; i < 10; ++i) frame();                  // the pool is drained, yet the action holds it
    EXPECT_EQ(other->getPositionX(), 0);
    other->onEnter();
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_FLOAT_EQ(other->getPositionX(), 10);
    // The fixture takes only its own node off the stage; this one is the test's to match.
    other->onExit();
}

// A sequence that its own call-back stops and runs again (a loop made by hand) starts over from its
// first action, once per restart.
struct RestartCase {
    const char* name;
    bool callBackFirst;
    // With the call-back first, the first run is stopped before its move begins and only the
    // second moves: 10. With the call-back last, both runs finish their move: 20.
    float distance;  // moved after both runs
};

class SequenceRestartTest : public ActionTest, public testing::WithParamInterface<RestartCase> {};

TEST_P(SequenceRestartTest, ASequenceRunAgainFromItsOwnCallBackStartsOver) {
    int calls = 0;
    // Keeps the sequence alive when its own call-back stops all actions, and lets that call-back
    // run it again. The call-back captures this variable by reference, so it may be filled in
    // after the call-back is made.
    RefPtr<Sequence> sequence;
    FiniteTimeAction* move = MoveBy::create(0.1f, Point(10, 0));
    FiniteTimeAction* restart = CallFunc::create([&] {
        if (++calls > 1) return;  // restarts once (every time, it used to loop for ever within one step)
        node->stopAllActions();
        node->runAction(sequence.get());
    });
    sequence = GetParam().callBackFirst ? Sequence::create(restart, move) : Sequence::create(move, restart);
    node->runAction(sequence.get());
    // Two runs need about 12 frames; the limit of 60 ends the test if the sequence goes on
    // restarting.
    runToEnd(60);
    // One call from the first run and one from the second: the restarted sequence went through its
    // call-back again, just once.
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(node->getPositionX(), GetParam().distance, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, SequenceRestartTest,
                         testing::Values(RestartCase{"CallBackFirst", true, 10},
                                         RestartCase{"CallBackLast", false, 20}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
