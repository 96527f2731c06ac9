#include "platform/reduceddecode.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    int width, height, minimumWidth, minimumHeight;
    DecodeSize expected;
};

class ReducedDecode : public ::testing::TestWithParam<Case> {};

TEST_P(ReducedDecode, SmallestFastReductionThatStillCoversTheMinimum) {
    const Case c = GetParam();
    EXPECT_EQ(reducedDecodeSize(c.width, c.height, c.minimumWidth, c.minimumHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ReducedDecode,
    ::testing::Values(
        // 1/8 would give 375 rows: a quarter is the smallest that covers 400 x 400.
        Case{4000, 3000, 400, 400, {1000, 750}},
        // Exactly 400 on the short side is enough.
        Case{3200, 3200, 400, 400, {400, 400}},
        // The decoder rounds up, so 3199 rows still give 400 at 1/8.
        Case{3201, 3199, 400, 400, {401, 400}},
        // A quarter of 1200 rows is 300, too few: a half.
        Case{1600, 1200, 400, 400, {800, 600}},
        // The long side decides when the picture is turned on its side.
        Case{3000, 4000, 400, 400, {750, 1000}},
        // Under twice the minimum: only the slow eighths would cover it, so the full size.
        Case{640, 480, 400, 400, {640, 480}}, Case{700, 700, 400, 400, {700, 700}},
        // Smaller than the minimum, or near it on one side.
        Case{300, 200, 400, 400, {300, 200}}, Case{450, 2000, 400, 400, {450, 2000}},
        // Nothing to reduce.
        Case{0, 0, 400, 400, {0, 0}}));

} // namespace
