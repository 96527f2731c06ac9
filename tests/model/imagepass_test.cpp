#include "model/imagepass.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(StoreTracedLineTest, CopiesGridRowsIntoTheSegmentsColumn) {
    Array2D cloud(3, 4);
    const std::vector<double> line{0, 11, 12, 0, 14, 0};
    storeTracedLine(cloud, 2, line, 4);
    EXPECT_EQ(cloud(2, 1), 11);
    EXPECT_EQ(cloud(2, 2), 12);
    EXPECT_EQ(cloud(2, 3), 0);
    EXPECT_EQ(cloud(2, 4), 14);
    for (int l = 0; l <= 4; ++l) {
        EXPECT_EQ(cloud(1, l), 0);
        EXPECT_EQ(cloud(3, l), 0);
    }
    EXPECT_EQ(cloud(2, 0), 0);
}

TEST(StoreTracedLineTest, NeverWritesOrReadsPastEitherArray) {
    Array2D cloud(2, 3);
    // A taller image: more grid rows than the cloud holds.
    const std::vector<double> tall{0, 1, 2, 3, 4, 5, 6};
    storeTracedLine(cloud, 1, tall, 6);
    EXPECT_EQ(cloud(1, 3), 3);
    // A line shorter than the grid rows it claims.
    const std::vector<double> shortLine{0, 7};
    storeTracedLine(cloud, 2, shortLine, 3);
    EXPECT_EQ(cloud(2, 1), 7);
    EXPECT_EQ(cloud(2, 2), 0);
    // Segments outside the cloud are left out.
    storeTracedLine(cloud, 3, tall, 3);
    storeTracedLine(cloud, -1, tall, 3);
    storeTracedLine(cloud, 1, std::vector<double>{}, 3);
    EXPECT_EQ(cloud(1, 1), 1);
    EXPECT_EQ(cloud(2, 3), 0);
}

TEST(ImageSpanTest, LargerSide) {
    EXPECT_EQ(imageSpan(480, 640), 640);
    EXPECT_EQ(imageSpan(640, 480), 640);
    EXPECT_EQ(imageSpan(500, 500), 500);
}

TEST(ImageStatusTextTest, NumberAndSegmentCount) {
    EXPECT_EQ(imageStatusText(3, 24), "Image 3 of 24");
    EXPECT_EQ(imageStatusText(1, 1), "Image 1 of 1");
    EXPECT_EQ(imageStatusText(2, 2.5), "Image 2 of 2.5");
}

struct RemainingCase {
    double segments;
    int k;
    int elapsed1, elapsed2;
    const char *text; // nullptr: unchanged
};

class TimeRemainingTest : public ::testing::TestWithParam<RemainingCase> {};

TEST_P(TimeRemainingTest, Text) {
    const RemainingCase &c = GetParam();
    const auto text = timeRemainingText(c.segments, c.k, c.elapsed1, c.elapsed2);
    if (!c.text) {
        EXPECT_FALSE(text.has_value());
        return;
    }
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Estimates, TimeRemainingTest,
    ::testing::Values(
        // (24 / 3 * 1200 - 1200) / 3600 = 2.33 minutes, shown as 3.
        RemainingCase{23, 3, 1200, 1200, "Approx 3 mins remaining"},
        // (5 / 3 * 600 - 600) / 3600 = 0.11 minutes.
        RemainingCase{4, 3, 600, 600, "Less than a minute remaining"},
        RemainingCase{23, 1, 1200, 1200, nullptr}, RemainingCase{23, 2, 5000, 5000, nullptr},
        // The second reading is subtracted on its own: 24 / 4 * 3600 - 7200 = 14400 ticks.
        RemainingCase{23, 4, 3600, 7200, "Approx 5 mins remaining"},
        // Rounded to the nearest minute before the one is added: 1.6 -> 2 -> 3.
        RemainingCase{9, 5, 3600, 1440, "Approx 3 mins remaining"},
        // Time already past the estimate.
        RemainingCase{4, 5, 600, 6000, "Less than a minute remaining"},
        // A saturated estimate does not overflow into a negative count.
        RemainingCase{1e12, 3, 2000000000, 0, "Approx 2147483648 mins remaining"}));

} // namespace
