/*
 * Checks how per-frame figures are reduced to percentiles and written out as JSON grouped by
 * stage. The text is searched for exact fragments, so field order and the three decimals are part
 * of what is tested.
 */
#include "desktop/BenchRecorder.h"

#include <gtest/gtest.h>

using desktop::BenchRecorder;

TEST(BenchRecorderTest, PercentilesTakeTheNearestRank) {
    // The result is one of the values, not a blend: half of four values is rank 2, giving 2 and
    // not 2.5, and 0.95 of twenty is rank 19, giving 19. Input may be unsorted, and an empty list
    // gives 0.
    const struct {
        std::vector<double> values;
        double share;
        double expected;
    } cases[] = {
        {{}, 0.5, 0},
        {{7}, 0.95, 7},
        {{3, 1, 2}, 0.5, 2},
        {{4, 1, 3, 2}, 0.5, 2},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 100}, 0.95, 19},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 100}, 1.0, 100},
    };
    for (const auto& c : cases) EXPECT_EQ(BenchRecorder::percentile(c.values, c.share), c.expected);
}

TEST(BenchRecorderTest, JsonListsStagesInTheOrderFirstSeenWithTheirFigures) {
    BenchRecorder bench;
    bench.record("MainScene", {2.0, 10, 40, 3, 100, 1000});
    bench.record("CleanScene/BedroomLayer", {5.0, 20, 80, 6, 300, 4000});
    bench.record("MainScene", {4.0, 12, 44, 3, 120, 1000});
    bench.record("MainScene", {3.0, 11, 42, 3, 110, 2000});
    const std::string json = bench.json(1024, 768);
    const size_t home = json.find(
        "\"stage\":\"MainScene\",\"frames\":3,\"frameMs\":{\"median\":3.000,\"p95\":4.000,\"max\":4.000}");
    const size_t bedroom = json.find("\"stage\":\"CleanScene/BedroomLayer\",\"frames\":1");
    ASSERT_NE(home, std::string::npos) << json;
    ASSERT_NE(bedroom, std::string::npos) << json;
    EXPECT_LT(home, bedroom);
    EXPECT_NE(json.find("\"drawCalls\":{\"median\":11.000,\"max\":12.000}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"textureBytes\":{\"median\":1000.000,\"max\":2000.000}"), std::string::npos)
        << json;
    // Searching backwards from position 0 can match there alone, so this tests how the text
    // begins.
    EXPECT_EQ(json.rfind("{\"width\":1024,\"height\":768,", 0), 0u);
}
