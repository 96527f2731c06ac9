/*
 * Checks the rectangle helpers behind the canvas selection: which corners a pointer grabs, and how
 * a press and a drag move grabbed corners or start a new rectangle. It also covers clamping to the
 * 400-pixel canvas, putting corners in order and turning a rectangle into fractions of the
 * picture. For grabbing and for fractions, a rectangle whose end is 0 on either axis counts as not
 * drawn yet.
 */
#include "areaselect/canvasrect.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Readable failures.
inline std::ostream &operator<<(std::ostream &out, const CanvasRect &r) {
    // Lets gtest print a CanvasRect as its two corners when an EXPECT_EQ on rectangles fails.
    return out << "(" << r.startX << ", " << r.startY << ")-(" << r.endX << ", " << r.endY << ")";
}

namespace {

// name becomes the test's suffix, x and y are the pointer, and the four flags are the grab
// expected.
struct GrabCase {
    const char *name;
    CanvasRect rect;
    int x, y;
    bool topLeft, bottomRight, topRight, bottomLeft;
};

class CornerGrabbing : public ::testing::TestWithParam<GrabCase> {};

// A corner is grabbed when the pointer is at most 4 pixels from it on both x and y. (104, 96) is 4
// and 4 off (100, 100), so it grabs, while 105 is 5 off and does not.
TEST_P(CornerGrabbing, CornersWithinFourPixelsOnBothAxesAreGrabbed) {
    const GrabCase c = GetParam();
    const CornerGrab grab = cornersNear(c.rect, c.x, c.y);
    EXPECT_EQ(grab.topLeft, c.topLeft);
    EXPECT_EQ(grab.bottomRight, c.bottomRight);
    EXPECT_EQ(grab.topRight, c.topRight);
    EXPECT_EQ(grab.bottomLeft, c.bottomLeft);
}

constexpr CanvasRect box{100, 100, 200, 150};

// In the small box every corner is 3 pixels from (103, 103), so all four are grabbed at once. With
// an end of 0 on an axis nothing is grabbed, even with the pointer on the corner itself.
INSTANTIATE_TEST_SUITE_P(
    Pointers, CornerGrabbing,
    ::testing::Values(
        GrabCase{"top_left_four_off", box, 104, 96, true, false, false, false},
        GrabCase{"five_right_is_too_far", box, 105, 100, false, false, false, false},
        GrabCase{"five_left_is_too_far", box, 95, 100, false, false, false, false},
        GrabCase{"bottom_right", box, 196, 154, false, true, false, false},
        GrabCase{"top_right", box, 200, 100, false, false, true, false},
        GrabCase{"bottom_left", box, 104, 146, false, false, false, true},
        GrabCase{"middle_of_an_edge", box, 150, 100, false, false, false, false},
        GrabCase{"small_box_all_four", {100, 100, 106, 106}, 103, 103, true, true, true, true},
        GrabCase{
            "two_corners_close_on_x", {100, 100, 108, 300}, 104, 100, true, false, true, false},
        GrabCase{"end_on_the_left_edge", {0, 0, 0, 150}, 0, 150, false, false, false, false},
        GrabCase{"end_on_the_top_edge", {10, 0, 100, 0}, 10, 0, false, false, false, false},
        GrabCase{"no_rectangle_yet", {}, 0, 0, false, false, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

// grab says which corners the pointer held when the press came.
struct MoveCase {
    const char *name;
    CornerGrab grab;
    CanvasRect afterPress; // a press at (50, 60)
    CanvasRect afterDrag;  // then a drag step to (70, 80)
};

class CornerMoving : public ::testing::TestWithParam<MoveCase> {};

// The press tries the end corner first and the drag the start corner first, so with several
// corners grabbed the press and its drag steps move different corners.
TEST_P(CornerMoving, PressAndDragMoveTheGrabbedCorner) {
    const MoveCase c = GetParam();
    CanvasRect rect{100, 100, 200, 150};
    // Top-right takes the end's x and the start's y, so a press at (50, 60) gives {100, 60, 50,
    // 150}.
    pressCorner(rect, c.grab, 50, 60);
    EXPECT_EQ(rect, c.afterPress);
    dragCorner(rect, c.grab, 70, 80);
    EXPECT_EQ(rect, c.afterDrag);
}

// Tracing all_four: the press moves the end corner to (50, 60), then the drag moves the start
// corner to (70, 80). With nothing grabbed, the press starts a new rectangle at the pointer and
// the drag sets its end.
INSTANTIATE_TEST_SUITE_P(
    Grabs, CornerMoving,
    ::testing::Values(
        MoveCase{"none_begins_a_new_rectangle", {}, {50, 60, 200, 150}, {50, 60, 70, 80}},
        MoveCase{"top_left", {.topLeft = true}, {50, 60, 200, 150}, {70, 80, 200, 150}},
        MoveCase{"bottom_right", {.bottomRight = true}, {100, 100, 50, 60}, {100, 100, 70, 80}},
        MoveCase{"top_right", {.topRight = true}, {100, 60, 50, 150}, {100, 80, 70, 150}},
        MoveCase{"bottom_left", {.bottomLeft = true}, {50, 100, 200, 60}, {70, 100, 200, 80}},
        MoveCase{"all_four", {true, true, true, true}, {100, 100, 50, 60}, {70, 80, 50, 60}}),
    [](const auto &info) { return std::string(info.param.name); });

// Valid coordinates run from 0 to 399 on the 400-pixel canvas, and anything outside is pinned to
// the nearer end.
TEST(CanvasRectangle, CoordinatesAreClampedToTheCanvas) {
    EXPECT_EQ(clampToCanvas(-3), 0);
    EXPECT_EQ(clampToCanvas(0), 0);
    EXPECT_EQ(clampToCanvas(399), 399);
    EXPECT_EQ(clampToCanvas(450), 399);
}

// An axis is swapped only where its start lies past its end, so {100, 300, 200, 50} swaps y alone.
TEST(CanvasRectangle, PuttingInOrderSwapsEachAxisOnItsOwn) {
    CanvasRect upLeft{300, 300, 100, 50};
    putInOrder(upLeft);
    EXPECT_EQ(upLeft, (CanvasRect{100, 50, 300, 300}));
    CanvasRect upOnly{100, 300, 200, 50};
    putInOrder(upOnly);
    EXPECT_EQ(upOnly, (CanvasRect{100, 50, 200, 300}));
    // A press without a drag on a window that has no rectangle yet.
    CanvasRect pressOnly{120, 80, 0, 0};
    // The zero end is swapped to the front, giving a rectangle from the canvas origin to the
    // press.
    putInOrder(pressOnly);
    EXPECT_EQ(pressOnly, (CanvasRect{0, 0, 120, 80}));
}

TEST(CanvasRectangle, FractionsRunFromStartToFinish) {
    // Each coordinate is divided by 400: 40 gives 0.1, 80 gives 0.2, 360 gives 0.9 and 300 gives
    // 0.75.
    const AreaFractions drawn = areaFractions({40, 80, 360, 300});
    EXPECT_FLOAT_EQ(drawn.startX, 0.1f);
    EXPECT_FLOAT_EQ(drawn.startY, 0.2f);
    EXPECT_FLOAT_EQ(drawn.finishX, 0.9f);
    EXPECT_FLOAT_EQ(drawn.finishY, 0.75f);
    // Corners the wrong way round still give the start before the finish.
    const AreaFractions reversed = areaFractions({360, 300, 40, 80});
    EXPECT_FLOAT_EQ(reversed.startX, 0.1f);
    EXPECT_FLOAT_EQ(reversed.startY, 0.2f);
    EXPECT_FLOAT_EQ(reversed.finishX, 0.9f);
    EXPECT_FLOAT_EQ(reversed.finishY, 0.75f);
    // An end of 0 on either axis means no area, which yields the whole picture, 0 to 1 both ways.
    for (const CanvasRect none :
         {CanvasRect{}, CanvasRect{40, 80, 0, 300}, CanvasRect{40, 80, 360, 0}}) {
        const AreaFractions whole = areaFractions(none);
        EXPECT_EQ(whole.startX, 0.0f);
        EXPECT_EQ(whole.startY, 0.0f);
        EXPECT_EQ(whole.finishX, 1.0f);
        EXPECT_EQ(whole.finishY, 1.0f);
    }
}

} // namespace
