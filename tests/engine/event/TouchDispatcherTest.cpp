/*
 * Feeds hand-made touch phases to a dispatcher and compares what the handlers hear, gathered in
 * one log string, with the expected sequence. The value a handler returns from onTouchBegan
 * decides whether it claims the touch; later phases of that touch id go to its claimers alone, and
 * a claimer registered as swallowing hides the touch from the handlers after it. Further tests
 * follow several ids at once, change the handlers in the middle of a dispatch and read the
 * positions a touch carries. Each test builds its own dispatcher, so nothing carries over between
 * them.
 */
#include "engine/event/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Touch.h"
#include "engine/event/TouchHandler.h"

namespace {

using engine::Point;
using engine::Touch;
using engine::TouchDispatcher;
using Phase = TouchDispatcher::Phase;

// Logs "b<name>" when offered a touch, "m<name>", "e<name>", "c<name>" for what follows.
class LoggingHandler final : public engine::TouchHandler {
public:
    // The log is borrowed and shared by the handlers of a test, so their calls appear in one
    // common order. It must outlive them.
    LoggingHandler(std::string name, bool claims, std::string* log)
        : name_(std::move(name)), claims_(claims), log_(log) {}
    // The offer is logged before the hook runs, so it comes ahead of anything the hook causes.
    bool onTouchBegan(Touch*) override {
        add("b");
        if (onBegan) onBegan();
        return claims_;
    }
    void onTouchMoved(Touch*) override {
        add("m");
        if (onMoved) onMoved();
    }
    void onTouchEnded(Touch*) override { add("e"); }
    void onTouchCancelled(Touch*) override { add("c"); }
    std::function<void()> onBegan, onMoved;

private:
    // The space goes in front of every entry but the first, so "b1" followed by "b0" reads "b1 b0"
    // with nothing trailing.
    void add(const char* what) { *log_ += (log_->empty() ? "" : " ") + std::string(what) + name_; }
    std::string name_;
    bool claims_;
    std::string* log_;
};

// Swallowing takes effect only together with a claim: a handler that swallows but declines lets
// the touch go on to the next.
struct HandlerRow {
    int priority;
    bool swallows, claims;
};

struct OrderCase {
    const char* name;
    std::vector<HandlerRow> handlers;  // registered in this order, named 0, 1, 2...
    std::string expected;              // for one touch: began, moved, ended
};

class TouchOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(TouchOrderTest, OffersClaimsAndSwallowsInOrder) {
    TouchDispatcher dispatcher;
    std::string log;
    std::vector<std::unique_ptr<LoggingHandler>> handlers;
    for (const HandlerRow& h : GetParam().handlers) {
        // The name is the vector's size before the push, so it equals the row's index. The
        // handlers are held by pointer because the dispatcher keeps their addresses, which must
        // not move when the vector grows.
        handlers.push_back(std::make_unique<LoggingHandler>(std::to_string(handlers.size()), h.claims, &log));
        dispatcher.addTargetedHandler(handlers.back().get(), h.priority, h.swallows);
    }
    dispatcher.handleTouch(Phase::Began, 1, Point(1, 1));
    dispatcher.handleTouch(Phase::Moved, 1, Point(2, 2));
    dispatcher.handleTouch(Phase::Ended, 1, Point(3, 3));
    EXPECT_EQ(log, GetParam().expected);
}

// In the non-swallowing case, 0 claims and lets the touch pass, 1 claims and swallows it, and 2 is
// never asked. Both claimers then hear each later phase in the same order: "m0 m1 e0 e1".
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchOrderTest,
    testing::Values(
        OrderCase{"LowerPriorityFirst", {{0, true, false}, {-1, true, false}, {1, true, false}}, "b1 b0 b2"},
        OrderCase{"EqualPriorityMostRecentFirst",
                  {{0, true, false}, {0, true, false}, {0, true, false}},
                  "b2 b1 b0"},
        OrderCase{"SwallowingClaimHidesTheTouch",
                  {{0, true, true}, {-129, true, true}, {-128, true, true}},
                  "b1 m1 e1"},
        OrderCase{"DeclinedTouchGoesOn", {{1, true, true}, {-128, true, false}}, "b1 b0 m0 e0"},
        OrderCase{"NonSwallowingClaimLetsOthersClaimToo",
                  {{-1, false, true}, {0, true, true}, {1, true, true}},
                  "b0 b1 m0 m1 e0 e1"},
        OrderCase{"NobodyClaims", {{0, true, false}}, "b0"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TouchDispatcherTest, SeveralTouchIdsGoToTheirOwnClaimers) {
    TouchDispatcher dispatcher;
    std::string log;
    LoggingHandler first("A", true, &log), second("B", true, &log);
    dispatcher.addTargetedHandler(&first, 0, true);
    dispatcher.addTargetedHandler(&second, 1, true);
    dispatcher.handleTouch(Phase::Began, 1, Point());  // A claims touch 1
    // Removal also ends A's claim on touch 1. Registering A again below does not bring the claim
    // back, so the later move of touch 1 logs nothing.
    dispatcher.removeHandler(&first);
    dispatcher.addTargetedHandler(&first, 2, true);    // now B is ahead
    dispatcher.handleTouch(Phase::Began, 2, Point());  // B claims touch 2
    dispatcher.handleTouch(Phase::Moved, 2, Point());
    dispatcher.handleTouch(Phase::Moved, 1, Point());  // A was removed: its touch is gone with it
    dispatcher.handleTouch(Phase::Cancelled, 2, Point());
    EXPECT_EQ(log, "bA bB mB cB");
}

TEST(TouchDispatcherTest, HandlersAddedOrRemovedDuringADispatchAreSafe) {
    TouchDispatcher dispatcher;
    std::string log;
    LoggingHandler front("F", false, &log), back("K", true, &log), late("L", true, &log);
    // F has the lower priority number and so runs before K, which makes its removal of K come
    // ahead of K's turn. F declines the touch, so F itself does not stop it from going on.
    front.onBegan = [&] {
        dispatcher.removeHandler(&back);
        dispatcher.addTargetedHandler(&late, 5, true);
        front.onBegan = nullptr;
    };
    dispatcher.addTargetedHandler(&back, 1, true);
    dispatcher.addTargetedHandler(&front, 0, true);
    dispatcher.handleTouch(Phase::Began, 1, Point());  // K removed, L added: neither is offered this touch
    // F declined and nobody else was offered touch 1, so its end logs nothing.
    dispatcher.handleTouch(Phase::Ended, 1, Point());
    dispatcher.handleTouch(Phase::Began, 2, Point());  // L is offered the next one
    // L drops itself while handling its own move. That ends its claim as well, so "mL" is the last
    // entry.
    late.onMoved = [&] { dispatcher.removeHandler(&late); };
    dispatcher.handleTouch(Phase::Moved, 2, Point());
    dispatcher.handleTouch(Phase::Ended, 2, Point());  // removed: hears no end
    EXPECT_EQ(log, "bF bF bL mL");
}

TEST(TouchDispatcherTest, TheTouchKnowsWhereItStartedAndWhereItWas) {
    TouchDispatcher dispatcher;
    std::string log;
    struct Tracker : engine::TouchHandler {
        bool onTouchBegan(Touch*) override { return true; }
        // Keeps only the values of the latest move, so the checks below see the second one.
        void onTouchMoved(Touch* t) override { delta = t->getDelta(), start = t->getStartLocation(); }
        Point delta, start;
    } tracker;
    dispatcher.addTargetedHandler(&tracker, 0, true);
    dispatcher.handleTouch(Phase::Began, 3, Point(10, 10));
    dispatcher.handleTouch(Phase::Moved, 3, Point(15, 12));
    dispatcher.handleTouch(Phase::Moved, 3, Point(20, 20));
    // The delta is measured from the previous position, not from the start: (20, 20) minus (15,
    // 12) is (5, 8).
    EXPECT_EQ(tracker.delta, Point(5, 8));
    EXPECT_EQ(tracker.start, Point(10, 10));
    dispatcher.setDispatchEvents(false);
    dispatcher.handleTouch(Phase::Ended, 3, Point(20, 20));  // a touch in progress still ends
    dispatcher.handleTouch(Phase::Began, 4, Point(0, 0));    // a new one is ignored
    dispatcher.handleTouch(Phase::Moved, 4, Point(9, 9));
    // Had touch 4 been claimed, its move from (0, 0) to (9, 9) would have changed the delta to (9,
    // 9).
    EXPECT_EQ(tracker.delta, Point(5, 8));  // touch 4 reached nobody
}

}  // namespace
