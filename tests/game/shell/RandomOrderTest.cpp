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

// The shopping card's three goods of nine and the fridge's five of seventeen: one random number per value,
// so every later random choice of the game sees the sequence it would see after k draws.
TEST(RandomOrderTest, PickingKOfNTakesKNumbersAndDrawsAsTheFullOrderBegins) {
    struct Case {
        int first, last, count;
        std::vector<long> numbers;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, 8, 3, {8, 8, 0}, {8, 0, 7}},
        {1, 17, 5, {0, 0, 0, 0, 0}, {1, 17, 16, 15, 14}},
        {1, 17, 5, {16, 15, 14, 13, 12}, {17, 16, 15, 14, 13}},
        {0, 2, 5, {0, 0, 0}, {0, 2, 1}},  // more than there are: all of them
        {0, 8, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " of " << c.first << ".." << c.last);
        long used = 0;
        const std::vector<long> numbers = c.numbers;
        RandomOrder::Source counting = [&] {
            return used < static_cast<long>(numbers.size()) ? numbers[static_cast<size_t>(used++)]
                                                            : (++used, 0L);
        };
        const std::vector<int> picked =
            RandomOrder::pick(RandomOrder::range(c.first, c.last), c.count, counting);
        EXPECT_EQ(picked, c.expected);
        EXPECT_EQ(used, static_cast<long>(picked.size())) << "one random number per value";
        const std::vector<int> full =
            RandomOrder::draw(RandomOrder::range(c.first, c.last), scripted(c.numbers));
        EXPECT_TRUE(std::equal(picked.begin(), picked.end(), full.begin()))
            << "the full order starts the same";
    }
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
