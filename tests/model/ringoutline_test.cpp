/*
 * Checks that ringOutlinePicture draws outline lines on a 150 x 150 white picture. With no lines,
 * the picture stays all white. A line from a point to itself becomes a 2 x 2 dot at and
 * below-right of that point. Longer lines are drawn two pixels wide and join their ends without
 * closing the shape. The helpers find and count pixels of ringOutlineColour.
 */
#include "model/ringoutline.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

bool isOutline(const QImage &picture, int x, int y) {
    // QImage::pixel carries alpha in its top byte, so the mask compares only the red, green and
    // blue bits.
    return (picture.pixel(x, y) & 0xFFFFFF) == ringOutlineColour;
}

int outlinePixels(const QImage &picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += isOutline(picture, x, y) ? 1 : 0;
    return count;
}

TEST(RingOutlinePicture, WithoutLinesIsAWhiteThumbnail) {
    const QImage picture = ringOutlinePicture({});
    ASSERT_EQ(picture.size(), QSize(150, 150));
    for (int y = 0; y < 150; y += 7)
        for (int x = 0; x < 150; x += 7)
            ASSERT_EQ(picture.pixel(x, y), qRgb(255, 255, 255));
}

TEST(RingOutlinePicture, ALineOnOnePointIsATwoByTwoDot) {
    const OutlineLine dot{{40, 90}, {40, 90}};
    const QImage picture = ringOutlinePicture({&dot, 1});
    EXPECT_EQ(outlinePixels(picture), 4);
    EXPECT_TRUE(isOutline(picture, 40, 90));
    EXPECT_TRUE(isOutline(picture, 41, 91));
}

TEST(RingOutlinePicture, LinesAreTwoPixelsWideAndJoinTheirPoints) {
    const OutlineLine lines[] = {
        {{75, 20}, {75, 20}}, {{75, 20}, {120, 20}}, {{120, 20}, {120, 60}}};
    const QImage picture = ringOutlinePicture(lines);
    // A line two pixels wide may cover row 20 or row 21 at each column, so either one counts.
    for (int x = 75; x <= 120; ++x)
        EXPECT_TRUE(isOutline(picture, x, 20) || isOutline(picture, x, 21)) << x;
    for (int y = 20; y <= 60; ++y)
        EXPECT_TRUE(isOutline(picture, 120, y) || isOutline(picture, 121, y)) << y;
    // Two pixels across, a few more at the ends and corners.
    EXPECT_LE(outlinePixels(picture), 2 * (46 + 41) + 12);
    EXPECT_FALSE(isOutline(picture, 100, 40)); // inside the corner: not joined back
    EXPECT_FALSE(isOutline(picture, 75, 60));
}

} // namespace
