/*
 * Checks the line finder stage by stage, then whole. Detection scans each row inside a selection
 * rectangle for pixels that pass a LitTest and stores the midpoint of the outermost lit pair, with
 * 0 meaning nothing found. Smoothing averages each traced row with its non-zero neighbours, and
 * joining fills short gaps on a straight line and can record height markers at the ends of each
 * traced stretch. Trace dots turn positions into drawing squares, and sampling copies positions at
 * grid rows into the output line. traceLine runs these in order, reporting to an observer that can
 * cancel a pass at a chosen row.
 */
#include "tracing/linefinder.h"

#include "tracefixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

namespace {

const Color red = rgb(255, 0, 0);
// Laser red 255 with range 50 and only red switched on, so a pixel counts as lit when its red is
// above 205; the pure red drawn here passes.
const LitTest redLaser(rgb(255, 0, 0), 50, true, false, false);

// --- row scans ---

struct RowCase {
    const char *what;
    int width;
    std::vector<int> litColumns;
    // Inclusive first and last column the scan may look at; {1, 99} leaves column 0 out and lets
    // the last column, 99, count.
    IndexRange columns;
    // Expected result, 0 when no lit pixel counts.
    double position;
};

class RowPositionTable : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowPositionTable, IsTheMidpointOfTheOuterLitPixels) {
    const RowCase &c = GetParam();
    TestPicture picture(c.width, 1);
    for (int k : c.litColumns)
        picture.set(k, 0, red);
    // The position is (first lit + last lit) / 2 within the columns: lit 10 to 13 gives 23 / 2 =
    // 11.5, and lit 20, 35, 60 gives 40 because the pixel at 35 between them plays no part.
    EXPECT_DOUBLE_EQ(rowPosition(picture.view().row(0), c.columns, redLaser), c.position) << c.what;
}

// Column 0 can never be reported: with columns {0, 99} and pixels lit at 0 and 50 the row reads 0
// rather than 25, the same as a row with nothing lit.
const RowCase rowCases[] = {
    {"columns 10 to 13", 100, {10, 11, 12, 13}, {1, 99}, 11.5},
    {"a single pixel", 100, {40}, {1, 99}, 40.0},
    {"outer pixels only count", 100, {20, 35, 60}, {1, 99}, 40.0},
    {"nothing lit", 100, {}, {1, 99}, 0.0},
    {"column 0 is outside", 100, {0}, {1, 99}, 0.0},
    {"a hit at column 0 reads as none", 100, {0, 50}, {0, 99}, 0.0},
    {"lit pixels outside the columns", 100, {10, 90}, {20, 80}, 0.0},
    {"lit pixels inside the columns", 100, {10, 90}, {5, 95}, 50.0},
    {"last column", 100, {99}, {1, 99}, 99.0},
};

INSTANTIATE_TEST_SUITE_P(Cases, RowPositionTable, ::testing::ValuesIn(rowCases));

TEST(RowPosition, BlackLaserColourLightsEveryPixelOfAWideRow) {
    // Every pixel is dark grey, yet with a black laser and range 100 the threshold falls below
    // zero, so all of them pass.
    TestPicture picture(1000, 1, rgb(3, 3, 3));
    const LitTest black(rgb(0, 0, 0), 100, true, false, false);
    // The expected 500 is (1 + 999) / 2, the midpoint of the outermost columns once column 0 is
    // left out.
    EXPECT_DOUBLE_EQ(rowPosition(picture.view().row(0), insideIndices(0.0f, 1.0f, 1000), black),
                     500.0);
}

// --- detection pass ---

TEST(Detection, NeverSeesRowZeroOrColumnZeroOfTheWholeRectangle) {
    TestPicture picture(100, 100);
    // Row 0 is lit across and column 0 down every row; neither may show, so rows 10 to 20 read 60
    // rather than a midpoint pulled towards column 0, and row 0 reads 0.
    picture.fill(0, 0, 99, red);
    for (int y = 0; y < 100; ++y)
        picture.set(0, y, red);
    for (int y = 10; y <= 20; ++y)
        picture.set(60, y, red);
    NullTraceObserver observer;
    // A default SelectionRect covers the whole picture.
    const Detection found = detectLine(picture.view(), SelectionRect{}, redLaser, observer);
    ASSERT_EQ(found.positions.size(), 100u);
    EXPECT_FALSE(found.cancelled);
    for (int y = 0; y < 100; ++y)
        EXPECT_DOUBLE_EQ(found.positions[y], y >= 10 && y <= 20 ? 60.0 : 0.0) << "row " << y;
}

TEST(Detection, ScansOnlyInsideTheRectangle) {
    TestPicture picture(100, 100);
    for (int y = 0; y < 100; ++y) {
        picture.set(10, y, red); // left of the rectangle
        picture.set(50, y, red);
    }
    NullTraceObserver observer;
    // The fractions put the rectangle's left edge at column 20 and its top at row 50; row 50
    // itself lies outside, since only rows after 50 read 50, and column 10 is never seen.
    const Detection found =
        detectLine(picture.view(), SelectionRect{0.2f, 0.5f, 0.8f, 1.0f}, redLaser, observer);
    for (int y = 0; y < 100; ++y)
        EXPECT_DOUBLE_EQ(found.positions[y], y > 50 ? 50.0 : 0.0) << "row " << y;
}

TEST(Detection, AsksToCancelPerRowInsideAndReportsProgressEveryHundredRows) {
    TestPicture picture(20, 350);
    RecordingObserver observer;
    // Half of 350 rows is 175, so the inside rows run from 176 to 349 and only they are asked
    // about cancelling, while all 350 rows are reported done; progress comes at rows 200 and 300
    // but not at 100, which lies above the rectangle.
    detectLine(picture.view(), SelectionRect{0.0f, 0.5f, 1.0f, 1.0f}, redLaser, observer);
    std::vector<int> inside;
    for (int y = 176; y < 350; ++y)
        inside.push_back(y);
    EXPECT_EQ(observer.cancelChecks[0], inside);
    EXPECT_EQ(observer.progressRows, (std::vector<int>{200, 300}));
    ASSERT_EQ(observer.rowsDone[0].size(), 350u); // every row, inside or not
    EXPECT_EQ(observer.rowsDone[0].front(), 0);
    EXPECT_EQ(observer.rowsDone[0].back(), 349);
}

TEST(Detection, CancelKeepsTheRowsAboveAndLeavesTheRestZero) {
    TestPicture picture(100, 100);
    for (int y = 0; y < 100; ++y)
        picture.set(40, y, red);
    RecordingObserver observer;
    // The observer cancels pass 0 when asked at row 30: rows 1 to 29 keep 40, row 30 and below
    // stay 0, and the last row reported done is 29.
    observer.cancelPass = 0;
    observer.cancelRow = 30;
    const Detection found = detectLine(picture.view(), SelectionRect{}, redLaser, observer);
    EXPECT_TRUE(found.cancelled);
    ASSERT_EQ(found.positions.size(), 100u);
    // Row 0 is left out of the loop because the detection pass never scans it.
    for (int y = 1; y < 100; ++y)
        EXPECT_DOUBLE_EQ(found.positions[y], y < 30 ? 40.0 : 0.0) << "row " << y;
    EXPECT_EQ(observer.rowsDone[0].back(), 29);
}

TEST(Detection, NoChannelSwitchedOnFindsNothing) {
    TestPicture picture(50, 50, rgb(255, 255, 255));
    NullTraceObserver observer;
    // With all three channels switched off no pixel can pass, not even white against a black
    // laser.
    const Detection found = detectLine(picture.view(), SelectionRect{},
                                       LitTest(rgb(0, 0, 0), 100, false, false, false), observer);
    EXPECT_TRUE(std::all_of(found.positions.begin(), found.positions.end(),
                            [](double p) { return p == 0.0; }));
}

// --- smoothing pass ---

TEST(Smoothing, AveragesTheNonZeroNeighboursOfTracedRowsOnly) {
    std::vector<double> raw(110, 0.0);
    raw[100] = 10;
    raw[102] = 14;
    raw[103] = 12;
    // Window 2 averages the non-zero values among rows l - 2 to l + 2: row 100 sees 10 and 14,
    // giving 12; row 102 sees 10, 14 and 12, giving 12; row 103 sees 14 and 12, giving 13. Zero
    // row 101 stays 0 even though its window holds traced rows.
    const std::vector<double> smoothed = smoothLine(raw, 2);
    const double expected[] = {0, 0, 12.0, 0, 12.0, 13.0, 0, 0, 0};
    for (int l = 98; l <= 106; ++l)
        EXPECT_DOUBLE_EQ(smoothed[l], expected[l - 98]) << "row " << l;
}

TEST(Smoothing, WindowOfZeroKeepsTheRawPositions) {
    const std::vector<double> raw = {0, 3.5, 7, 0, 9};
    // Window 0 holds only the row itself, so each non-zero value is averaged with itself alone.
    EXPECT_EQ(smoothLine(raw, 0), raw);
}

TEST(Smoothing, NegativeWindowHoldsNoRowAndHugeWindowHoldsAll) {
    const std::vector<double> raw = {0, 2, 4, 0, 9};
    // A negative window contains no row, so every count is 0 and every result is 0; INT_MAX must
    // act as the whole vector, giving each traced row (2 + 4 + 9) / 3 = 5.
    EXPECT_EQ(smoothLine(raw, -1), std::vector<double>(5, 0.0));
    EXPECT_EQ(smoothLine(raw, INT_MAX), (std::vector<double>{0, 5, 5, 0, 5}));
}

TEST(Smoothing, MatchesAddingUpEachWindowAfresh) {
    // About a third of the random rows are zero, and the others are half-pixel values up to 4000;
    // the reference loop recounts each clipped window from scratch, so any difference near either
    // end or from one row to the next shows up as a mismatch.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> halfPixels(0, 8000);
    std::vector<double> raw(500);
    for (double &p : raw)
        p = halfPixels(random) % 3 == 0 ? 0.0 : halfPixels(random) / 2.0;
    for (int s : {1, 2, 5, 17}) {
        const std::vector<double> smoothed = smoothLine(raw, s);
        for (int l = 0; l < 500; ++l) {
            double sum = 0;
            int count = 0;
            for (int m = std::max(l - s, 0); m <= std::min(l + s, 499); ++m)
                if (raw[m] > 0) {
                    sum += raw[m];
                    ++count;
                }
            // A zero row stays zero; a traced row takes the mean of the non-zero values in its
            // window, which always include itself.
            const double expected = raw[l] > 0 && count > 0 ? sum / count : 0.0;
            ASSERT_DOUBLE_EQ(smoothed[l], expected) << "s " << s << " row " << l;
        }
    }
}

// --- joining pass ---

// A gap no wider than the gap value is filled on the straight line between its two ends,
// whichever way the line leans.
struct GapCase {
    const char *name;
    double above, below; // the positions at rows 100 and 104
    // Expected positions of rows 100 to 104 after joining.
    std::vector<double> filled;
};

class JoiningTable : public ::testing::TestWithParam<GapCase> {};

TEST_P(JoiningTable, FillsAGapNoWiderThanTheGapValue) {
    const GapCase &c = GetParam();
    std::vector<double> p(110, 0.0);
    p[100] = c.above;
    p[104] = c.below;
    // False asks for no height markers. Gap value 5 fills these rows: a rise of 3 over 4 rows adds
    // 0.75 per row, giving 50.75, 51.5 and 52.25.
    joinLine(p, 5, false);
    const std::vector<double> rows(p.begin() + 100, p.begin() + 105);
    ASSERT_EQ(rows.size(), c.filled.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_DOUBLE_EQ(rows[r], c.filled[r]) << "row " << 100 + r;
}

// The lambda names each instance after its case, since gtest needs parameter names made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoiningTable,
    ::testing::Values(GapCase{"LeaningRight", 50, 53, {50, 50.75, 51.5, 52.25, 53}},
                      GapCase{"LeaningLeft", 53, 50, {53, 52.25, 51.5, 50.75, 50}},
                      GapCase{"Upright", 50, 50, {50, 50, 50, 50, 50}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Joining, BreaksAGapWiderThanTheGapValue) {
    std::vector<double> p(110, 0.0);
    p[100] = 50;
    p[104] = 53;
    // Gap value 4 is too short for the same ends, so rows 101 to 103 stay 0; each end becomes a
    // one-row stretch with a start and an end marker, each holding the row and the position.
    const std::vector<HeightMarker> markers = joinLine(p, 4, true);
    for (int r = 101; r <= 103; ++r)
        EXPECT_EQ(p[r], 0.0) << "row " << r;
    EXPECT_EQ(p[104], 53.0);
    EXPECT_EQ(markers, (std::vector<HeightMarker>{{100, 50}, {100, 50}, {104, 53}, {104, 53}}));
}

TEST(Joining, SidewaysJumpCountsTowardsTheDistance) {
    // Adjacent rows 30 pixels apart: a break under gap value 29, nothing to fill under 30.
    std::vector<double> p = {0, 10, 40, 0};
    // A break gives each of the two one-row stretches a start and an end marker, four in all;
    // under 30 the two rows form one stretch with two markers.
    EXPECT_EQ(joinLine(p, 29, true).size(), 4u);
    EXPECT_EQ(joinLine(p, 30, true).size(), 2u);
    // p is unchanged either way, because adjacent rows leave no row to fill.
    EXPECT_EQ(p, (std::vector<double>{0, 10, 40, 0}));
}

struct Stretch {
    int from;
    int to;
};

// Zero positions except x on every row of each inclusive stretch; stretches must lie inside rows.
std::vector<double> positionsWith(int rows, std::initializer_list<Stretch> stretches, double x) {
    std::vector<double> p(static_cast<std::size_t>(rows), 0.0);
    for (const Stretch &s : stretches)
        for (int r = s.from; r <= s.to; ++r)
            p[r] = x;
    return p;
}

TEST(HeightMarkers, MarkTheEndsOfEveryTracedStretch) {
    std::vector<double> p = positionsWith(600, {{120, 300}, {340, 480}}, 212.5);
    const std::vector<HeightMarker> markers = joinLine(p, 10, true);
    // Position 212.5 is recorded rounded to 213. The 40-row gap from 300 to 340 exceeds gap value
    // 10, so two stretches give four markers, and the height is the last marker row minus the
    // first, 480 - 120 = 360.
    EXPECT_EQ(markers, (std::vector<HeightMarker>{{120, 213}, {300, 213}, {340, 213}, {480, 213}}));
    EXPECT_EQ(objectHeight(markers), 360.0);
}

TEST(HeightMarkers, NothingTracedGivesOneMarkerAtTheTop) {
    std::vector<double> p(100, 0.0);
    const std::vector<HeightMarker> markers = joinLine(p, 10, true);
    // With no traced row, joinLine returns one marker at row 0 with position 0, and the height is
    // 0.
    EXPECT_EQ(markers, (std::vector<HeightMarker>{{0, 0}}));
    EXPECT_EQ(objectHeight(markers), 0.0);
}

TEST(HeightMarkers, SingleTracedRowGivesTwoMarkersOnIt) {
    std::vector<double> p = positionsWith(100, {{37, 37}}, 64);
    const std::vector<HeightMarker> markers = joinLine(p, 10, true);
    // Both markers sit on row 37, so the height is 37 - 37 = 0.
    EXPECT_EQ(markers, (std::vector<HeightMarker>{{37, 64}, {37, 64}}));
    EXPECT_EQ(objectHeight(markers), 0.0);
}

TEST(HeightMarkers, GapValueZeroBreaksBetweenEveryTwoRows) {
    for (int n : {1, 2, 5}) {
        std::vector<double> p(100, 0.0);
        for (int k = 0; k < n; ++k)
            p[10 + 10 * k] = 20;
        // Gap value 0 joins nothing, so n rows 10 apart give 2n markers and a height of 10(n - 1);
        // n = 5 spans rows 10 to 50, a height of 40.
        const std::vector<HeightMarker> markers = joinLine(p, 0, true);
        EXPECT_EQ(markers.size(), static_cast<std::size_t>(2 * n)) << n << " rows";
        EXPECT_EQ(objectHeight(markers), 10.0 * (n - 1));
    }
}

TEST(HeightMarkers, OutsideHeightModeNoneAreRecordedButGapsStillFill) {
    std::vector<double> p = positionsWith(100, {{10, 10}, {12, 12}}, 30);
    // With height mode off no markers come back, yet the one-row gap at row 11 is still filled
    // with 30.
    EXPECT_TRUE(joinLine(p, 5, false).empty());
    EXPECT_EQ(p[11], 30.0);
}

// --- trace dots ---

TEST(TraceDots, SizeAndOffsetsComeFromTheWidth) {
    std::vector<double> p(400, 0.0);
    p[250] = 1500;
    p[300] = 1500.4;
    // Width 3000 gives dots 20 pixels across, offset by 10: row 250 at x 1500 gives left 1490 and
    // top 240, and x 1500.4 still rounds to 1490. Both width cases here fit a size of width / 150
    // with offsets of half that; of these two dots, only the second asks for a canvas refresh.
    const std::vector<TraceDot> dots = traceDots(p, {1, 399}, 3000);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0].row, 250);
    EXPECT_EQ(dots[0].left, 1490);
    EXPECT_EQ(dots[0].top, 240);
    EXPECT_EQ(dots[0].size, 20);
    EXPECT_FALSE(dots[0].refreshCanvas);
    EXPECT_EQ(dots[1].left, 1490);
    EXPECT_EQ(dots[1].top, 290);
    EXPECT_TRUE(dots[1].refreshCanvas);
}

TEST(TraceDots, RoundHalvesAwayFromZeroAndSkipRowsOutside) {
    std::vector<double> p(20, 0.0);
    p[5] = 10;
    p[15] = 10;
    // Width 450: offsets of 1.5, size 3.
    const std::vector<TraceDot> dots = traceDots(p, {1, 10}, 450);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].left, 9); // 8.5
    EXPECT_EQ(dots[0].top, 4);  // 3.5
    EXPECT_EQ(dots[0].size, 3);
}

// --- sampling pass ---

std::vector<double> rowNumbers(int rows) {
    std::vector<double> p(static_cast<std::size_t>(rows));
    for (int l = 0; l < rows; ++l)
        p[l] = l;
    return p;
}

bool zeroFrom(const std::vector<double> &line, std::size_t first) {
    // True when every element from first to the end is 0; first must not exceed the size.
    return std::all_of(line.begin() + static_cast<std::ptrdiff_t>(first), line.end(),
                       [](double v) { return v == 0.0; });
}

// Positions that name their own rows, so each sample shows the row it came from.
class Sampling : public ::testing::Test {
  protected:
    std::vector<double> p = rowNumbers(1000);
    // 202 slots; the tests below show sample i stored at index i.
    std::vector<double> line = std::vector<double>(202, 0.0);
};

TEST_F(Sampling, StoresTheSampledRowsInOrder) {
    NullTraceObserver observer;
    // Step 5 over the whole height puts row 5i at index i, so index 199 holds 995; index 200 would
    // be row 1000, past the end, and holds the last row, 999, instead, while index 201 stays 0.
    EXPECT_TRUE(sampleLine(p, 5, 0.0f, 1.0f, observer, line));
    EXPECT_EQ(line[0], 0.0);
    EXPECT_EQ(line[1], 5.0);
    EXPECT_EQ(line[199], 995.0);
    EXPECT_EQ(line[200], 999.0);
    EXPECT_EQ(line[201], 0.0);
}

TEST_F(Sampling, RectangleFromHalfWay) {
    RecordingObserver observer;
    // With the top at half height the samples count from row 500: index 1 is 505, index 99 is 995
    // and index 100 is the last row, 999. Only rows 501 to 999 are asked about cancelling, yet all
    // 1000 rows are reported done.
    EXPECT_TRUE(sampleLine(p, 5, 0.5f, 1.0f, observer, line));
    EXPECT_EQ(line[1], 505.0);
    EXPECT_EQ(line[99], 995.0);
    EXPECT_EQ(line[100], 999.0);
    EXPECT_TRUE(zeroFrom(line, 101));
    EXPECT_EQ(observer.cancelChecks[0].size(), 499u); // rows 501 to 999
    EXPECT_EQ(observer.rowsDone[0].size(), 1000u);
}

TEST_F(Sampling, CancelKeepsTheSamplesSoFar) {
    RecordingObserver observer;
    observer.cancelPass = 0;
    observer.cancelRow = 600;
    // Cancelling when asked at row 600 returns false; index 119 (row 595) is the last sample kept,
    // and row 600's sample at index 120 is never written.
    EXPECT_FALSE(sampleLine(p, 5, 0.0f, 1.0f, observer, line));
    EXPECT_EQ(line[119], 595.0);
    EXPECT_TRUE(zeroFrom(line, 120));
}

TEST(SamplingPass, DropsSamplesPastTheLine) {
    const std::vector<double> p = rowNumbers(100);
    std::vector<double> line(3, 0.0);
    NullTraceObserver observer;
    // Step 10 over 100 rows yields more samples than the 3 slots hold; only indices 0 to 2 are
    // filled, the rest are dropped, and the call still returns true.
    EXPECT_TRUE(sampleLine(p, 10, 0.0f, 1.0f, observer, line));
    EXPECT_EQ(line, (std::vector<double>{0, 10, 20}));
}

// --- the whole trace ---

class WholeTrace : public ::testing::Test {
  protected:
    // A laser line three pixels wide at x 99 to 101 from row 50 to row 349.
    WholeTrace() : picture(300, 400) {
        for (int y = 50; y <= 349; ++y)
            picture.fill(y, 99, 101, red);
        settings.laserColour = red;
        settings.colourRange = 50;
        settings.gapValue = 10;
        settings.smoothing = 1;
        settings.red = true;
    }

    LineTrace trace(RecordingObserver &observer) {
        // layHeightGrid(40, 400) gives a 42-slot line whose sample i reads row 10i, with sample 41
        // reading the last row, 399.
        return traceLine(picture.view(), settings, SelectionRect{}, layHeightGrid(40, 400), true,
                         observer);
    }

    TestPicture picture;
    RecognitionSettings settings;
};

TEST_F(WholeTrace, FindsSmoothsJoinsAndSamplesTheLine) {
    RecordingObserver observer;
    const LineTrace result = trace(observer);
    EXPECT_EQ(result.stop, TraceStop::Finished);
    // The 3-pixel line at 99 to 101 reads 100 in every row, so smoothing leaves it unchanged and
    // joining finds one stretch from 50 to 349, with a dot for each of those 300 rows.
    EXPECT_EQ(result.markers, (std::vector<HeightMarker>{{50, 100}, {349, 100}}));
    EXPECT_EQ(result.dots.size(), 300u);
    ASSERT_EQ(result.line.size(), 42u); // grid of 40 rows, upper bound 41
    for (int i = 1; i <= 40; ++i) {
        const int row = 10 * i;
        // Samples 5 to 34 (rows 50 to 340) lie on the line.
        EXPECT_EQ(result.line[i], row >= 50 && row <= 349 ? 100.0 : 0.0) << "sample " << i;
    }
    EXPECT_EQ(result.line[41], 0.0); // row 399 lies below the line
    EXPECT_EQ(observer.lineTracedCalls, 1);
    EXPECT_EQ(observer.rowsDone[0].size(), 400u); // detection, all before lineTraced
    EXPECT_EQ(observer.rowsDone[1].size(), 400u); // sampling, all after
}

TEST_F(WholeTrace, CancelInDetectionStillJoinsWhatWasFoundButSamplesNothing) {
    RecordingObserver observer;
    observer.cancelPass = 0;
    observer.cancelRow = 200;
    const LineTrace result = trace(observer);
    EXPECT_EQ(result.stop, TraceStop::CancelledInDetection);
    EXPECT_TRUE(result.cancelled());
    // Cancelling detection at row 200 keeps rows 50 to 199, which are still joined into two
    // markers and 150 dots. Sampling never starts: the line stays zero, pass 1 sees no callbacks,
    // and lineTraced is still called once.
    EXPECT_EQ(result.markers, (std::vector<HeightMarker>{{50, 100}, {199, 100}}));
    EXPECT_EQ(result.dots.size(), 150u);
    EXPECT_EQ(result.dots.back().row, 199);
    EXPECT_EQ(result.line, std::vector<double>(42, 0.0));
    EXPECT_EQ(observer.lineTracedCalls, 1);
    EXPECT_TRUE(observer.cancelChecks[1].empty());
    EXPECT_TRUE(observer.rowsDone[1].empty());
}

TEST_F(WholeTrace, CancelInSamplingKeepsTheSamplesAbove) {
    RecordingObserver observer;
    observer.cancelPass = 1;
    observer.cancelRow = 200;
    const LineTrace result = trace(observer);
    EXPECT_EQ(result.stop, TraceStop::CancelledInSampling);
    EXPECT_EQ(result.markers.size(), 2u);
    // Cancelling sampling at row 200 stops before sample 20, so samples 5 to 19 (rows 50 to 190)
    // hold 100 and later ones stay 0, while the markers from joining are kept.
    for (int i = 1; i <= 41; ++i)
        EXPECT_EQ(result.line[i], i >= 5 && i <= 19 ? 100.0 : 0.0) << "sample " << i;
}

} // namespace
