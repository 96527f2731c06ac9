#include "tracing/tracedots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The columns of one row of the circle, relative to its bounding box; first > last when the
// row has none.
struct Span {
    int first;
    int last;
};

// Every dot of a trace has the same size, so the circle's rows are worked out once.
std::vector<Span> circleRows(int size) {
    std::vector<Span> rows(static_cast<std::size_t>(std::max(size, 0)));
    const double radius = size / 2.0;
    for (int j = 0; j < size; ++j) {
        const double dy = j + 0.5 - radius;
        const double half = std::sqrt(std::max(radius * radius - dy * dy, 0.0));
        rows[static_cast<std::size_t>(j)] = {static_cast<int>(std::ceil(radius - half - 0.5)),
                                             static_cast<int>(std::floor(radius + half - 0.5))};
    }
    return rows;
}

} // namespace

void drawTraceDots(MutableImageView picture, std::span<const TraceDot> dots, Color colour) {
    const std::uint32_t pixel = 0xff000000u | colour;
    std::vector<Span> rows;
    int rowsSize = -1;
    for (const TraceDot &dot : dots) {
        if (dot.size != rowsSize) {
            rows = circleRows(dot.size);
            rowsSize = dot.size;
        }
        for (int j = 0; j < dot.size; ++j) {
            const std::int64_t y = static_cast<std::int64_t>(dot.top) + j;
            if (y < 0 || y >= picture.height)
                continue;
            const Span &span = rows[static_cast<std::size_t>(j)];
            const std::int64_t first =
                std::max<std::int64_t>(static_cast<std::int64_t>(dot.left) + span.first, 0);
            const std::int64_t last = std::min<std::int64_t>(
                static_cast<std::int64_t>(dot.left) + span.last, picture.width - 1);
            if (first <= last)
                std::fill(picture.row(static_cast<int>(y)) + first,
                          picture.row(static_cast<int>(y)) + last + 1, pixel);
        }
    }
}
