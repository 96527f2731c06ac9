/*
 * Checks calibrateScale, which finds the first grid sample holding an edge line, takes the axis at
 * that sample's own picture row and divides the gap between the two by the distance to give the
 * scale unit. Each refused input comes back as a ScaleFailure with unit 0.
 */
#include "tracing/scalecalibration.h"

#include "tracing/heightgrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gap 5 across the whole picture, for the tests whose upright axis makes the row matter little.
const std::vector<int> fullRows = sampledRows(1000, 5, 0.0f, 1.0f);

TEST(ScaleCalibration, UsesTheFirstSampleWithALine) {
    const std::vector<double> line = {0, 0, 0, 212.4, 300, 0};
    // Sample 3 is the first nonzero entry; its 212.4 counts as 212, giving (512 - 212) / 0.15 =
    // 2000, and sample 4 plays no part.
    const ScaleResult scale = calibrateScale(line, 4, fullRows, RotationAxis{512, 0.0f}, 200, 0.15);
    ASSERT_TRUE(scale.ok());
    EXPECT_NEAR(scale.unit, 2000.0, 1e-9);
}

TEST(ScaleCalibration, TiltedAxisIsTakenAtTheEdgeSamplesOwnRow) {
    // The edge rectangle starts half way down and the first line is in sample 3, at row 515,
    // where the axis stands at 400 + 51.5. Pairing by grid index would have used row 10.
    const std::vector<int> lowerRows = sampledRows(1000, 5, 0.5f, 1.0f);
    const std::vector<double> line = {0, 0, 0, 260.6, 262};
    const ScaleResult scale =
        calibrateScale(line, 200, lowerRows, RotationAxis{400, 0.1f}, 200, 0.5);
    ASSERT_TRUE(scale.ok());
    EXPECT_NEAR(scale.unit, (400 + 0.1f * 515.0 - 261) / 0.5, 1e-9);
    EXPECT_NEAR(scale.unit, 381.0, 1e-5);
}

struct FailureCase {
    const char *what;
    std::vector<double> line;
    int heightGrid;
    int axisGridRows;
    double distance;
    ScaleFailure failure;
};

class ScaleFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ScaleFailures, AreReportedWithoutAScale) {
    const FailureCase &c = GetParam();
    // Every case uses an upright axis at x 500, so an edge must lie below 500 to be left of it.
    const ScaleResult scale = calibrateScale(c.line, c.heightGrid, fullRows,
                                             RotationAxis{500, 0.0f}, c.axisGridRows, c.distance);
    EXPECT_FALSE(scale.ok()) << c.what;
    EXPECT_EQ(scale.failure, c.failure) << c.what;
    EXPECT_EQ(scale.unit, 0.0) << c.what;
}

// Distance exactly 0 is NoDistance, while a negative or vanishing distance, like an edge on or
// right of the axis, gives NotLeftOfAxis; an entry past heightGrid is no edge line.
const FailureCase failureCases[] = {
    {"no sample holds a line", {0, 0, 0, 0}, 3, 200, 0.15, ScaleFailure::NoEdgeLine},
    {"a line only past the grid", {0, 0, 0, 0, 420}, 3, 200, 0.15, ScaleFailure::NoEdgeLine},
    {"an empty line", {}, 3, 200, 0.15, ScaleFailure::NoEdgeLine},
    {"first line past the axis rows", {0, 0, 0, 420}, 3, 2, 0.15, ScaleFailure::EdgeOutsideAxis},
    {"no axis at all", {0, 420}, 1, 0, 0.15, ScaleFailure::EdgeOutsideAxis},
    {"distance 0", {0, 420}, 1, 200, 0.0, ScaleFailure::NoDistance},
    // A mirrored set-up: the laser line right of the axis.
    {"edge right of the axis", {0, 800, 100}, 2, 200, 0.15, ScaleFailure::NotLeftOfAxis},
    {"edge on the axis", {0, 500}, 1, 200, 0.15, ScaleFailure::NotLeftOfAxis},
    {"negative distance", {0, 420}, 1, 200, -0.15, ScaleFailure::NotLeftOfAxis},
    {"a distance too small to divide by", {0, 420}, 1, 200, 1e-320, ScaleFailure::NotLeftOfAxis},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScaleFailures, ::testing::ValuesIn(failureCases));

TEST(ScaleCalibration, OnlySamplesThatWereTakenCount) {
    // Two sample rows only: a value beyond them cannot be an edge sample.
    const std::vector<int> twoRows = {5, 10};
    const std::vector<double> line = {0, 0, 0, 420};
    // Sample 3 has no row in twoRows, so its 420 is not taken as the edge.
    EXPECT_EQ(calibrateScale(line, 3, twoRows, RotationAxis{500, 0.0f}, 200, 0.15).failure,
              ScaleFailure::NoEdgeLine);
}

} // namespace
