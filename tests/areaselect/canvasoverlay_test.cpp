/*
 * Checks drawStageOverlay and drawLine by drawing onto a plain 400 x 400 TestPicture. Each test
 * compares the set of pixels left in an overlay colour with sets built from inclusive row and
 * column spans. Each test builds a CanvasStage with one stage flag raised and, for the area stage,
 * its two corners. The overlay returns a colour for the colour stage, which colourReadout turns
 * into text, and returns none for the area stage or for no stage.
 */
#include "areaselect/canvasdraw.h"
#include "areaselect/canvasoverlay.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// Counting the pixels still in this colour shows how many pixels the overlay changed.
constexpr Color backdrop = 0x202020;

using Pixels = std::set<std::pair<int, int>>;

// The pixels of a picture that hold a colour.
Pixels pixelsOf(const TestPicture &picture, Color colour) {
    Pixels found;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y) == colour)
                found.insert({x, y});
    return found;
}

// Both ends are included, so rowSpan(20, 10, 110) holds 101 pixels.
Pixels rowSpan(int y, int fromX, int toX) {
    Pixels out;
    for (int x = fromX; x <= toX; ++x)
        out.insert({x, y});
    return out;
}

Pixels columnSpan(int x, int fromY, int toY) {
    Pixels out;
    for (int y = fromY; y <= toY; ++y)
        out.insert({x, y});
    return out;
}

// A set union, so pixels where spans cross, such as outline corners, count once.
Pixels joined(std::initializer_list<Pixels> parts) {
    Pixels out;
    for (const Pixels &part : parts)
        out.insert(part.begin(), part.end());
    return out;
}

// Other fields keep CanvasStage's defaults, so the area stage is the only stage raised.
CanvasStage areaStage(int startX, int startY, int endX, int endY) {
    CanvasStage stage;
    stage.selectArea = true;
    stage.startX = startX;
    stage.startY = startY;
    stage.endX = endX;
    stage.endY = endY;
    return stage;
}

TEST(StageOverlay, SelectionOutlineRunsThroughBothCorners) {
    TestPicture canvas(400, 400, backdrop);
    EXPECT_FALSE(drawStageOverlay(canvas.mutableView(), areaStage(10, 20, 110, 70)));
    EXPECT_EQ(pixelsOf(canvas, SelectionColour),
              joined({rowSpan(20, 10, 110), rowSpan(70, 10, 110), columnSpan(10, 20, 70),
                      columnSpan(110, 20, 70)}));
    // Two rows of 101 pixels and two columns of 51 pixels share 4 corners: 202 + 102 - 4 = 300
    // changed pixels.
    EXPECT_EQ(pixelsOf(canvas, backdrop).size(), 400u * 400u - 300u);
}

TEST(StageOverlay, ReversedRectangleOfADragIsStillOutlined) {
    TestPicture canvas(400, 400, backdrop);
    drawStageOverlay(canvas.mutableView(), areaStage(300, 300, 100, 50));
    EXPECT_EQ(pixelsOf(canvas, SelectionColour),
              joined({rowSpan(50, 100, 300), rowSpan(300, 100, 300), columnSpan(100, 50, 300),
                      columnSpan(300, 50, 300)}));
}

// An end coordinate of 0 on either axis counts as no rectangle yet, so nothing is drawn.
TEST(StageOverlay, NoRectangleWhileTheEndCornerIsUnset) {
    for (const auto &[endX, endY] : {std::pair{0, 70}, std::pair{110, 0}}) {
        TestPicture canvas(400, 400, backdrop);
        drawStageOverlay(canvas.mutableView(), areaStage(10, 20, endX, endY));
        EXPECT_EQ(pixelsOf(canvas, backdrop).size(), 400u * 400u);
    }
}

struct CornerCase {
    // The anchor flag this case raises, held as a pointer to member so one test covers all four
    // corners.
    bool CanvasStage::*flag;
    int x, y;
};

class CornerCross : public ::testing::TestWithParam<CornerCase> {};

TEST_P(CornerCross, GrabbedCornerIsMarkedWithACross) {
    const CornerCase c = GetParam();
    CanvasStage stage = areaStage(10, 20, 110, 70);
    stage.*c.flag = true;
    TestPicture canvas(400, 400, backdrop);
    drawStageOverlay(canvas.mutableView(), stage);
    // Each arm reaches 6 pixels either way, making a 13-pixel bar in each direction centred on the
    // corner.
    EXPECT_EQ(pixelsOf(canvas, CornerColour),
              joined({rowSpan(c.y, c.x - 6, c.x + 6), columnSpan(c.x, c.y - 6, c.y + 6)}));
    // The cross lies over the outline.
    EXPECT_EQ(canvas.at(c.x, c.y), CornerColour);
}

INSTANTIATE_TEST_SUITE_P(Corners, CornerCross,
                         ::testing::Values(CornerCase{&CanvasStage::topLeftAnchor, 10, 20},
                                           CornerCase{&CanvasStage::bottomRightAnchor, 110, 70},
                                           CornerCase{&CanvasStage::bottomLeftAnchor, 10, 70},
                                           CornerCase{&CanvasStage::topRightAnchor, 110, 20}));

TEST(StageOverlay, CrossAtTheCanvasEdgeIsCut) {
    CanvasStage stage = areaStage(2, 3, 399, 399);
    stage.topLeftAnchor = true;
    TestPicture canvas(400, 400, backdrop);
    drawStageOverlay(canvas.mutableView(), stage);
    // At (2, 3) the arms would start at x = -4 and y = -3. Only the parts from 0 stay, running to
    // x = 8 and y = 9.
    EXPECT_EQ(pixelsOf(canvas, CornerColour), joined({rowSpan(3, 0, 8), columnSpan(2, 0, 9)}));
}

TEST(StageOverlay, ZoomCursorFollowsThePointerAndIsCutAtTheEdge) {
    CanvasStage stage;
    stage.selectPixel = true;
    stage.bitX = 200;
    stage.bitY = 150;
    TestPicture canvas(400, 400, backdrop);
    drawStageOverlay(canvas.mutableView(), stage);
    // The zoom cursor is a 20 x 20 square outline from 10 before to 9 after the pointer, here x
    // 190 to 209 and y 140 to 159.
    EXPECT_EQ(pixelsOf(canvas, ZoomCursorColour),
              joined({rowSpan(140, 190, 209), rowSpan(159, 190, 209), columnSpan(190, 140, 159),
                      columnSpan(209, 140, 159)}));

    stage.bitX = 5;
    stage.bitY = 5;
    TestPicture corner(400, 400, backdrop);
    drawStageOverlay(corner.mutableView(), stage);
    // At (5, 5) the square spans -5 to 14. Its left and top edges fall off the canvas, leaving the
    // right and bottom edges from 0 to 14.
    EXPECT_EQ(pixelsOf(corner, ZoomCursorColour),
              joined({rowSpan(14, 0, 14), columnSpan(14, 0, 14)}));
}

TEST(StageOverlay, ColourStageReadsThePixelUnderThePointerAndFramesIt) {
    TestPicture canvas(400, 400, backdrop);
    canvas.set(200, 100, 0xFF0000);
    CanvasStage stage;
    stage.selectColour = true;
    stage.bitX = 200;
    stage.bitY = 100;
    // The returned colour is the pixel under the pointer, and the frame is drawn in that same
    // colour.
    const std::optional<Color> under = drawStageOverlay(canvas.mutableView(), stage);
    ASSERT_TRUE(under);
    EXPECT_EQ(*under, 0xFF0000u);
    EXPECT_EQ(colourReadout(*under), "Red = 255 Green = 0 Blue = 0");
    // A frame 14 pixels thick inside the 60 x 60 square round the pointer; the pointer's own
    // pixel and the opening round it stay as they were.
    const Pixels frame = pixelsOf(canvas, 0xFF0000);
    // The square 170..229 by 70..129 minus the opening 184..215 gives 3600 - 1024 = 2576 frame
    // pixels. The pointer's own red pixel adds one more.
    EXPECT_EQ(frame.size(), 60u * 60u - 32u * 32u + 1u);
    EXPECT_EQ(canvas.at(170, 100), 0xFF0000u);
    EXPECT_EQ(canvas.at(183, 100), 0xFF0000u);
    EXPECT_EQ(canvas.at(184, 100), backdrop);
    EXPECT_EQ(canvas.at(216, 100), 0xFF0000u);
    EXPECT_EQ(canvas.at(215, 100), backdrop);
    EXPECT_EQ(canvas.at(229, 129), 0xFF0000u);
    EXPECT_EQ(canvas.at(230, 100), backdrop);
    EXPECT_EQ(canvas.at(200, 70), 0xFF0000u);
    EXPECT_EQ(canvas.at(200, 69), backdrop);
}

TEST(StageOverlay, ReadoutGivesEachComponentInDecimal) {
    // 0x0A, 0x80 and 0xFF give 10, 128 and 255, with red taken from the highest byte.
    EXPECT_EQ(colourReadout(0x0A80FF), "Red = 10 Green = 128 Blue = 255");
    EXPECT_EQ(colourReadout(0), "Red = 0 Green = 0 Blue = 0");
}

TEST(StageOverlay, NoStageDrawsNothing) {
    TestPicture canvas(400, 400, backdrop);
    CanvasStage stage;
    stage.endX = 50;
    stage.endY = 50;
    stage.topLeftAnchor = true;
    // An anchor flag and an end corner draw nothing on their own; a stage flag is needed.
    EXPECT_FALSE(drawStageOverlay(canvas.mutableView(), stage));
    EXPECT_EQ(pixelsOf(canvas, backdrop).size(), 400u * 400u);
}

TEST(CanvasDraw, LineCoversExactlyThePixelsBetweenItsEnds) {
    // From (1, 1) to (7, 3), x grows by 6 and y by 2. The line sets one pixel per column, with y
    // stepping up twice. The reversed line gives the same set, and a zero-length line gives one
    // pixel.
    const Pixels expected{{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {7, 3}};
    TestPicture picture(10, 10, 0);
    drawLine(picture.mutableView(), 1, 1, 7, 3, 0xFFFFFF);
    EXPECT_EQ(pixelsOf(picture, 0xFFFFFF), expected);
    TestPicture reverse(10, 10, 0);
    drawLine(reverse.mutableView(), 7, 3, 1, 1, 0xFFFFFF);
    EXPECT_EQ(pixelsOf(reverse, 0xFFFFFF), expected);
    TestPicture dot(10, 10, 0);
    drawLine(dot.mutableView(), 3, 3, 3, 3, 0xFFFFFF);
    EXPECT_EQ(pixelsOf(dot, 0xFFFFFF), (Pixels{{3, 3}}));
}

} // namespace
