/*
 * Checks how the rotation axis comes from two traced height markers and is then sampled down the
 * picture. axisFromMarkers takes 1-based marker numbers and the picture height, and gives the
 * axis's x at row 0, its slope and its x at the bottom; centreCalibration gives one centre x per
 * grid sample at the rows sampledRows yields; meanLinePosition averages a traced line. One test
 * traces a drawn laser picture twice to check the calibrated centres against a real trace.
 */
#include "tracing/rotationaxis.h"

#include "tracing/heightgrid.h"
#include "tracing/linefinder.h"

#include "tracefixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(AxisFromMarkers, FollowsTheChosenMarkersToTheTopAndBottomRows) {
    const std::vector<HeightMarker> markers = {{128, 500}, {500, 530}, {896, 548}};
    // Markers 1 and 3 are used and the middle one ignored: shift 48 / (896 - 128) = 0.0625,
    // topMark 500 - 8 = 492, and bottomMark at row 1024, 492 + 64 = 556.
    const auto axis = axisFromMarkers(markers, 1, 3, 1024);
    ASSERT_TRUE(axis.has_value());
    EXPECT_EQ(axis->pixelShift, 48);
    EXPECT_EQ(axis->axis.shift, 0.0625f);
    EXPECT_EQ(axis->axis.topMark, 492);
    EXPECT_EQ(axis->bottomMark, 556);
}

TEST(AxisFromMarkers, TopRightOfBottomGivesANegativeSlope) {
    const std::vector<HeightMarker> markers = {{100, 600}, {900, 520}};
    // Slope -80 / 800 = -0.1; topMark 600 + 0.1 * 100 = 610, bottomMark 610 - 0.1 * 1000 = 510.
    const auto axis = axisFromMarkers(markers, 1, 2, 1000);
    ASSERT_TRUE(axis.has_value());
    EXPECT_EQ(axis->pixelShift, -80);
    EXPECT_FLOAT_EQ(axis->axis.shift, -0.1f);
    EXPECT_EQ(axis->axis.topMark, 610);
    EXPECT_EQ(axis->bottomMark, 510);
}

TEST(AxisFromMarkers, MarkersOnOneRowGiveAnUprightAxisThroughTheTopMarker) {
    const std::vector<HeightMarker> markers = {{300, 400}, {300, 460}};
    for (int bottom : {1, 2}) {
        // Bottom 1 names the same marker as the top and is still accepted; pixelShift is then 0.
        const auto axis = axisFromMarkers(markers, 1, bottom, 1000);
        ASSERT_TRUE(axis.has_value());
        EXPECT_EQ(axis->axis.shift, 0.0f);
        EXPECT_FALSE(std::isnan(axis->axis.shift));
        EXPECT_EQ(axis->axis.topMark, 400);
        EXPECT_EQ(axis->bottomMark, 400);
        EXPECT_EQ(axis->pixelShift, bottom == 2 ? 60 : 0);
    }
}

TEST(AxisFromMarkers, NumbersNamingNoMarkerGiveNoAxis) {
    const std::vector<HeightMarker> markers = {{10, 1}, {20, 2}, {30, 3}, {40, 4}};
    EXPECT_FALSE(axisFromMarkers(markers, 0, 4, 100).has_value());
    EXPECT_FALSE(axisFromMarkers(markers, 1, 5, 100).has_value());
    EXPECT_FALSE(axisFromMarkers(markers, -3, 2, 100).has_value());
    EXPECT_FALSE(axisFromMarkers(markers, 5, 1, 100).has_value());
    EXPECT_FALSE(axisFromMarkers({}, 1, 1, 100).has_value());
    // Numbers outside 1 to the marker count give nothing; their order is not checked, so top 4
    // over bottom 1 still gives an axis.
    EXPECT_TRUE(axisFromMarkers(markers, 4, 1, 100).has_value());
}

TEST(CentreCalibration, TakesTheAxisAtEachSampledRowOfAFullPicture) {
    // 1024 rows in 64 divisions: samples at rows 16, 32, ... 1008 and the last row 1023.
    const RotationAxis axis{492, 0.0625f};
    // Gap 16, so centre[1] = 492 + 0.0625 * 16 = 493 and centre[63] = 492 + 0.0625 * 1008 = 555;
    // index 0 stays 0.
    const HeightGridLayout grid = layHeightGrid(64, 1024);
    const std::vector<double> centre =
        centreCalibration(axis, grid.heightGrid, sampledRows(1024, grid.gap, 0.0f, 1.0f));
    ASSERT_EQ(centre.size(), 65u);
    EXPECT_EQ(centre[0], 0.0);
    EXPECT_DOUBLE_EQ(centre[1], 493.0);
    EXPECT_DOUBLE_EQ(centre[63], 555.0);
    EXPECT_DOUBLE_EQ(centre[64], 492.0 + 0.0625 * 1023);
}

TEST(CentreCalibration, TiltedAxisWithARectangleFromHalfWayFollowsTheSampledRows) {
    // Gap 5 from row 505: sample i lies at row 500 + 5i, not at (i - 1) * 5.
    const RotationAxis axis{400, 0.1f};
    // centre[1] = 400 + 0.1 * 505 = 450.5, centre[99] at row 995 = 499.5, and centre[100] at the
    // last row, 999, = 499.9.
    const std::vector<double> centre =
        centreCalibration(axis, 200, sampledRows(1000, 5, 0.5f, 1.0f));
    ASSERT_EQ(centre.size(), 201u);
    EXPECT_NEAR(centre[1], 450.5, 1e-5);
    EXPECT_NEAR(centre[50], 475.0, 1e-5);
    EXPECT_NEAR(centre[99], 499.5, 1e-5);
    EXPECT_NEAR(centre[100], 499.9, 1e-5);
    // Grid rows past the last sample carry no line; they keep the last sampled row's axis.
    EXPECT_NEAR(centre[101], 499.9, 1e-5);
    EXPECT_NEAR(centre[200], 499.9, 1e-5);
}

TEST(CentreCalibration, MeetsTheTracedCentreLineAtEverySample) {
    // The centre picture shows the laser on the axis itself, leaning right going down.
    TestPicture picture(200, 400);
    // Draws a three-pixel red line along x = 40 + 0.25 y, the axis both traces must find.
    for (int y = 0; y < 400; ++y) {
        const int x = static_cast<int>(std::lround(40 + 0.25 * y));
        picture.fill(y, x - 1, x + 1, rgb(255, 0, 0));
    }
    RecognitionSettings settings;
    settings.laserColour = rgb(255, 0, 0);
    settings.colourRange = 50;
    settings.gapValue = 10;
    settings.red = true;
    const HeightGridLayout grid = layHeightGrid(40, 400);
    NullTraceObserver observer;

    const LineTrace centreTrace =
        traceLine(picture.view(), settings, SelectionRect{}, grid, true, observer);
    // The centre trace must leave exactly two markers, which become top and bottom.
    ASSERT_EQ(centreTrace.markers.size(), 2u);
    const auto fromMarkers = axisFromMarkers(centreTrace.markers, 1, 2, 400);
    ASSERT_TRUE(fromMarkers.has_value());

    // A segment picture traced through a rectangle that starts half way down.
    const SelectionRect lowerHalf{0.0f, 0.5f, 1.0f, 1.0f};
    const LineTrace segment = traceLine(picture.view(), settings, lowerHalf, grid, false, observer);
    const std::vector<double> centre = centreCalibration(fromMarkers->axis, grid.heightGrid,
                                                         sampledRows(400, grid.gap, 0.5f, 1.0f));
    int sampled = 0;
    for (int i = 1; i <= grid.heightGrid; ++i) {
        if (segment.line[i] > 0) {
            ++sampled;
            // Only samples holding a line are compared, each within a pixel of the calibrated
            // axis.
            EXPECT_NEAR(segment.line[i], centre[i], 1.0) << "sample " << i;
        }
    }
    EXPECT_EQ(sampled, 20); // rows 210 to 390 and 399
}

TEST(MeanLinePosition, AveragesTracedSamplesOnly) {
    const std::vector<double> line = {0, 500, 502, 0, 504, 900};
    // Zero entries are skipped and the entry past index 4 ignored: (500 + 502 + 504) / 3 = 502.
    EXPECT_EQ(meanLinePosition(line, 4), 502);
}

TEST(MeanLinePosition, KeepsTheRunningSumWhole) {
    // 0.5 + 0.5 + 0.5 + 0.4 rounds to 1, 2, 3, 3 along the way: 3 / 4 gives 1, where the
    // exact sum 1.9 / 4 would give 0.
    const std::vector<double> line = {0, 0.5, 0.5, 0.5, 0.4};
    EXPECT_EQ(meanLinePosition(line, 4), 1);
}

TEST(MeanLinePosition, NoTracedSampleHasNoMean) {
    EXPECT_FALSE(meanLinePosition(std::vector<double>(10, 0.0), 8).has_value());
    EXPECT_FALSE(meanLinePosition({}, 8).has_value());
}

} // namespace
