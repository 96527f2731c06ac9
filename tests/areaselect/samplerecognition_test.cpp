#include "areaselect/samplerecognition.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int side = 50;
constexpr Color lit = 0xFF0000;     // bright in red against the laser colour below
constexpr Color trace = 0x00FF00;   // spans
constexpr Color inverse = 0xFF00FF; // the joined line

RecognitionSettings redSettings(int colourRange = 100, int gap = 40, int smoothing = 0) {
    RecognitionSettings s;
    s.laserColour = 0xFF0000;
    s.colourRange = colourRange;
    s.gapValue = gap;
    s.smoothing = smoothing;
    s.red = true;
    return s;
}

struct Recognised {
    SampleRecognition result;
    TestPicture work{side, side, 0xABCDEF};
};

Recognised recognise(const TestPicture &sample, const RecognitionSettings &settings,
                     Color traceColour = trace) {
    Recognised run;
    run.result = recogniseSample(sample.view(), settings, traceColour, run.work.mutableView());
    return run;
}

// A sample with a lit span on each listed row.
struct Span {
    int row, left, right;
};
TestPicture sampleWith(std::initializer_list<Span> spans) {
    TestPicture sample(side, side, 0);
    for (const Span &s : spans)
        sample.fillRect(s.left, s.row, s.right, s.row, lit);
    return sample;
}

struct CentreCase {
    std::vector<int> litColumns;
    double centre;   // 0: no line in the row
    int left, right; // the span drawn
};

class RowCentre : public ::testing::TestWithParam<CentreCase> {};

TEST_P(RowCentre, SpanAndCentreOfARow) {
    const CentreCase c = GetParam();
    TestPicture sample(side, side, 0);
    for (int x : c.litColumns)
        sample.set(x, 20, lit);
    const Recognised run = recognise(sample, redSettings());
    EXPECT_DOUBLE_EQ(run.result.centres[20], c.centre);
    if (c.centre == 0.0) {
        EXPECT_TRUE(run.result.spans[20].empty());
        EXPECT_TRUE(run.result.pieces.empty());
        for (int x = 0; x < side; ++x)
            EXPECT_NE(run.work.at(x, 20), trace);
        return;
    }
    EXPECT_EQ(run.result.spans[20].first, c.left);
    EXPECT_EQ(run.result.spans[20].last, c.right);
    for (int x = 0; x < side; ++x) {
        const bool onSpan = x >= c.left && x <= c.right;
        const int drawnCentre = static_cast<int>(c.centre + 0.5);
        const Color channel = sample.at(x, 20) & 0xFF0000u;
        const Color expected = x == drawnCentre ? inverse : onSpan ? trace : channel;
        EXPECT_EQ(run.work.at(x, 20), expected) << "column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowCentre,
    ::testing::Values(CentreCase{{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 15.0, 10, 20},
                      // 15.5: the drawn centre rounds half away from zero.
                      CentreCase{{10, 21}, 15.5, 10, 21},
                      // Column 0 is never a line end, as the image's first column in a trace.
                      CentreCase{{0}, 0.0, 0, 0}, CentreCase{{0, 7}, 7.0, 7, 7},
                      CentreCase{{49}, 49.0, 49, 49}, CentreCase{{}, 0.0, 0, 0}));

TEST(SampleRecognition, RangeOverTheLaserComponentLightsEverything) {
    RecognitionSettings settings = redSettings(255, 1);
    settings.laserColour = 0x800000;
    const Recognised run = recognise(TestPicture(side, side, 0), settings);
    for (int y = 0; y < side; ++y) {
        EXPECT_EQ(run.result.spans[static_cast<std::size_t>(y)].first, 1);
        EXPECT_EQ(run.result.spans[static_cast<std::size_t>(y)].last, 49);
        EXPECT_DOUBLE_EQ(run.result.smoothed[static_cast<std::size_t>(y)], 25.0);
        EXPECT_EQ(run.work.at(25, y), inverse);
        EXPECT_EQ(run.work.at(1, y), trace);
        EXPECT_EQ(run.work.at(0, y), 0u);
    }
    ASSERT_EQ(run.result.pieces.size(), 1u);
    EXPECT_EQ(run.result.pieces[0].first, 0);
    EXPECT_EQ(run.result.pieces[0].last, 49);
}

struct SmoothingCase {
    int smoothing;
    std::vector<double> smoothed; // rows 0 to 4
};

class Smoothing : public ::testing::TestWithParam<SmoothingCase> {};

TEST_P(Smoothing, CentresAreAveragedOverTheRowsAround) {
    const SmoothingCase c = GetParam();
    // Raw centres 10, none, 14, 12, none in rows 0 to 4.
    const TestPicture sample = sampleWith({{0, 10, 10}, {2, 14, 14}, {3, 12, 12}});
    const Recognised run = recognise(sample, redSettings(100, 40, c.smoothing));
    EXPECT_EQ(std::vector<double>(run.result.smoothed.begin(), run.result.smoothed.begin() + 5),
              c.smoothed);
    // Spans show whatever the smoothing.
    EXPECT_EQ(run.work.at(14, 2), c.smoothed[2] == 14.0 ? inverse : trace);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Smoothing,
    ::testing::Values(SmoothingCase{2, {12, 0, 12, 13, 0}}, SmoothingCase{0, {10, 0, 14, 12, 0}},
                      SmoothingCase{1, {10, 0, 13, 13, 0}},
                      // Wider than the sample: every centre becomes the mean of all.
                      SmoothingCase{1000000, {12, 0, 12, 12, 0}},
                      // A negative window holds no row: no smoothed centres at all.
                      SmoothingCase{-1, {0, 0, 0, 0, 0}}));

TEST(SampleRecognition, NegativeSmoothingDrawsSpansButNoLine) {
    const TestPicture sample = sampleWith({{5, 10, 20}, {6, 10, 20}});
    const Recognised run = recognise(sample, redSettings(100, 40, -1));
    EXPECT_TRUE(run.result.pieces.empty());
    EXPECT_EQ(run.work.at(15, 5), trace);
    EXPECT_EQ(run.work.at(15, 6), trace);
}

struct GapCase {
    int gap;
    Span upper, lower;
    std::vector<std::pair<int, int>> pieces;
    std::vector<std::pair<int, int>> inversePixels; // (x, row)
    std::vector<std::pair<int, int>> plainPixels;   // not on the joined line
};

class GapJoin : public ::testing::TestWithParam<GapCase> {};

TEST_P(GapJoin, RowsCloserThanTheGapValueAreJoined) {
    const GapCase c = GetParam();
    const Recognised run = recognise(sampleWith({c.upper, c.lower}), redSettings(100, c.gap));
    std::vector<std::pair<int, int>> pieces;
    for (const IndexRange &piece : run.result.pieces)
        pieces.push_back({piece.first, piece.last});
    EXPECT_EQ(pieces, c.pieces);
    for (const auto &[x, y] : c.inversePixels)
        EXPECT_EQ(run.work.at(x, y), inverse) << x << ", " << y;
    for (const auto &[x, y] : c.plainPixels)
        EXPECT_NE(run.work.at(x, y), inverse) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, GapJoin,
    ::testing::Values(
        // Two rows missing between rows 5 and 8, three rows apart.
        GapCase{3, {5, 20, 20}, {8, 20, 20}, {{5, 8}}, {{20, 5}, {20, 6}, {20, 7}, {20, 8}}, {}},
        GapCase{
            2, {5, 20, 20}, {8, 20, 20}, {{5, 5}, {8, 8}}, {{20, 5}, {20, 8}}, {{20, 6}, {20, 7}}},
        // Neighbouring rows one pixel apart join from a gap of 1; a gap of 0 joins nothing.
        GapCase{1, {5, 20, 20}, {6, 20, 20}, {{5, 6}}, {{20, 5}, {20, 6}}, {}},
        GapCase{0, {5, 20, 20}, {6, 20, 20}, {{5, 5}, {6, 6}}, {{20, 5}, {20, 6}}, {}},
        // A sideways jump of 20 pixels is 20 pixels away.
        GapCase{20,
                {10, 10, 10},
                {11, 30, 30},
                {{10, 11}},
                {{10, 10}, {15, 10}, {25, 11}, {30, 11}},
                {}},
        GapCase{19,
                {10, 10, 10},
                {11, 30, 30},
                {{10, 10}, {11, 11}},
                {{10, 10}, {30, 11}},
                {{15, 10}, {25, 11}}},
        // Row 0 has a line like any other.
        GapCase{40, {0, 30, 30}, {2, 30, 30}, {{0, 2}}, {{30, 0}, {30, 1}, {30, 2}}, {}}));

struct ChannelCase {
    bool red, green, blue;
    Color shown;        // what the pixel 0x123456 becomes
    bool greenLineSeen; // a pixel bright only in green is found
};

class ChannelView : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelView, PixelsShowTheChosenChannelAlone) {
    const ChannelCase c = GetParam();
    TestPicture sample(side, side, 0x123456);
    sample.fillRect(10, 30, 20, 30, 0x00FF00);
    RecognitionSettings settings;
    settings.laserColour = 0xFFFFFF;
    settings.colourRange = 100;
    settings.gapValue = 40;
    settings.red = c.red;
    settings.green = c.green;
    settings.blue = c.blue;
    const Recognised run = recognise(sample, settings, 0xFFFFFF);
    EXPECT_EQ(run.work.at(3, 3), c.shown);
    EXPECT_EQ(run.result.centres[30] > 0.0, c.greenLineSeen);
    if (c.greenLineSeen) {
        // A white trace: white spans and a black joined line.
        EXPECT_EQ(run.work.at(10, 30), 0xFFFFFFu);
        EXPECT_EQ(run.work.at(15, 30), 0u);
    } else {
        // The green pixels hold nothing of the red or blue channel.
        EXPECT_EQ(run.work.at(15, 30), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, ChannelView,
                         ::testing::Values(ChannelCase{true, false, false, 0x120000, false},
                                           ChannelCase{false, true, false, 0x003400, true},
                                           ChannelCase{false, false, true, 0x000056, false}));

TEST(SampleRecognition, SampleWithoutBrightPixelsShowsTheChannelAlone) {
    TestPicture sample(side, side, 0x405060);
    const Recognised run = recognise(sample, redSettings());
    EXPECT_TRUE(run.result.pieces.empty());
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            ASSERT_EQ(run.work.at(x, y), 0x400000u);
}

} // namespace
