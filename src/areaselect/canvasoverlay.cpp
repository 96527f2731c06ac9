/*
 * Draws each stage's marks over the preview already on the canvas. Stage 1 draws the selection
 * outline and crosses at grabbed corners, stage 2 a square zoom cursor, and stage 3 a swatch
 * framed in the colour under the pointer. All drawing goes through drawLine and drawOutline, so
 * marks off the canvas are cut.
 */
#include "areaselect/canvasoverlay.h"

#include "areaselect/canvasdraw.h"
#include "platform/numbertext.h"

#include <algorithm>

namespace {

void drawCross(MutableImageView canvas, int x, int y) {
    // Each arm reaches CornerArm pixels past the point on every side, so a cross is 13 pixels
    // across.
    drawLine(canvas, x - CornerArm, y, x + CornerArm, y, CornerColour);
    drawLine(canvas, x, y - CornerArm, x, y + CornerArm, CornerColour);
}

void drawSelection(MutableImageView canvas, const CanvasStage &s) {
    // An end corner at 0 on either axis means no rectangle yet, as in CanvasRect::exists.
    if (s.endX > 0 && s.endY > 0) {
        // While a drag holds the end corner left of or above the start corner the outline
        // still runs through both corners.
        const int left = std::min(s.startX, s.endX), right = std::max(s.startX, s.endX);
        const int top = std::min(s.startY, s.endY), bottom = std::max(s.startY, s.endY);
        // Width and height count both corner pixels: corners at x = 10 and 20 give an outline 11
        // pixels wide.
        drawOutline(canvas, left, top, right - left + 1, bottom - top + 1, SelectionColour);
    }
    if (s.topLeftAnchor)
        drawCross(canvas, s.startX, s.startY);
    if (s.bottomRightAnchor)
        drawCross(canvas, s.endX, s.endY);
    if (s.bottomLeftAnchor)
        drawCross(canvas, s.startX, s.endY);
    if (s.topRightAnchor)
        drawCross(canvas, s.endX, s.startY);
}

} // namespace

std::optional<Color> drawStageOverlay(MutableImageView canvas, const CanvasStage &stage) {
    if (stage.selectArea)
        drawSelection(canvas, stage);
    if (stage.selectPixel)
        drawOutline(canvas, stage.bitX - ZoomCursorHalf, stage.bitY - ZoomCursorHalf,
                    2 * ZoomCursorHalf, 2 * ZoomCursorHalf, ZoomCursorColour);
    if (!stage.selectColour)
        return std::nullopt;
    // The swatch is a 60 x 60 ring 14 pixels thick, leaving a 32 x 32 hole round the pointer. Off
    // the canvas the read gives 0, and the ring is drawn in that colour.
    const Color under = pixelColour(canvas.view(), stage.bitX, stage.bitY);
    drawOutline(canvas, stage.bitX - SwatchHalf, stage.bitY - SwatchHalf, 2 * SwatchHalf,
                2 * SwatchHalf, under, SwatchPen, SwatchPen);
    return under;
}

std::string colourReadout(Color colour) {
    return "Red = " + Str(redOf(colour)) + " Green = " + Str(greenOf(colour)) +
           " Blue = " + Str(blueOf(colour));
}
