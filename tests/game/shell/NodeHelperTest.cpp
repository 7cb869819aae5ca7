/*
 * Checks reading a rect from text, two millisecond clocks that wrap in 32 bits, and the centre of
 * a node. The parsing and centre tests stand alone. The clock test switches the shared clock to
 * simulated time and has to switch it back to real time for whatever runs next.
 */
#include "shell/NodeHelper.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Node.h"
#include "shell/Util.h"

using engine::Clock;
using engine::Rect;

namespace {

TEST(NodeHelperTest, StringToRectReadsFourIntegerFields) {
    struct Case {
        const char* text;
        const char* delimiters;
        Rect expected;
    };
    const Case cases[] = {
        {"10,20,30,40", ",", {10, 20, 30, 40}},
        {"10,,20", ",", {10, 20, 0, 0}},  // empty fields are skipped
        {"7", ",", {7, 0, 0, 0}},
        {"", ",", {0, 0, 0, 0}},
        {",,,", ",", {0, 0, 0, 0}},
        {" 12, -3,+4 ,x9", ",", {12, -3, 4, 0}},  // atoi: blanks, signs; no digits gives 0
        {"5.9,2e3,8px,", ",", {5, 2, 8, 0}},      // the number ends at the first non-digit
        {"1 2;3 4;5", " ;", {1, 2, 3, 4}},        // any of the delimiters; a fifth field is ignored
        {"99999999999,1,1,1", ",", {2147483647.0f, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NodeHelper::stringToRect(c.text, c.delimiters), c.expected);
    }
}

// Simulated time of day in microseconds whose millisecond count, taken mod 2^32, is `ms32`.
int64_t microsWithLow32Millis(uint32_t ms32) {
    const int64_t base = Clock::kSimulatedEpochMicros / 1000;  // milliseconds
    // Rounds up to the first multiple of 2^32 above the epoch, so adding ms32 sets the low 32 bits
    // exactly and the time cannot fall before the epoch.
    const int64_t wrapped = (base / (int64_t{1} << 32) + 1) * (int64_t{1} << 32);
    return (wrapped + ms32) * 1000;
}

TEST(NodeHelperTest, MillisecondClocksWrapIn32Bits) {
    using ClockFn = int32_t (*)();
    const ClockFn clocks[] = {&NodeHelper::milliSecondNow, &Util::getCurrentTime};
    // A step of 1500 ms takes the first start past 2^32, to 799, and the second past the largest
    // int32_t, to a negative value; the third crosses neither limit.
    const uint32_t startsBeforeWrap[] = {0xFFFFFFFFu - 700, 0x7FFFFFFFu - 700, 1000};
    Clock& clock = Clock::instance();
    clock.setMode(Clock::Mode::Simulated);
    for (ClockFn now : clocks) {
        for (uint32_t start : startsBeforeWrap) {
            SCOPED_TRACE(testing::Message() << "start " << start);
            clock.setSimulatedMicros(microsWithLow32Millis(start) + 250);  // sub-millisecond part is dropped
            const int32_t before = now();
            EXPECT_EQ(static_cast<uint32_t>(before), start);
            // The argument is in seconds.
            clock.advance(1.5);
            const int32_t after = now();
            // Unsigned subtraction works modulo 2^32, so 799 minus 0xFFFFFFFF - 700 still gives
            // 1500; the signed values could overflow.
            EXPECT_EQ(static_cast<uint32_t>(after) - static_cast<uint32_t>(before), 1500u);
        }
    }
    clock.setSimulatedMicros(Clock::kSimulatedEpochMicros);
    clock.setMode(Clock::Mode::Real);
}

TEST(NodeHelperTest, NodeCentreIsHalfItsContentSize) {
    EXPECT_EQ(NodeHelper::getNodeCenterLocal(nullptr), engine::Point(0, 0));
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(30, 11));
    // A position away from the origin shows that it is left out: the centre is (15, 5.5), not
    // (115, 205.5).
    node->setPosition(100, 200);
    EXPECT_EQ(NodeHelper::getNodeCenterLocal(node), engine::Point(15, 5.5f));
    // create() hands the node to the autorelease pool, so draining frees it.
    engine::AutoreleasePool::getInstance()->drain();
}

}  // namespace
