// The traced copy filled row by row as the detection passes the rows, against the picture copied
// whole with the same dots drawn on it: whether it was wanted from the start, only from some row
// on (the area-selection window appearing mid-trace), or never.

#include "platform/pictureviews.h"
#include "support/noisepicture.h"
#include "tracing/tracedcopy.h"
#include "tracing/tracedots.h"

#include <QImage>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct FillCase {
    int wantedFrom;   // the first row at which the copy is wanted; past the last row: never
    int stoppedAfter; // the last row the detection scanned before it ended
};

class TracedCopyFillCase : public ::testing::TestWithParam<FillCase> {};

TEST_P(TracedCopyFillCase, HoldsThePictureWithTheDotsOrIsLeftAlone) {
    const FillCase c = GetParam();
    constexpr int width = 97, height = 61;
    constexpr Color colour = 0x00ff00;
    const QImage picture = noisePicture(width, height, 17u);
    const std::vector<TraceDot> dots = {{5, 10, 3, 5, true}, {30, 60, 28, 5, false}};

    QImage copy(width, height, QImage::Format_RGB32);
    copy.fill(0xff123456u);
    int row = 0;
    TracedCopyFill fill(copy, viewOf(picture), [&row, &c] { return row >= c.wantedFrom; });
    for (; row <= c.stoppedAfter; ++row)
        fill.rowScanned(row);
    const bool made = fill.completeRows();
    fill.drawDots(dots, colour);

    EXPECT_EQ(made, c.wantedFrom <= c.stoppedAfter + 1);
    EXPECT_EQ(fill.made(), made);
    if (made) {
        QImage expected = picture.copy();
        drawTraceDots(mutableViewOf(expected), dots, colour);
        EXPECT_EQ(copy, expected);
    } else {
        QImage untouched(width, height, QImage::Format_RGB32);
        untouched.fill(0xff123456u);
        EXPECT_EQ(copy, untouched);
    }
}

// Wanted throughout, from the middle of the detection on, from its end only (the window shown
// during the last yield), never; detections that ran through and one stopped part way.
INSTANTIATE_TEST_SUITE_P(Cases, TracedCopyFillCase,
                         ::testing::Values(FillCase{0, 60}, FillCase{25, 60}, FillCase{61, 60},
                                           FillCase{1000, 60}, FillCase{0, 20}, FillCase{10, 20}));

// A yield may replace the copy with one of another size: the rows are then not copied into it.
TEST(TracedCopyFill, LeavesACopyOfAnotherSizeAlone) {
    const QImage picture = noisePicture(40, 30, 17u);
    QImage copy(20, 20, QImage::Format_RGB32);
    copy.fill(0xff654321u);
    const QImage before = copy.copy();
    TracedCopyFill fill(copy, viewOf(picture), [] { return true; });
    for (int row = 0; row < 30; ++row)
        fill.rowScanned(row);
    fill.completeRows();
    EXPECT_EQ(copy, before);
}

} // namespace
