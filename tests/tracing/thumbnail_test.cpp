// The Status window's thumbnail of a traced picture, made in one pass, against the two Qt
// scalings it replaces: the same pixels, whatever the picture's size.

#include "platform/pictureviews.h"
#include "scanwindow/wtolvex.h"
#include "support/noisepicture.h"
#include "tracing/thumbnail.h"
#include "tracing/tracedots.h"
#include "tracing/tracethumbnail.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// Qt's two scalings that the one-pass shrink replaces: nearest-pixel sampling to twice the
// thumbnail's size, then smoothing down to the thumbnail.
QImage qtScalings(const QImage &picture) {
    constexpr int samples = 2 * ThumbnailSize;
    const QImage sampled = picture.width() > samples || picture.height() > samples
                               ? picture.scaled(std::min(picture.width(), samples),
                                                std::min(picture.height(), samples),
                                                Qt::IgnoreAspectRatio, Qt::FastTransformation)
                               : picture;
    return sampled
        .scaled(ThumbnailSize, ThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

class ThumbnailOfSize : public ::testing::TestWithParam<QSize> {};

TEST_P(ThumbnailOfSize, HasThePixelsOfSamplingThenSmoothing) {
    const QSize size = GetParam();
    const QImage picture = noisePicture(size.width(), size.height(), 7u + size.width());
    const QImage expected = qtScalings(picture);
    const QImage thumbnail = thumbnailOf(picture);
    ASSERT_EQ(thumbnail.size(), QSize(ThumbnailSize, ThumbnailSize));
    ASSERT_EQ(thumbnail.format(), QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < ThumbnailSize; ++y)
        for (int x = 0; x < ThumbnailSize; ++x)
            differing += thumbnail.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

// Webcam and camera frames, odd sizes, exactly the sample size, very wide and very tall. A
// picture below the sample size either way is thumbnailed by Qt's scalings themselves.
INSTANTIATE_TEST_SUITE_P(Sizes, ThumbnailOfSize,
                         ::testing::Values(QSize(640, 480), QSize(4000, 3000), QSize(1234, 987),
                                           QSize(301, 599), QSize(300, 300), QSize(5000, 310),
                                           QSize(310, 5000)));

// Made from the rows as they pass by, the thumbnail has the pixels of the one-pass shrink; a
// stream that stops before the last sampled row is not complete.
class StreamedThumbnailOfSize : public ::testing::TestWithParam<QSize> {};

TEST_P(StreamedThumbnailOfSize, HasThePixelsOfTheShrink) {
    const QSize size = GetParam();
    const QImage picture = noisePicture(size.width(), size.height(), 3u + size.height());
    std::vector<std::uint32_t> expected(ThumbnailSize * ThumbnailSize);
    shrinkToThumbnail(viewOf(picture),
                      {expected.data(), ThumbnailSize, ThumbnailSize, ThumbnailSize});

    std::vector<std::uint32_t> streamed(ThumbnailSize * ThumbnailSize, 0u);
    StreamedThumbnail stream(size.width(), size.height(),
                             {streamed.data(), ThumbnailSize, ThumbnailSize, ThumbnailSize});
    const ImageView view = viewOf(picture);
    const int lastSampled = nearestSamples(size.height(), 2 * ThumbnailSize).back();
    for (int y = 0; y < size.height(); ++y) {
        EXPECT_EQ(stream.complete(), y > lastSampled) << y;
        stream.row(y, view.row(y));
    }
    EXPECT_TRUE(stream.complete());
    EXPECT_EQ(streamed, expected);
}

TEST(StreamedThumbnail, IsNotCompleteBeforeTheLastSampledRow) {
    const QImage picture = noisePicture(640, 480, 9u);
    std::vector<std::uint32_t> out(ThumbnailSize * ThumbnailSize);
    StreamedThumbnail stream(640, 480, {out.data(), ThumbnailSize, ThumbnailSize, ThumbnailSize});
    const std::vector<int> rows = nearestSamples(480, 2 * ThumbnailSize);
    for (int y = 0; y < rows.back(); ++y)
        stream.row(y, viewOf(picture).row(y));
    EXPECT_FALSE(stream.complete());
}

INSTANTIATE_TEST_SUITE_P(Sizes, StreamedThumbnailOfSize,
                         ::testing::Values(QSize(640, 480), QSize(4000, 3000), QSize(1234, 987),
                                           QSize(301, 599), QSize(300, 300), QSize(5000, 310),
                                           QSize(310, 5000)));

TEST(NearestSamples, TakeThePixelUnderEachTargetCentre) {
    // Halving puts each centre on the edge inside a pair: the first of the pair is taken. The
    // same size takes every pixel.
    EXPECT_EQ(nearestSamples(8, 4), (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(nearestSamples(9, 3), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(nearestSamples(5, 5), (std::vector<int>{0, 1, 2, 3, 4}));
    for (const int from : {301, 640, 4000, 100000}) {
        const std::vector<int> samples = nearestSamples(from, 300);
        ASSERT_EQ(samples.size(), 300u);
        EXPECT_TRUE(std::is_sorted(samples.begin(), samples.end())) << from;
        EXPECT_GE(samples.front(), 0) << from;
        EXPECT_LT(samples.back(), from) << from;
    }
}

TEST(ShrinkToThumbnail, AveragesEachBlockOfSamplesRoundingDown) {
    // A 4 x 4 picture to 2 x 2: every pixel is a sample; each quarter's mean per channel.
    const std::uint32_t pixels[16] = {
        0xff000000, 0xff010203, 0xffffffff, 0xffffffff, //
        0xff000001, 0xff030201, 0xffffffff, 0xfffefefe, //
        0xff102030, 0xff102030, 0xff800000, 0xff000080, //
        0xff102030, 0xff102031, 0xff008000, 0xff000000, //
    };
    std::uint32_t out[4] = {};
    shrinkToThumbnail({pixels, 4, 4, 4}, {out, 2, 2, 2});
    EXPECT_EQ(out[0], 0xff010101u); // (0+1+0+3)/4, (0+2+0+2)/4, (0+3+1+1)/4
    EXPECT_EQ(out[1], 0xfffefefeu); // 255*3 + 254 = 1019, /4 = 254
    EXPECT_EQ(out[2], 0xff102030u); // (0x30*3 + 0x31)/4 rounds down to 0x30
    EXPECT_EQ(out[3], 0xff202020u); // 0x80/4 in each channel
}

// Thumbnail pixels are made two at a time where the platform allows: an odd width ends with a
// single one, and every pixel is still the floor of its block's mean, channel by channel.
TEST(ShrinkToThumbnail, EveryPixelOfAnOddWidthIsItsBlocksMean) {
    constexpr int width = 5, height = 3;
    std::uint32_t pixels[4 * width * height];
    std::uint32_t seed = 12345;
    for (std::uint32_t &pixel : pixels) {
        seed = seed * 1664525u + 1013904223u;
        pixel = 0xff000000u | (seed >> 8);
    }
    std::uint32_t out[width * height] = {};
    shrinkToThumbnail({pixels, 2 * width, 2 * height, 2 * width}, {out, width, height, width});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t expected = 0xff000000u;
            for (const int shift : {0, 8, 16}) {
                std::uint32_t sum = 0;
                for (const int dy : {0, 1})
                    for (const int dx : {0, 1})
                        sum += (pixels[(2 * y + dy) * 2 * width + 2 * x + dx] >> shift) & 0xffu;
                expected |= (sum / 4) << shift;
            }
            EXPECT_EQ(out[y * width + x], expected) << x << ", " << y;
        }
}

// The thumbnail of a picture with dots, made without drawing them, against drawing them on a
// copy and shrinking that: dots of the run's size along a wandering line, large dots, dots of
// size 0 and 1, dots over the picture's edges and past them.
struct DotsCase {
    QSize size;
    int dotSize;
    int step; // rows between dots
};

class ThumbnailWithDots : public ::testing::TestWithParam<DotsCase> {};

TEST_P(ThumbnailWithDots, HasThePixelsOfTheDrawnCopy) {
    const DotsCase c = GetParam();
    const QImage picture = noisePicture(c.size.width(), c.size.height(), 11u + c.dotSize);
    std::vector<TraceDot> dots;
    std::mt19937 random(5u + c.step);
    for (int row = -c.dotSize; row < c.size.height() + c.dotSize; row += c.step) {
        const int x = static_cast<int>(random() % static_cast<unsigned>(c.size.width() + 20)) - 10;
        dots.push_back({row, x, row, c.dotSize, row % 100 == 0});
    }
    const Color colour = 0x12ab34;

    QImage drawn = picture.copy();
    drawTraceDots(mutableViewOf(drawn), dots, colour);
    std::vector<std::uint32_t> expected(ThumbnailSize * ThumbnailSize);
    shrinkToThumbnail(viewOf(drawn),
                      {expected.data(), ThumbnailSize, ThumbnailSize, ThumbnailSize});
    std::vector<std::uint32_t> made(ThumbnailSize * ThumbnailSize);
    const MutableImageView madeView{made.data(), ThumbnailSize, ThumbnailSize, ThumbnailSize};
    shrinkToThumbnail(viewOf(picture), madeView);
    drawDotsOnThumbnail(viewOf(picture), dots, colour, madeView);

    int differing = 0;
    for (std::size_t i = 0; i < made.size(); ++i)
        differing += made[i] != expected[i] ? 1 : 0;
    EXPECT_EQ(differing, 0);
    // Dots of size 0 cover nothing; any other size shows.
    const std::vector<std::uint32_t> plain = [&] {
        std::vector<std::uint32_t> out(ThumbnailSize * ThumbnailSize);
        shrinkToThumbnail(viewOf(picture),
                          {out.data(), ThumbnailSize, ThumbnailSize, ThumbnailSize});
        return out;
    }();
    EXPECT_EQ(plain == made, c.dotSize == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThumbnailWithDots,
    ::testing::Values(DotsCase{QSize(640, 480), 4, 1}, DotsCase{QSize(4000, 3000), 27, 3},
                      DotsCase{QSize(1234, 987), 8, 2}, DotsCase{QSize(300, 300), 1, 1},
                      DotsCase{QSize(301, 599), 0, 1}, DotsCase{QSize(5000, 310), 33, 1},
                      DotsCase{QSize(640, 480), 60, 37}));

// The thumbnail of one trace, made as the detection passes the rows, from the traced copy or from
// the picture, against the picture with the dots drawn on a copy, sampled and smoothed.
struct TraceThumbnailCase {
    QSize size;
    int scannedRows;     // how far the detection came
    bool withTracedCopy; // whether a traced copy was made
};

class TraceThumbnailOf : public ::testing::TestWithParam<TraceThumbnailCase> {};

TEST_P(TraceThumbnailOf, HasThePixelsOfThePictureWithItsDots) {
    const TraceThumbnailCase c = GetParam();
    const QImage picture = noisePicture(c.size.width(), c.size.height(), 21u);
    LineTrace trace;
    for (int row = 3; row < c.size.height(); row += 7)
        trace.dots.push_back({row, (row * 13) % c.size.width(), row - 2, 5, false});
    const Color colour = 0x3377ee;
    QImage drawn = picture.copy();
    drawTraceDots(mutableViewOf(drawn), trace.dots, colour);

    TraceThumbnail thumbnail(picture);
    for (int row = 0; row < c.scannedRows; ++row)
        thumbnail.rowScanned(row);
    const QImage made = thumbnail.make(trace, colour, c.withTracedCopy ? &drawn : nullptr);
    EXPECT_EQ(made, qtScalings(drawn));
}

// Large pictures scanned whole or stopped part way, with and without a traced copy, and a
// picture too small to be sampled as it passes.
INSTANTIATE_TEST_SUITE_P(Cases, TraceThumbnailOf,
                         ::testing::Values(TraceThumbnailCase{QSize(1234, 987), 987, false},
                                           TraceThumbnailCase{QSize(1234, 987), 500, true},
                                           TraceThumbnailCase{QSize(1234, 987), 500, false},
                                           TraceThumbnailCase{QSize(640, 480), 480, true},
                                           TraceThumbnailCase{QSize(200, 120), 120, false},
                                           TraceThumbnailCase{QSize(200, 120), 120, true}));

TEST(ThumbnailWithDots, SmallPicturesTakeTheScalingsWithTheDotsDrawn) {
    const QImage picture = noisePicture(90, 70, 3u);
    const std::vector<TraceDot> dots = {{10, 20, 8, 5, false}, {40, 60, 38, 5, false}};
    QImage drawn = picture.copy();
    drawTraceDots(mutableViewOf(drawn), dots, 0xff00ff);
    EXPECT_EQ(thumbnailOf(picture, dots, 0xff00ff), thumbnailOf(drawn));
    EXPECT_NE(thumbnailOf(picture), thumbnailOf(drawn));
}

} // namespace
