#pragma once

#include "platform/imageview.h"
#include "tracing/linefinder.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

// One row of a dot's circle, as columns relative to its bounding box; first > last when the
// row has none.
struct DotRowSpan {
    int first;
    int last;
};

// The rows of the circle of a dot of `size`: the pixels whose centres lie within it.
std::vector<DotRowSpan> dotRowSpans(int size);

// Calls fill(y, first, last) for each row of pixels the dots cover, clipped to a picture of
// `width` x `height`: the pixels drawTraceDots colours, without a picture to colour.
template <typename Fill>
void forEachDotSpan(std::span<const TraceDot> dots, int width, int height, Fill &&fill) {
    std::vector<DotRowSpan> rows;
    int rowsSize = -1;
    for (const TraceDot &dot : dots) {
        // Every dot of a trace has the same size, so the circle's rows are worked out once.
        if (dot.size != rowsSize) {
            rows = dotRowSpans(dot.size);
            rowsSize = dot.size;
        }
        for (int j = 0; j < dot.size; ++j) {
            const std::int64_t y = static_cast<std::int64_t>(dot.top) + j;
            if (y < 0 || y >= height)
                continue;
            const DotRowSpan &span = rows[static_cast<std::size_t>(j)];
            const std::int64_t first =
                std::max<std::int64_t>(static_cast<std::int64_t>(dot.left) + span.first, 0);
            const std::int64_t last = std::min<std::int64_t>(
                static_cast<std::int64_t>(dot.left) + span.last, width - 1);
            if (first <= last)
                fill(static_cast<int>(y), static_cast<int>(first), static_cast<int>(last));
        }
    }
}

// Draws each trace dot as a filled circle of its size in its bounding box, clipped to the
// picture: the pixels whose centres lie within the circle take the colour.
void drawTraceDots(MutableImageView picture, std::span<const TraceDot> dots, Color colour);
