#include "areaselect/zoomwindow.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Each pixel's colour says where it came from: its column in the upper twelve bits, its row in
// the lower twelve.
constexpr Color codeOf(int x, int y) {
    return (static_cast<Color>(x) << 12) | static_cast<Color>(y);
}
// What a destination holds before the copy; no coordinate code of these small images equals it.
constexpr Color untouched = 0xABCDEF;

TestPicture codedImage(int width, int height) {
    TestPicture image(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.set(x, y, codeOf(x, y));
    return image;
}

struct CornerCase {
    float lastBitX, lastBitY;
    int width, height;
    float pointX, pointY;
    int x0, y0;
};

class ZoomCorner : public ::testing::TestWithParam<CornerCase> {};

TEST_P(ZoomCorner, WindowIsCentredUnderTheCanvasPoint) {
    const CornerCase c = GetParam();
    const ZoomWindow window = zoomWindowAt(c.lastBitX, c.lastBitY, c.width, c.height);
    EXPECT_FLOAT_EQ(window.pointX, c.pointX);
    EXPECT_FLOAT_EQ(window.pointY, c.pointY);
    EXPECT_EQ(window.x0, c.x0);
    EXPECT_EQ(window.y0, c.y0);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, ZoomCorner,
    ::testing::Values(CornerCase{200, 200, 1000, 800, 475.0f, 375.0f, 475, 375},
                      CornerCase{0, 0, 1000, 800, -25.0f, -25.0f, -25, -25},
                      CornerCase{398, 399, 1000, 800, 970.0f, 773.0f, 970, 773},
                      // 123 / 400 of 1000 is 307.5: a half rounds away from zero.
                      CornerCase{123, 0, 1000, 800, 282.5f, -25.0f, 283, -25},
                      CornerCase{100, 100, 40, 40, -15.0f, -15.0f, -15, -15},
                      // A corner left of the image: -37.5 rounds to -38.
                      CornerCase{5, 10, 250, 100, -21.875f, -22.5f, -22, -23}));

TEST(ZoomCorner, CornerOfAPannedWindowIsTakenAsItStands) {
    const ZoomWindow window = zoomWindowFromCorner(473.0f, -2.5f);
    EXPECT_EQ(window.x0, 473);
    EXPECT_EQ(window.y0, -3);
    EXPECT_FLOAT_EQ(window.pointX, 473.0f);
}

struct CopyCase {
    int width, height, x0, y0, factor;
};

class ZoomCopy : public ::testing::TestWithParam<CopyCase> {};

// Every destination pixel holds the image pixel of its block, or what it held where the window
// lies outside the image.
TEST_P(ZoomCopy, BlocksCarryTheirImagePixel) {
    const CopyCase c = GetParam();
    const TestPicture image = codedImage(c.width, c.height);
    const int side = ZoomWindowSize * c.factor;
    TestPicture dest(side, side, untouched);
    copyZoomWindow(image.view(), c.x0, c.y0, c.factor, dest.mutableView());
    int inside = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const std::int64_t ix = static_cast<std::int64_t>(c.x0) + x / c.factor;
            const std::int64_t iy = static_cast<std::int64_t>(c.y0) + y / c.factor;
            const bool in = ix >= 0 && iy >= 0 && ix < c.width && iy < c.height;
            inside += in;
            const Color expected =
                in ? codeOf(static_cast<int>(ix), static_cast<int>(iy)) : untouched;
            ASSERT_EQ(dest.at(x, y), expected) << "at " << x << ", " << y;
        }
    }
    if (c.x0 > -ZoomWindowSize && c.x0 < c.width && c.y0 > -ZoomWindowSize && c.y0 < c.height) {
        EXPECT_GT(inside, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ZoomCopy,
    ::testing::Values(CopyCase{1000, 800, 475, 375, ZoomFactor}, // inside
                      CopyCase{1000, 800, -25, -25, ZoomFactor}, // over the top-left corner
                      CopyCase{1000, 800, 970, 773, ZoomFactor}, // over the bottom-right corner
                      CopyCase{40, 30, -15, -10, ZoomFactor},    // past both borders
                      CopyCase{1000, 800, 475, 375, 1},          // the sample
                      CopyCase{40, 30, -15, -10, 1},
                      CopyCase{100, 100, 100, 0, 1},          // just past the right border
                      CopyCase{100, 100, -50, -50, 1},        // just past the top-left
                      CopyCase{100, 100, INT_MAX - 10, 0, 1}, // saturated corners
                      CopyCase{100, 100, INT_MIN, INT_MIN, ZoomFactor}));

TEST(ZoomCopy, WorkedPixelsOfTheZoomedView) {
    const TestPicture image = codedImage(1000, 800);
    TestPicture dest(CanvasSize, CanvasSize, untouched);
    copyZoomWindow(image.view(), -25, -25, ZoomFactor, dest.mutableView());
    // The left and top 200 pixels of the view lie outside the image.
    EXPECT_EQ(dest.at(199, 300), untouched);
    EXPECT_EQ(dest.at(300, 199), untouched);
    EXPECT_EQ(dest.at(200, 200), codeOf(0, 0));
    EXPECT_EQ(dest.at(207, 207), codeOf(0, 0));
    EXPECT_EQ(dest.at(208, 215), codeOf(1, 1));
    EXPECT_EQ(dest.at(399, 399), codeOf(24, 24));
}

TEST(ZoomCopy, SmallImageFillsOnlyItsColumnsOfTheSample) {
    // 40 wide with the zoom centre at canvas x 100: window columns -15 to 34.
    const TestPicture image = codedImage(40, 40);
    const ZoomWindow window = zoomWindowAt(100, 100, 40, 40);
    TestPicture sample(ZoomWindowSize, ZoomWindowSize, untouched);
    copyZoomWindow(image.view(), window.x0, window.y0, 1, sample.mutableView());
    EXPECT_EQ(sample.at(14, 20), untouched);
    EXPECT_EQ(sample.at(15, 20), codeOf(0, 5));
    EXPECT_EQ(sample.at(49, 20), codeOf(34, 5));
}

TEST(ZoomCopy, DestinationSmallerThanTheViewIsCut) {
    const TestPicture image = codedImage(100, 100);
    TestPicture dest(30, 20, untouched);
    copyZoomWindow(image.view(), 10, 10, ZoomFactor, dest.mutableView());
    EXPECT_EQ(dest.at(29, 19), codeOf(13, 12));
    EXPECT_EQ(dest.at(0, 0), codeOf(10, 10));
}

struct PanCase {
    const char *name;
    std::vector<int> moves; // canvas pixels of each drag step on one axis
    int imagePixels;        // whole image pixels moved in all
    int carried;            // left over at the end
};

class PanMaths : public ::testing::TestWithParam<PanCase> {};

TEST_P(PanMaths, OneImagePixelForEveryFourCanvasPixels) {
    const PanCase c = GetParam();
    int carried = 0;
    int moved = 0;
    for (int movement : c.moves) {
        const PanStep step = panStep(carried, movement);
        // Nothing is lost or invented: what moved and what is carried add up to the movement.
        EXPECT_EQ(step.imagePixels * PanDivisor + step.carried, carried + movement);
        EXPECT_LT(std::abs(step.carried), PanDivisor);
        moved += step.imagePixels;
        carried = step.carried;
    }
    EXPECT_EQ(moved, c.imagePixels);
    EXPECT_EQ(carried, c.carried);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, PanMaths,
    ::testing::Values(PanCase{"one_step_of_eight", {8}, 2, 0},
                      PanCase{"slow_drag_of_single_pixels", std::vector<int>(12, 1), 3, 0},
                      PanCase{"slow_drag_leaves_its_rest", std::vector<int>(7, 1), 1, 3},
                      PanCase{"slow_drag_to_the_left", std::vector<int>(9, -1), -2, -1},
                      PanCase{"steps_of_three", {3, 3, 3, 3}, 3, 0},
                      PanCase{"there_and_back", {3, -3, 2, -2}, 0, 0},
                      PanCase{"back_past_the_start", {5, -11}, -1, -2},
                      PanCase{"far_off_the_canvas", {2000, -100000}, -24500, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PanMaths, ZoomCentreFollowsThePannedWindow) {
    // A window two pixels left of 475 on a 1000-pixel width: (473 + 25) / 1000 x 400.
    EXPECT_FLOAT_EQ(zoomCentreOf(473.0f, 1000), 199.2f);
    EXPECT_FLOAT_EQ(zoomCentreOf(-25.0f, 800), 0.0f);
    EXPECT_FLOAT_EQ(zoomCentreOf(375.0f, 800), 200.0f);
    // A later zoom at that centre rebuilds the same window.
    for (const float corner : {473.0f, 0.0f, 61.0f, 975.0f}) {
        const float centre = zoomCentreOf(corner, 1000);
        EXPECT_NEAR(zoomWindowAt(centre, centre, 1000, 1000).pointX, corner, 1e-3f) << corner;
        EXPECT_EQ(zoomWindowAt(centre, centre, 1000, 1000).x0, static_cast<int>(corner));
    }
}

} // namespace
