/*
 * These tests check the grid arithmetic without any window. layHeightGrid turns a division count
 * and a picture height into a whole gap, an exact gap and a count of grid rows. sampledRows picks
 * rows at multiples of that gap inside a fractional area, plus the last row. insideIndices gives
 * the indices lying strictly between two fractional edges. Table-driven cases cover bad division
 * counts, clamping, rounding and empty ranges. A sweep checks that the sample count never exceeds
 * heightGrid + 1.
 */
#include "tracing/heightgrid.h"
#include "tracing/selectionrect.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// gap is the whole row step, singleGap the exact height / divisions, and heightGrid the number of
// grid rows.
struct GridCase {
    int height;
    int divisions;
    int gap;
    double singleGap;
    int heightGrid;
};

// Example: 600 / 250 = 2.4 gives a gap of 2 and 600 / 2 = 300 grid rows. 1000 / 400 = 2.5 rounds
// to a gap of 3, giving 1000 / 3 = 333 rows. Counts of zero or below count as one division, and
// more divisions than rows count as one per row.
const GridCase gridCases[] = {
    {1000, 200, 5, 5.0, 200},
    {1001, 200, 5, 5.005, 200},
    {600, 250, 2, 2.4, 300},
    {1000, 400, 3, 2.5, 333}, // a half rounds away from zero
    {1000, 3, 333, 1000.0 / 3, 3},
    {1000, 0, 1000, 1000.0, 1}, // no divisions counts as one
    {1000, -7, 1000, 1000.0, 1},
    {1000, 5000, 1, 1.0, 1000}, // more divisions than rows counts as
                                // one per row
    {1000, INT_MAX, 1, 1.0, 1000},
    {1, 200, 1, 1.0, 1},
};

class HeightGridTable : public ::testing::TestWithParam<GridCase> {};

TEST_P(HeightGridTable, LaysGapAndGridRows) {
    const GridCase &c = GetParam();
    const HeightGridLayout grid = layHeightGrid(c.divisions, c.height);
    EXPECT_EQ(grid.gap, c.gap);
    EXPECT_DOUBLE_EQ(grid.singleGap, c.singleGap);
    EXPECT_EQ(grid.heightGrid, c.heightGrid);
    EXPECT_GE(grid.gap, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeightGridTable, ::testing::ValuesIn(gridCases));

// Rows 5, 10, … 995 are the multiples of 5 inside the picture, and row 999 is added as the last
// row, 200 rows in all.
TEST(SampledRows, FullRectangleTakesMultiplesOfTheGapAndTheLastRow) {
    const std::vector<int> rows = sampledRows(1000, 5, 0.0f, 1.0f);
    ASSERT_EQ(rows.size(), 200u);
    EXPECT_EQ(rows[0], 5);
    EXPECT_EQ(rows[198], 995);
    EXPECT_EQ(rows[199], 999);
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        EXPECT_EQ(rows[i], static_cast<int>(i + 1) * 5);
}

// Row 1000 is both a multiple of 5 and the last row, so it must appear only once.
TEST(SampledRows, LastRowOnAMultipleIsSampledOnce) {
    const std::vector<int> rows = sampledRows(1001, 5, 0.0f, 1.0f);
    ASSERT_EQ(rows.size(), 200u);
    EXPECT_EQ(rows[0], 5);
    EXPECT_EQ(rows[199], 1000);
}

// The inside rows start at 501, so the first multiple of 5 taken is 505.
TEST(SampledRows, RectangleFromHalfWayStartsAtTheFirstMultipleBelowItsTop) {
    const std::vector<int> rows = sampledRows(1000, 5, 0.5f, 1.0f);
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows[0], 505);
    EXPECT_EQ(rows[98], 995);
    EXPECT_EQ(rows[99], 999);
}

// With finish at 0.5 the last row, 999, lies outside the area, so it is not added.
TEST(SampledRows, RectangleEndingEarlyLeavesOutTheLastRow) {
    // Rows 1 to 499 are inside; 500 lies on the edge.
    const std::vector<int> rows = sampledRows(1000, 100, 0.0f, 0.5f);
    EXPECT_EQ(rows, (std::vector<int>{100, 200, 300, 400}));
}

// Sweeps every height up to 400 against several division counts. The check fails at the first
// height and count whose samples would overrun the heightGrid + 1 entries.
TEST(SampledRows, NeverMoreThanTheLineHolds) {
    for (int height = 1; height <= 400; ++height) {
        for (int divisions : {4, 7, 50, 200, 399}) {
            const HeightGridLayout grid = layHeightGrid(divisions, height);
            const std::size_t samples = sampledRows(height, grid.gap, 0.0f, 1.0f).size();
            ASSERT_LE(samples, static_cast<std::size_t>(grid.heightGrid) + 1)
                << height << " rows, " << divisions << " divisions";
        }
    }
}

struct InsideCase {
    float start;
    float finish;
    int size;
    int first;
    int last;
};

// Example: 0.3333 × 1000 = 333.3 makes 334 the first index, and 0.6667 × 1000 = 666.7 makes 666
// the last. Fractions past 0 or 1 are clamped to the picture. A start at or after the finish,
// sizes 0 and 1, and a NaN start all give an empty range.
const InsideCase insideCases[] = {
    {0.0f, 1.0f, 1000, 1, 999},     {0.5f, 1.0f, 1000, 501, 999},
    {0.25f, 0.75f, 1000, 251, 749}, {0.3333f, 0.6667f, 1000, 334, 666},
    {-0.5f, 2.0f, 10, 0, 9},        {0.6f, 0.4f, 10, 1, 0},
    {0.5f, 0.5f, 10, 1, 0},         {0.0f, 1.0f, 0, 0, -1},
    {0.0f, 1.0f, 1, 0, -1},         {NAN, 1.0f, 10, 0, -1},
};

class InsideIndicesTable : public ::testing::TestWithParam<InsideCase> {};

// Cases with first > last only check that the range is empty, since their bounds are not compared.
TEST_P(InsideIndicesTable, KeepsIndicesStrictlyBetweenTheEdges) {
    const InsideCase &c = GetParam();
    const IndexRange range = insideIndices(c.start, c.finish, c.size);
    if (c.first > c.last) {
        EXPECT_TRUE(range.empty());
    } else {
        EXPECT_EQ(range.first, c.first);
        EXPECT_EQ(range.last, c.last);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InsideIndicesTable, ::testing::ValuesIn(insideCases));

} // namespace
