/*
 * Drags one 40 by 40 item through a running scene and compares the words its delegate wrote down
 * with the expected sequence. A touch goes through the director's dispatcher to the item, the item
 * calls the EventLog, and joined() turns the log into one string, so a missing, extra or misplaced
 * callback shows up as a text difference. Time passes in frames the fixture runs by hand, so a
 * fly-back is logged once a test has run enough of them. Scene and audio backend sit in engine
 * singletons, which TearDown resets after each test.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "kit/TargetRectMoveItem.h"
#include "shell/ScreenValues.h"
#include "support/TempDir.h"

using engine::Point;
using engine::Rect;
using Phase = engine::TouchDispatcher::Phase;

namespace {

// Writes down every event a delegate hears, as short words.
class EventLog : public TargetRectMoveItemDelegate {
public:
    std::vector<std::string> events;
    // The answer given to each target drop. With false, a drop over overlapping targets is offered
    // to the next one too, which logs drop0 drop1.
    bool acceptDrop = true;

    void itemTouchDidBegan(ItemBase*, engine::Touch*) override { events.push_back("began"); }
    void itemTouchDidMoved(ItemBase*, engine::Touch*) override { events.push_back("moved"); }
    void itemTouchDidEnded(ItemBase*, engine::Touch*) override { events.push_back("ended"); }
    void itemTouchDidCancel(ItemBase*, engine::Touch*) override { events.push_back("cancel"); }
    void ItemDidBackToStartLocation(MovableItem*) override { events.push_back("back"); }
    // The target's index is part of the word, so in0 and in1 tell apart which rectangle the item
    // reported.
    void itemDidMovedInTargetRect(TargetRectMoveItem*, int i, TargetRectMoveItemParam) override {
        events.push_back("in" + std::to_string(i));
    }
    void itemDidMoveOutTargetRect(TargetRectMoveItem*, int i) override {
        events.push_back("out" + std::to_string(i));
    }
    bool itemDidEndedInTargetRect(TargetRectMoveItem*, int i) override {
        events.push_back("drop" + std::to_string(i));
        return acceptDrop;
    }
    void itemDidEndNoneofTargetRect(TargetRectMoveItem*) override { events.push_back("none"); }
};

// The separator depends on whether out is still empty, so there is no leading space and an empty
// log gives an empty string.
std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

class ItemEventsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(settingsDir.path());
        auto recorder = std::make_unique<engine::RecordingAudioBackend>();
        // The raw pointer is taken before the move, because the audio engine owns the recorder
        // afterwards. It is good until the backend is replaced, so a test that swaps the backend
        // must not use audio any more.
        audio = recorder.get();
        engine::AudioEngine::getInstance()->setBackend(std::move(recorder));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frame();
        item = TargetRectMoveItem::create("");
        item->setContentSize(engine::Size(40, 40));
        item->setPosition(Point(100, 100));
        // The fly-back ends here, so it matches the position set above and a second drag begins
        // from the same place as the first.
        item->setStartLocation(Point(100, 100));
        item->setMoveRect(Rect(0, 0, 1024, 768));
        item->setTouchable(true);
        // With this setting a released item flies back to its start location, which is where the
        // trailing "back" in the expected strings comes from.
        item->setTouchEndHandleType(2);
        item->setTargetRectMoveItemDelegate(&log);
        scene->addChild(item);
    }
    void TearDown() override {
        // The reset comes while log, a fixture member the item was given by address, still exists;
        // members are destroyed after TearDown.
        engine::Director::getInstance()->reset();
        engine::AudioEngine::getInstance()->setBackend(nullptr);
    }
    // Each step is 1/60 s, so 13 frames make about 0.217 s, just past the 0.2 s fly-back, where 12
    // would land right on its end.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(1.0f / 60, false);
            engine::AudioEngine::getInstance()->beginFrame();  // what the frame loop does before input
        }
    }
    // Runs a frame after each event, so lifting the finger already spends the first 1/60 s of a
    // fly-back.
    void touch(Phase phase, Point at) {
        engine::Director::getInstance()->getTouchDispatcher()->handleTouch(phase, 1, at);
        frame();
    }
    // Grabs the item at its centre, moves along `path` (absolute points), then lifts the finger.
    void drag(const std::vector<Point>& path, Phase end = Phase::Ended) {
        // Grabbing at the item's own position leaves no offset between finger and centre, so the
        // item lands exactly on the path points as long as no move is refused. The variable then
        // keeps the last point, and the finger is lifted there; an empty path is a tap in place.
        Point at = item->getPosition();
        touch(Phase::Began, at);
        for (Point p : path) touch(Phase::Moved, at = p);
        touch(end, at);
    }

    TempDir settingsDir;
    engine::RecordingAudioBackend* audio = nullptr;
    engine::Scene* scene = nullptr;
    TargetRectMoveItem* item = nullptr;
    EventLog log;
};

// One drag with its outcome. Targets are added in the order listed, so their place in the vector
// is the index seen in the in, out and drop words.
struct DragCase {
    const char* name;
    std::vector<Rect> targets;
    std::vector<Point> path;
    bool acceptDrop;
    Phase end;
    const char* expected;  // events up to the touch's end, then "back" after the fly-back
};
// Named cases read well in test lists and failures.
void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the scene fixture with the case parameter, so each case gets a fresh item and an empty
// log.
class ItemEventOrderTest : public ItemEventsTest, public testing::WithParamInterface<DragCase> {};

TEST_P(ItemEventOrderTest, DelegateHearsEventsInOrder) {
    const DragCase& c = GetParam();
    for (const Rect& r : c.targets) item->addTargetRect(r);
    log.acceptDrop = c.acceptDrop;
    drag(c.path, c.end);
    frame(13);  // the 0.2 s fly-back
    EXPECT_EQ(joined(log.events), c.expected) << c.name;
}

// The target at x 200 to 240 contains the centre at 210 but not at 150, so the first case logs in0
// on its second move. In the third case a step from 210 to 250 leaves target 0 and enters target
// 1, which begins at 241, so one move gives out0 and then in1. At 215 both overlapping targets
// match, yet the move names index 0 alone; refusing both drops does not add a "none". A cancelled
// touch skips drop, none and ended but still flies back.
INSTANTIATE_TEST_SUITE_P(
    Drags, ItemEventOrderTest,
    testing::Values(DragCase{"into target 0 and released there",
                             {Rect(200, 80, 40, 40)},
                             {{150, 100}, {210, 100}},
                             true,
                             Phase::Ended,
                             "began moved moved in0 drop0 ended back"},
                    DragCase{"released outside every target",
                             {Rect(200, 80, 40, 40)},
                             {{150, 100}},
                             true,
                             Phase::Ended,
                             "began moved none ended back"},
                    DragCase{"straight from target 0 into target 1",
                             {Rect(200, 80, 40, 40), Rect(241, 80, 40, 40)},
                             {{210, 100}, {250, 100}},
                             true,
                             Phase::Ended,
                             "began moved in0 moved out0 in1 drop1 ended back"},
                    DragCase{"overlapping targets: moves report the lower index, drops offer both",
                             {Rect(200, 80, 40, 40), Rect(210, 80, 40, 40)},
                             {{215, 100}},
                             false,
                             Phase::Ended,
                             "began moved in0 drop0 drop1 ended back"},
                    DragCase{"out of the target again",
                             {Rect(200, 80, 40, 40)},
                             {{210, 100}, {300, 100}},
                             true,
                             Phase::Ended,
                             "began moved in0 moved out0 none ended back"},
                    DragCase{"cancelled: no target is evaluated",
                             {Rect(200, 80, 40, 40)},
                             {{210, 100}},
                             true,
                             Phase::Cancelled,
                             "began moved in0 cancel back"},
                    DragCase{"anchor exactly on the border counts as inside",
                             {Rect(200, 80, 40, 40)},
                             {{200, 120}},
                             true,
                             Phase::Ended,
                             "began moved in0 drop0 ended back"}));

TEST_F(ItemEventsTest, APictureOverlappingATargetWithOnlyItsEdgeIsNotInside) {
    item->addTargetRect(Rect(200, 80, 40, 40));
    drag({{185, 100}});  // the right edge of the 40-wide picture reaches 205, its centre stays at 185
    // No "back" here: drag() runs one frame after the release, and the flight is still under way
    // when the log is read.
    EXPECT_EQ(joined(log.events), "began moved none ended");
}

TEST_F(ItemEventsTest, RemovingTheCurrentTargetResetsTheCurrentIndex) {
    item->addTargetRect(Rect(200, 80, 40, 40));
    touch(Phase::Began, item->getPosition());
    touch(Phase::Moved, Point(210, 100));
    EXPECT_EQ(item->getCurrentIndex(), 0);
    // Taking away the target under the item sends no out0; the index just falls to -1, and the
    // release then counts as outside.
    item->removeTargetRect(0);
    EXPECT_EQ(item->getCurrentIndex(), -1);
    touch(Phase::Moved, Point(300, 100));
    touch(Phase::Ended, Point(300, 100));
    EXPECT_EQ(joined(log.events), "began moved in0 moved none ended");
}

// Removing an index the item does not have changes nothing (the car's target is taken away once, however
// often a row runs out); removing one before the current target keeps the item over the same target.
TEST_F(ItemEventsTest, RemovingATargetChecksItsIndexAndKeepsTheCurrentTarget) {
    item->addTargetRect(Rect(500, 80, 40, 40));
    item->addTargetRect(Rect(200, 80, 40, 40));
    touch(Phase::Began, item->getPosition());
    touch(Phase::Moved, Point(210, 100));
    ASSERT_EQ(item->getCurrentIndex(), 1);
    // With two targets the valid indices are 0 and 1, so these try one below, one past the end and
    // one far beyond.
    for (int bad : {-1, 2, 7}) item->removeTargetRect(bad);
    EXPECT_EQ(item->getTargetRects().size(), 2u);
    EXPECT_EQ(item->getCurrentIndex(), 1);
    // The list closes up, so the target under the item slides from index 1 to 0 and the current
    // index must follow. The log shows neither out nor in for this, and the drop reports the new
    // index.
    item->removeTargetRect(0);
    ASSERT_EQ(item->getTargetRects().size(), 1u);
    EXPECT_EQ(item->getTargetRects()[0], Rect(200, 80, 40, 40));
    EXPECT_EQ(item->getCurrentIndex(), 0);
    touch(Phase::Ended, Point(210, 100));
    EXPECT_EQ(joined(log.events), "began moved in1 drop0 ended");
}

// A layer still building itself (not yet on a scene) adds the node's rectangle where it will be seen:
// in the content box, at the screen margins. On a scene the node's own world rectangle is taken.
TEST_F(ItemEventsTest, ATargetOfALayerNotYetOnAScreenIsPlacedAtTheMargins) {
    // The margins are globals shared with other tests. They are put back before the first ASSERT,
    // since a failing ASSERT leaves the test at once and would skip the restore.
    const float savedWidth = blankArea_width, savedHeight = blankArea_height;
    blankArea_width = 170;
    blankArea_height = 30;
    engine::Layer* building = engine::Layer::create();
    engine::Node* bin = engine::Node::create();
    bin->setContentSize(engine::Size(60, 80));
    bin->setPosition(Point(100, 50));
    building->addChild(bin);
    TargetRectMoveItem* ball = TargetRectMoveItem::create("");
    ball->addTargetRect(bin);
    scene->addChild(building);
    // The same node a second time, now that its layer is on the scene. The first call gave (100 +
    // 170, 50 + 30) = (270, 80); this one adds no margins and gives (100, 50).
    ball->addTargetRect(bin);
    blankArea_width = savedWidth;
    blankArea_height = savedHeight;
    ASSERT_EQ(ball->getTargetRects().size(), 2u);
    EXPECT_EQ(ball->getTargetRects()[0], Rect(270, 80, 60, 80));
    EXPECT_EQ(ball->getTargetRects()[1], Rect(100, 50, 60, 80)) << "on the scene: its own world rectangle";
}

TEST_F(ItemEventsTest, AMoveThatWouldLeaveTheMoveRectIsRefusedWhole) {
    // Allows the centre x and y from 50 to 150. The picture's edges may stick out: at x 140 it
    // reaches 160.
    item->setMoveRect(Rect(50, 50, 100, 100));
    touch(Phase::Began, Point(100, 100));
    touch(Phase::Moved, Point(140, 110));  // centre to (140, 110): inside
    EXPECT_EQ(item->getPosition(), Point(140, 110));
    touch(Phase::Moved, Point(160, 120));  // would cross the right edge: no partial move along y either
    EXPECT_EQ(item->getPosition(), Point(140, 110));
    // The step is counted from the last finger point, refused or not: from (160, 120) to (150,
    // 120) is -10 in x, so the item goes from 140 to 130 and stays 20 behind the finger.
    touch(Phase::Moved, Point(150, 120));  // tested afresh from the unchanged position
    EXPECT_EQ(item->getPosition(), Point(130, 110));
}

TEST_F(ItemEventsTest, FlyBackIgnoresASecondCallAndAlwaysEndsAtTheStart) {
    touch(Phase::Began, item->getPosition());
    touch(Phase::Moved, Point(300, 300));
    touch(Phase::Ended, Point(300, 300));
    EXPECT_EQ(item->getState(), kItemStateBacking);
    // The item is already flying back, so this must not start another flight; the log ends up with
    // a single "back".
    item->backToStartLocation();
    // Grabbed again in flight: the grab is accepted, yet the flight still ends at the start.
    touch(Phase::Began, item->getPosition());
    EXPECT_EQ(item->getState(), kItemStateMoving);
    frame(13);
    EXPECT_EQ(item->getPosition(), Point(100, 100));
    EXPECT_EQ(item->getState(), kItemStateInit);
    EXPECT_EQ(joined(log.events), "began moved none ended began back");
}

TEST_F(ItemEventsTest, AnItemMadeUntouchableMidDragStopsFollowingButStillReportsItsTarget) {
    item->addTargetRect(Rect(200, 80, 40, 40));
    touch(Phase::Began, item->getPosition());
    touch(Phase::Moved, Point(150, 100));
    // Changes the end handling during the drag, so no fly-back is expected in the log.
    item->setTouchEndHandleType(0);
    touch(Phase::Moved, Point(210, 100));
    item->setTouchable(false);
    // An untouchable item neither moves nor logs "moved", but its target is still checked: the
    // centre, left at 210, is inside, so in0 appears a second time.
    touch(Phase::Moved, Point(215, 100));
    EXPECT_EQ(item->getPosition(), Point(210, 100));
    touch(Phase::Ended, Point(215, 100));
    EXPECT_EQ(joined(log.events), "began moved moved in0 in0 drop0 ended");
}

TEST_F(ItemEventsTest, UntouchableItemsDeclineSoTheTouchGoesOn) {
    item->setTouchable(false);
    touch(Phase::Began, item->getPosition());
    // The log lacks even "began", so the item turned the touch down before telling its delegate.
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ItemEventsTest, TheItemThatEnteredLastWinsAnOverlappingTouch) {
    TargetRectMoveItem* later = TargetRectMoveItem::create("");
    later->setContentSize(engine::Size(40, 40));
    later->setPosition(item->getPosition());
    later->setTouchable(true);
    EventLog laterLog;
    later->setTargetRectMoveItemDelegate(&laterLog);
    scene->addChild(later);
    touch(Phase::Began, item->getPosition());
    // The later item takes the touch for itself; the one beneath it hears nothing.
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(joined(laterLog.events), "began");
    touch(Phase::Ended, item->getPosition());
}

TEST_F(ItemEventsTest, SoundsStartOnGrabAndFirstMoveAndAllStopAtTheEnd) {
    item->setSelectSoundEffect("Sounds/ui/button_common1.mp3");
    item->setMovingSoundEffect("Sounds/clean/paper.mp3");
    touch(Phase::Began, item->getPosition());
    EXPECT_EQ(audio->playingEffectPaths().size(), 1u);
    touch(Phase::Moved, Point(2000, 2000));  // refused move: the moving sound starts all the same
    touch(Phase::Moved, Point(2001, 2000));
    // One grab sound and one moving sound: the second move must not start another copy of the
    // moving sound.
    EXPECT_EQ(audio->playingEffectPaths().size(), 2u);
    frame();  // a later frame: the stop-all silences everything started before it
    touch(Phase::Ended, Point(2001, 2000));
    EXPECT_EQ(audio->playingEffectPaths().size(), 0u);
}

TEST_F(ItemEventsTest, HeadlessTheLoopingMovingSoundIsAskedForOncePerDrag) {
    // Without an audio device the silent backend plays; its handles must keep the loop from being
    // started again on every move event, as a device's do.
    engine::AudioEngine::getInstance()->setBackend(nullptr);
    // The listener below holds this by reference, so it is cleared again before the vector goes
    // out of scope.
    std::vector<std::string> asked;
    engine::AudioEngine::getInstance()->setPlayListener(
        [&asked](const std::string&, const std::string& path) { asked.push_back(path); });
    item->setMovingSoundEffect("Sounds/clean/paper.mp3");
    std::vector<Point> path;
    // Twenty moves from x 105 to 200, each a chance to start the loop again; two drags may still
    // ask just twice.
    for (int i = 1; i <= 20; ++i) path.push_back(Point(100.0f + 5.0f * i, 100));
    drag(path);
    // A full second lets the fly-back finish, so the second drag starts from (100, 100) again.
    frame(60);
    drag(path);
    engine::AudioEngine::getInstance()->setPlayListener({});
    EXPECT_EQ(joined(asked), "Sounds/clean/paper.mp3 Sounds/clean/paper.mp3");
}

}  // namespace
