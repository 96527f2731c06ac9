#include "areaselect/previewstretch.h"
#include "testpicture.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr Color quadrantColours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0x808080};

// Top-left red, top-right green, bottom-left blue, bottom-right grey; the split lies at the
// middle of each axis.
TestPicture quadrantImage(int width, int height) {
    TestPicture image(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.set(x, y, quadrantColours[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)]);
    return image;
}

struct Size {
    int width, height;
};

class QuadrantStretch : public ::testing::TestWithParam<Size> {};

// Both axes are scaled on their own, so each quadrant fills a quarter of the preview whatever the
// image's aspect ratio, enlarged or reduced.
TEST_P(QuadrantStretch, EachQuadrantFillsAQuarter) {
    const Size size = GetParam();
    const TestPicture image = quadrantImage(size.width, size.height);
    TestPicture preview(400, 400, 0xABCDEF);
    stretchPicture(image.view(), preview.mutableView());
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            ASSERT_EQ(preview.at(x, y), quadrantColours[(y >= 200 ? 2 : 0) + (x >= 200 ? 1 : 0)])
                << "at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuadrantStretch,
                         ::testing::Values(Size{1000, 500}, Size{800, 800}, Size{4000, 3000},
                                           Size{100, 60}, Size{2, 2}, Size{400, 400},
                                           Size{1200, 10}));

TEST(Stretch, PixelsAreAveragedOverWhatTheyCover) {
    // Two columns, black and red, into one pixel: the mean, halves rounded up.
    TestPicture image(2, 1, 0);
    image.set(1, 0, 0xFF0000);
    TestPicture preview(1, 1, 0);
    stretchPicture(image.view(), preview.mutableView());
    EXPECT_EQ(preview.at(0, 0), 0x800000u);
}

TEST(Stretch, EveryMeanIsRoundedHalfUpExactly) {
    // n pixels into one, with every channel sum from 0 to 255 n: exact multiples and halves
    // are where a mean taken through a reciprocal would slip.
    for (int n : {1, 2, 3, 7, 10, 11, 64, 75, 240}) {
        TestPicture image(n, 1, 0);
        TestPicture preview(1, 1, 0);
        for (int sum = 0; sum <= 255 * n; ++sum) {
            for (int x = 0; x < n; ++x) {
                const int value = std::clamp(sum - 255 * x, 0, 255);
                image.set(x, 0, static_cast<Color>(value << 16 | value << 8 | (255 - value)));
            }
            stretchPicture(image.view(), preview.mutableView());
            const auto mean = static_cast<Color>((sum + n / 2) / n);
            const auto blueMean = static_cast<Color>((255 * n - sum + n / 2) / n);
            ASSERT_EQ(preview.at(0, 0), mean << 16 | mean << 8 | blueMean)
                << "n=" << n << " sum=" << sum;
        }
    }
}

// The stretch by its definition, one division per channel: dest pixel (x, y) is the rounded
// mean of image columns [x w / W, (x + 1) w / W) and rows likewise, at least one of each.
TestPicture plainStretch(const TestPicture &image, int destWidth, int destHeight) {
    const auto span = [](int i, int size, int count) {
        const auto first = static_cast<int>(std::int64_t{i} * size / count);
        const auto last = static_cast<int>(std::int64_t{i + 1} * size / count);
        return std::pair{first, std::max(last, first + 1)};
    };
    TestPicture dest(destWidth, destHeight, 0);
    for (int y = 0; y < destHeight; ++y) {
        const auto [top, bottom] = span(y, image.height, destHeight);
        for (int x = 0; x < destWidth; ++x) {
            const auto [left, right] = span(x, image.width, destWidth);
            std::uint64_t sums[3] = {};
            for (int sy = top; sy < bottom; ++sy)
                for (int sx = left; sx < right; ++sx)
                    for (int c = 0; c < 3; ++c)
                        sums[c] += (image.at(sx, sy) >> (16 - 8 * c)) & 0xff;
            const std::uint64_t n = std::uint64_t(right - left) * std::uint64_t(bottom - top);
            const auto mean = [&](int c) { return static_cast<int>((sums[c] + n / 2) / n); };
            dest.set(x, y, rgb(mean(0), mean(1), mean(2)));
        }
    }
    return dest;
}

struct StretchCase {
    int width, height, destWidth, destHeight;
};

class NoiseStretch : public ::testing::TestWithParam<StretchCase> {};

// Random pixels leave no pattern to hide a wrong span, sum or rounding.
TEST_P(NoiseStretch, EveryPixelIsThePlainRoundedMean) {
    const StretchCase c = GetParam();
    TestPicture image(c.width, c.height, 0);
    std::mt19937 random(static_cast<unsigned>(c.width * 31 + c.height));
    for (std::uint32_t &pixel : image.pixels)
        pixel = 0xff000000u | (random() & 0xffffffu);
    TestPicture dest(c.destWidth, c.destHeight, 0);
    stretchPicture(image.view(), dest.mutableView());
    EXPECT_EQ(dest.pixels, plainStretch(image, c.destWidth, c.destHeight).pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, NoiseStretch,
    ::testing::Values(StretchCase{640, 480, 400, 400}, StretchCase{1000, 750, 400, 400},
                      StretchCase{1001, 749, 400, 400}, StretchCase{4000, 120, 400, 400},
                      StretchCase{333, 1500, 400, 400}, StretchCase{3, 5, 400, 400},
                      StretchCase{640, 480, 150, 150}, StretchCase{50000, 2, 7, 1}));

TEST(Stretch, ThinLineOfAPhotographStillShows) {
    // A 3-pixel white line in a 4000-pixel-wide black image: a tenth of a preview column.
    TestPicture image(4000, 100, 0);
    image.fillRect(2001, 0, 2003, 99, 0xFFFFFF);
    TestPicture preview(400, 400, 0);
    stretchPicture(image.view(), preview.mutableView());
    EXPECT_EQ(preview.at(200, 50), 0x4D4D4Du); // 3 of 10 pixels white
    EXPECT_EQ(preview.at(199, 50), 0u);
    EXPECT_EQ(preview.at(201, 50), 0u);
}

TEST(Stretch, EnlargementRepeatsPixels) {
    TestPicture image(3, 2, 0);
    image.set(2, 1, 0x123456);
    TestPicture preview(6, 4, 0);
    stretchPicture(image.view(), preview.mutableView());
    EXPECT_EQ(preview.at(4, 2), 0x123456u);
    EXPECT_EQ(preview.at(5, 3), 0x123456u);
    EXPECT_EQ(preview.at(3, 3), 0u);
    EXPECT_EQ(preview.at(5, 1), 0u);
}

} // namespace
