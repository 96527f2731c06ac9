/*
 * Builds the pixel spans of a dot's circle and fills them on the picture in one opaque colour,
 * through forEachDotSpan's clipping.
 */
#include "tracing/tracedots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

std::vector<DotRowSpan> dotRowSpans(int size) {
    std::vector<DotRowSpan> rows(static_cast<std::size_t>(std::max(size, 0)));
    const double radius = size / 2.0;
    for (int j = 0; j < size; ++j) {
        const double dy = j + 0.5 - radius;
        const double half = std::sqrt(std::max(radius * radius - dy * dy, 0.0));
        // Keeps the columns whose centres x + 0.5 lie within radius ± half: size 4, row 0 gives dy
        // -1.5, half about 1.32, columns 1 to 2.
        rows[static_cast<std::size_t>(j)] = {static_cast<int>(std::ceil(radius - half - 0.5)),
                                             static_cast<int>(std::floor(radius + half - 0.5))};
    }
    return rows;
}

void drawTraceDots(MutableImageView picture, std::span<const TraceDot> dots, Color colour) {
    const std::uint32_t pixel = 0xff000000u | colour;
    forEachDotSpan(dots, picture.width, picture.height, [&](int y, int first, int last) {
        std::fill(picture.row(y) + first, picture.row(y) + last + 1, pixel);
    });
}
