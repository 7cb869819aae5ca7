#include "shell/RandomOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "shell/SoundUtil.h"

namespace {

// A source that gives the numbers listed, then zeros.
RandomOrder::Source scripted(std::vector<long> numbers) {
    return [numbers, i = size_t{0}]() mutable { return i < numbers.size() ? numbers[i++] : 0L; };
}

TEST(RandomOrderTest, EachDrawMovesTheLastValueLeftIntoThePlaceTaken) {
    struct Case {
        std::vector<long> numbers;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 3, 2, 1}},
        {{3, 2, 1, 0}, {3, 2, 1, 0}},
        {{1, 1, 1, 0}, {1, 3, 2, 0}},
        {{5, 7, 2147483647L}, {1, 3, 2, 0}},  // modulo the number of values left: 5%4, 7%3, max%2
    };
    for (const Case& c : cases) EXPECT_EQ(RandomOrder::draw({0, 1, 2, 3}, scripted(c.numbers)), c.expected);
    EXPECT_TRUE(RandomOrder::draw({}, scripted({})).empty());
}

TEST(RandomOrderTest, TheTuneOrderIsAlwaysAPermutation) {
    for (int visit = 0; visit < 20; ++visit) {
        drawBgmIndex();
        std::vector<int> order(bgmIndex, bgmIndex + 4);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    }
}

}  // namespace
