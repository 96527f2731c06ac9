/*
 * Checks the run planning helpers against tables of named cases. For full, incomplete and lathe
 * scans it tests planRun's usability, array capacity, segment count and progress maximum. It also
 * tests where a pass ends, and the segment count, ring size, step and per-segment angle the model
 * is built with. The height scale is checked last, and each table row runs as one test named by
 * its name field.
 */
#include "model/runplan.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Only these four fields are set; every other ScanSettings field keeps its default.
ScanSettings settings(bool lathe, bool incomplete, double segmentsField, double degreesField) {
    ScanSettings s;
    s.lathe = lathe;
    s.incomplete = incomplete;
    s.segmentsField = segmentsField;
    s.degreesField = degreesField;
    return s;
}

struct PlanCase {
    const char *name;
    ScanSettings settings;
    int gridRows;
    bool usable;
    int capacity;
    double segments;
    int progressMaximum;
};

class PlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanTest, CapacityCountAndUsability) {
    const PlanCase &c = GetParam();
    const RunPlan plan = planRun(c.settings, c.gridRows);
    EXPECT_EQ(plan.usable, c.usable);
    // An unusable plan is checked for usability alone, and its remaining fields are not compared.
    if (!c.usable)
        return;
    EXPECT_EQ(plan.capacity, c.capacity);
    EXPECT_DOUBLE_EQ(plan.segments, c.segments);
    EXPECT_EQ(plan.progressMaximum, c.progressMaximum);
}

// A lathe scan at 10 degrees holds 360 / 10 = 36 segments in its arrays but traces 1, and at 7
// degrees 360 / 7 = 51.43 gives capacity 51. A count of 0.4 stays usable with capacity 0. A
// capacity of 100000 is accepted and 100001 refused, and a 1e-6 degree lathe step, which would
// need 3.6e8 segments, is refused too.
INSTANTIATE_TEST_SUITE_P(
    Runs, PlanTest,
    ::testing::Values(
        PlanCase{"full", settings(false, false, 24, 15), 200, true, 24, 24, 24},
        PlanCase{"incomplete", settings(false, true, 10, 5), 200, true, 10, 10, 10},
        // Lathe: the arrays hold a full turn, the pass traces the segment field's count.
        PlanCase{"lathe10", settings(true, false, 1, 10), 200, true, 36, 1, 1},
        PlanCase{"lathe7", settings(true, true, 1, 7), 200, true, 51, 1, 1},
        PlanCase{"belowOne", settings(false, true, 0.4, 5), 200, true, 0, 0.4, 0},
        PlanCase{"latheZeroDegrees", settings(true, false, 1, 0), 200, false, 0, 0, 0},
        PlanCase{"latheNegativeDegrees", settings(true, false, 1, -10), 200, false, 0, 0, 0},
        PlanCase{"negativeSegments", settings(false, true, -3, 5), 200, false, 0, 0, 0},
        PlanCase{"largestHoldable", settings(false, false, 100000, 5), 200, true, 100000, 100000,
                 100000},
        PlanCase{"tooLarge", settings(false, false, 100001, 5), 200, false, 0, 0, 0},
        PlanCase{"tinyLatheStep", settings(true, false, 1, 1e-6), 200, false, 0, 0, 0}),
    [](const ::testing::TestParamInfo<PlanCase> &info) { return std::string(info.param.name); });

// A pass ends at the first image number above the segment count: with 1 segment image 2 ends it,
// and with 2.5 segments image 2 does not but image 3 does.
TEST(PlanTest, PassEndsOnlyWhenImageNumberPassesSegments) {
    const RunPlan plan = planRun(settings(true, false, 1, 10), 200);
    EXPECT_FALSE(plan.endsPassAt(1));
    EXPECT_TRUE(plan.endsPassAt(2));

    const RunPlan fractional = planRun(settings(false, true, 2.5, 5), 200);
    EXPECT_FALSE(fractional.endsPassAt(2));
    EXPECT_TRUE(fractional.endsPassAt(3));
}

struct AngleCase {
    const char *name;
    ScanSettings settings;
    double modelSegments;
    int ringSize;
    double step;
    bool closed;
    std::vector<std::pair<int, double>> angles; // segment, degrees
};

class AngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleTest, SegmentsStepAndAngles) {
    const AngleCase &c = GetParam();
    const double segments = modelSegments(c.settings);
    EXPECT_NEAR(segments, c.modelSegments, 0.005);
    EXPECT_EQ(ringSize(segments), c.ringSize);
    const double step = stepDegrees(c.settings, segments);
    EXPECT_NEAR(step, c.step, 1e-9);
    EXPECT_EQ(isClosedScan(c.settings.lathe, c.settings.incomplete), c.closed);
    for (const auto &[segment, degrees] : c.angles)
        EXPECT_NEAR(segmentAngleDegrees(step, segment), degrees, 1e-9) << "segment " << segment;
}

// Each angle is 90 - step x (segment - 1). full24 steps 360 / 24 = 15 degrees whatever its degree
// field of 99 says, so segment 24 lies at 90 - 15 x 23 = -255. lathe7 has 51.43 segments, a ring
// of 51 and segment 51 at 90 - 7 x 50 = -260. A lathe scan counts as closed even when it is marked
// incomplete.
INSTANTIATE_TEST_SUITE_P(
    Scans, AngleTest,
    ::testing::Values(
        AngleCase{"full24",
                  settings(false, false, 24, 99),
                  24,
                  24,
                  15,
                  true,
                  {{1, 90}, {2, 75}, {24, -255}}},
        AngleCase{"incomplete10at5",
                  settings(false, true, 10, 5),
                  10,
                  10,
                  5,
                  false,
                  {{1, 90}, {2, 85}, {10, 45}}},
        AngleCase{"lathe10", settings(true, false, 1, 10), 36, 36, 10, true, {{1, 90}, {36, -260}}},
        AngleCase{"lathe7",
                  settings(true, false, 1, 7),
                  51.43,
                  51,
                  7,
                  true,
                  {{1, 90}, {2, 83}, {51, -260}}},
        AngleCase{"latheIncomplete7", settings(true, true, 1, 7), 51.43, 51, 7, true, {{51, -260}}},
        AngleCase{"incompleteBelowOne", settings(false, true, 0.5, 5), 0.5, 0, 5, false, {}},
        AngleCase{
            "incompleteFraction", settings(false, true, 4.9, 5), 4.9, 4, 5, false, {{4, 75}}}),
    [](const ::testing::TestParamInfo<AngleCase> &info) { return std::string(info.param.name); });

// Counts below one, negative counts and NaN all give no ring; 0.99 gives 0 rather than rounding up
// to 1.
TEST(RingSizeTest, NoRingForCountsBelowOneOrUndefined) {
    EXPECT_EQ(ringSize(0.99), 0);
    EXPECT_EQ(ringSize(-5), 0);
    EXPECT_EQ(ringSize(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(ringSize(1.0), 1);
}

// 400 image rows at 5 per grid row make 80 grid rows, and 100 mm / 80 = 1.25.
TEST(HeightScaleTest, RealHeightOverRowsTimesGap) {
    // 100 mm spread over 400 image rows, 5 image rows per grid row.
    EXPECT_DOUBLE_EQ(heightScale(100, 400, 5), 1.25);
}

} // namespace
