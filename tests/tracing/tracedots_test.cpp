/*
 * Checks drawTraceDots on small pictures wrapped in a one-pixel guard frame. Each test draws
 * through a view that starts inside the frame, then checks the inner pixels and counts the guard
 * pixels left untouched. The cases cover the shape of a small dot, the disc of a large one, sizes
 * zero and one, and dots partly or wholly outside, some near the int limits.
 */
#include "tracing/tracedots.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

constexpr Color green = 0x00ff00u;
// The colour as it lands in the picture, with the 0xff alpha byte set above the 24-bit colour.
constexpr std::uint32_t greenPixel = 0xff00ff00u;
constexpr std::uint32_t background = 0xff000000u;
// Unlike both other values, so any stray write into the frame shows.
constexpr std::uint32_t guard = 0x12345678u;

// A picture with a guard frame one pixel wide around it, to catch writes outside.
struct GuardedPicture {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;

    GuardedPicture(int w, int h)
        : width(w), height(h),
          pixels(static_cast<std::size_t>(w + 2) * static_cast<std::size_t>(h + 2), guard) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                at(x, y) = background;
    }
    std::uint32_t &at(int x, int y) {
        // Shifts one row and one column past the frame, so at(0, 0) is the first inner pixel and
        // at(-1, -1) is the frame corner.
        return pixels[static_cast<std::size_t>(y + 1) * static_cast<std::size_t>(width + 2) +
                      static_cast<std::size_t>(x + 1)];
    }
    // The stride of width + 2 makes each row of the view skip the two frame pixels.
    MutableImageView view() { return {&at(0, 0), width, height, width + 2}; }
    int count(std::uint32_t pixel) {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                n += at(x, y) == pixel ? 1 : 0;
        return n;
    }
    bool guardIntact() const {
        int intact = 0;
        for (std::uint32_t p : pixels)
            intact += p == guard ? 1 : 0;
        // The frame is the top and bottom rows of width + 2 pixels plus one pixel on each side of
        // every inner row; for 30 by 20 that is 64 + 40 = 104.
        return intact == 2 * (width + 2) + 2 * height;
    }
};

TEST(TraceDots, ASmallDotIsARoundedSquare) {
    GuardedPicture picture(10, 10);
    // Left 2, top 2 and 4 across, as the pattern shows: the four corners of the 4 by 4 box stay
    // out.
    const TraceDot dot{4, 2, 2, 4, false};

    drawTraceDots(picture.view(), {&dot, 1}, green);

    const char *expected[] = {"..........", "..........", "...##.....", "..####....",
                              "..####....", "...##.....", "..........", ".........."};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(picture.at(x, y) == greenPixel, expected[y][x] == '#') << x << "," << y;
}

TEST(TraceDots, ALargeDotFillsTheCircleInItsBox) {
    // The dot of a row traced at x 1500 in a picture 3000 wide: left 1490, 20 across.
    GuardedPicture picture(3000, 120);
    const TraceDot dot{100, 1490, 90, 20, true};

    drawTraceDots(picture.view(), {&dot, 1}, green);

    EXPECT_EQ(picture.at(1500, 100), greenPixel);
    EXPECT_EQ(picture.at(1490, 100), greenPixel); // the widest rows reach both sides
    EXPECT_EQ(picture.at(1509, 99), greenPixel);
    EXPECT_EQ(picture.at(1489, 100), background);
    EXPECT_EQ(picture.at(1510, 100), background);
    EXPECT_EQ(picture.at(1490, 90), background); // corners stay out
    EXPECT_EQ(picture.at(1509, 109), background);
    EXPECT_EQ(picture.at(1500, 90), greenPixel);
    EXPECT_EQ(picture.at(1500, 110), background);
    // A disc of diameter 20 covers close to pi * 100 pixels.
    const int filled = picture.count(greenPixel);
    EXPECT_GT(filled, 300);
    EXPECT_LT(filled, 330);
}

TEST(TraceDots, SizesZeroAndOne) {
    GuardedPicture picture(5, 5);
    const TraceDot dots[] = {{1, 1, 1, 0, false}, {3, 3, 3, 1, false}};

    drawTraceDots(picture.view(), dots, green);

    // The size 0 dot draws nothing, and the size 1 dot draws one pixel at its left and top.
    EXPECT_EQ(picture.count(greenPixel), 1);
    EXPECT_EQ(picture.at(3, 3), greenPixel);
}

TEST(TraceDots, AreClippedToThePicture) {
    GuardedPicture picture(30, 20);
    // Dots straddling two corners, lying far outside, and placed near INT_MAX and INT_MIN, where
    // adding the size to a coordinate would overflow.
    const TraceDot dots[] = {
        {0, -5, -5, 12, false},           {0, 25, 15, 12, false},
        {0, -100, 5, 12, false},          {0, 5, 1000, 12, false},
        {0, INT_MAX - 3, 4, 12, false},   {0, 4, INT_MIN + 2, 12, false},
        {0, INT_MIN, INT_MIN, 12, false},
    };

    drawTraceDots(picture.view(), dots, green);

    EXPECT_TRUE(picture.guardIntact());
    EXPECT_EQ(picture.at(0, 0), greenPixel);   // the part of the first dot inside
    EXPECT_EQ(picture.at(29, 19), greenPixel); // and of the second
    EXPECT_EQ(picture.at(15, 10), background);
}

} // namespace
