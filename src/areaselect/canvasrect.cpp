/*
 * Edits and reads the selection rectangle. cornersNear finds the grabbed corners, then pressCorner
 * and dragCorner move one of them through moveCorner, which maps each corner onto the start or end
 * fields of each axis. When several corners are grabbed at once, a press and a drag pick from them
 * in different orders. putInOrder swaps corners crossed during a drag, and areaFractions turns the
 * rectangle into fractions of the canvas.
 */
#include "areaselect/canvasrect.h"

#include <algorithm>
#include <utility>

namespace {

bool near(int pointer, int corner) {
    // Strict on both sides: with GrabDistance 5, a corner at 100 is grabbed from 96 to 104.
    return corner - GrabDistance < pointer && pointer < corner + GrabDistance;
}

float fraction(int canvasPixels) {
    // Divides by 400, the canvas size, so 0 gives 0 and 399 gives 0.9975.
    return static_cast<float>(canvasPixels / static_cast<double>(LargestCanvasCoordinate + 1));
}

enum class Corner { TopLeft, BottomRight, TopRight, BottomLeft };

void moveCorner(CanvasRect &rect, Corner corner, int x, int y) {
    const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
    const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
    (left ? rect.startX : rect.endX) = x;
    (top ? rect.startY : rect.endY) = y;
}

} // namespace

int clampToCanvas(int coordinate) { return std::clamp(coordinate, 0, LargestCanvasCoordinate); }

CornerGrab cornersNear(const CanvasRect &rect, int x, int y) {
    if (!rect.exists())
        return {};
    return {.topLeft = near(x, rect.startX) && near(y, rect.startY),
            .bottomRight = near(x, rect.endX) && near(y, rect.endY),
            .topRight = near(x, rect.endX) && near(y, rect.startY),
            .bottomLeft = near(x, rect.startX) && near(y, rect.endY)};
}

void pressCorner(CanvasRect &rect, const CornerGrab &grab, int x, int y) {
    moveCorner(rect,
               grab.bottomRight  ? Corner::BottomRight
               : grab.topRight   ? Corner::TopRight
               : grab.bottomLeft ? Corner::BottomLeft
                                 : Corner::TopLeft,
               x, y);
}

void dragCorner(CanvasRect &rect, const CornerGrab &grab, int x, int y) {
    moveCorner(rect,
               grab.topLeft      ? Corner::TopLeft
               : grab.topRight   ? Corner::TopRight
               : grab.bottomLeft ? Corner::BottomLeft
                                 : Corner::BottomRight,
               x, y);
}

void putInOrder(CanvasRect &rect) {
    if (rect.endX < rect.startX)
        std::swap(rect.startX, rect.endX);
    if (rect.endY < rect.startY)
        std::swap(rect.startY, rect.endY);
}

AreaFractions areaFractions(const CanvasRect &rect) {
    if (!rect.exists())
        return {};
    // Orders a copy, so the caller's rectangle keeps its crossed corners.
    CanvasRect ordered = rect;
    putInOrder(ordered);
    return {fraction(ordered.startX), fraction(ordered.startY), fraction(ordered.endX),
            fraction(ordered.endY)};
}
