/*
 * Draws into a MutableImageView, cutting lines pixel by pixel and fills by rectangle, and writes
 * every colour with its top byte set to 0xff. Coordinates are widened to 64 bits before any sum,
 * so ends and sides near the int limits cannot overflow. drawOutline builds its frame from four
 * cut fills, and pixelColour reads a pixel back without the top byte.
 */
#include "areaselect/canvasdraw.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Skips pixels outside the picture; the cast to int happens only after the check has put y within
// the height.
void plot(MutableImageView picture, std::int64_t x, std::int64_t y, Color colour) {
    if (x >= 0 && y >= 0 && x < picture.width && y < picture.height)
        picture.row(static_cast<int>(y))[x] = 0xff000000u | colour;
}

// Fills columns [left, right) of rows [top, bottom), cut to the picture.
void fillArea(MutableImageView picture, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom, Color colour) {
    const auto x0 = static_cast<int>(std::max<std::int64_t>(left, 0));
    const auto x1 = static_cast<int>(std::min<std::int64_t>(right, picture.width));
    const auto y0 = static_cast<int>(std::max<std::int64_t>(top, 0));
    const auto y1 = static_cast<int>(std::min<std::int64_t>(bottom, picture.height));
    for (int y = y0; y < y1; ++y)
        std::fill(picture.row(y) + x0, picture.row(y) + std::max(x0, x1), 0xff000000u | colour);
}

} // namespace

void drawLine(MutableImageView picture, int x0, int y0, int x1, int y1, Color colour) {
    std::int64_t x = x0, y = y0;
    // An integer line with one error term: dx is positive, dy negative, and each step moves x, y
    // or both. For (0,0) to (3,1): dx = 3, dy = -1, error = 2, and it plots (0,0), (1,0), (2,1),
    // (3,1).
    const std::int64_t dx = std::llabs(static_cast<std::int64_t>(x1) - x0);
    const std::int64_t dy = -std::llabs(static_cast<std::int64_t>(y1) - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    std::int64_t error = dx + dy;
    for (;;) {
        plot(picture, x, y, colour);
        if (x == x1 && y == y1)
            return;
        const std::int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void drawOutline(MutableImageView picture, int left, int top, int width, int height, Color colour,
                 int penWidth, int penHeight) {
    if (width <= 0 || height <= 0)
        return;
    const std::int64_t l = left, t = top;
    const std::int64_t r = l + width, b = t + height;
    // The pen is at least one pixel and at most the side, so a pen of 14 on a rectangle 10 wide
    // fills it solid.
    const std::int64_t pw = std::clamp<std::int64_t>(penWidth, 1, width);
    const std::int64_t ph = std::clamp<std::int64_t>(penHeight, 1, height);
    // The top and bottom bands span the full width; the side bands cover only the rows between
    // them, and are empty once ph reaches half the height.
    fillArea(picture, l, t, r, t + ph, colour);
    fillArea(picture, l, b - ph, r, b, colour);
    fillArea(picture, l, t + ph, l + pw, b - ph, colour);
    fillArea(picture, r - pw, t + ph, r, b - ph, colour);
}

Color pixelColour(const ImageView &picture, int x, int y) {
    if (picture.isNull() || x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        return 0;
    // Drops the top byte that plot and fillArea set, so a colour read back equals the Color drawn.
    return picture.row(y)[x] & 0xffffffu;
}
