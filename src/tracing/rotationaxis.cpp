/*
 * Derives the rotation axis from two chosen height markers, evaluates that axis at each grid row's
 * sampled image row, and averages the traced line samples into one x. The axis is a start x plus a
 * per-row shift, so the marker pass fixes both values and the other functions only read them.
 */
#include "tracing/rotationaxis.h"

#include "platform/doubletoint.h"

#include <algorithm>
#include <cstdint>
#include <limits>

std::optional<MarkerAxis> axisFromMarkers(std::span<const HeightMarker> markers, int top,
                                          int bottom, int pictureHeight) {
    const auto count = static_cast<std::int64_t>(markers.size());
    // Marker numbers count from 1; the size is taken in 64 bits so the comparison cannot narrow.
    if (top < 1 || bottom < 1 || top > count || bottom > count)
        return std::nullopt;
    const HeightMarker &t = markers[static_cast<std::size_t>(top - 1)];
    const HeightMarker &b = markers[static_cast<std::size_t>(bottom - 1)];

    MarkerAxis result;
    const std::int64_t pixelShift = static_cast<std::int64_t>(b.x) - t.x;
    // Clamped so that markers at extreme x values still fit in an int.
    result.pixelShift = static_cast<int>(std::clamp<std::int64_t>(
        pixelShift, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const std::int64_t rows = static_cast<std::int64_t>(b.row) - t.row;
    if (rows == 0) {
        // No slope between markers on one row: keep the axis upright through the top marker.
        result.axis = {t.x, 0.0f};
        result.bottomMark = t.x;
        return result;
    }
    // For example, top row 10 at x 200 and bottom row 110 at x 250 give shift 0.5 and topMark 195;
    // with pictureHeight 200, bottomMark is 250 + 90 × 0.5 = 295.
    const float shift =
        static_cast<float>(static_cast<double>(result.pixelShift) / static_cast<double>(rows));
    result.axis.shift = shift;
    result.axis.topMark = toInteger(t.x - t.row * static_cast<double>(shift));
    const std::int64_t below = static_cast<std::int64_t>(pictureHeight) - b.row;
    result.bottomMark = toInteger(b.x + static_cast<double>(below) * static_cast<double>(shift));
    return result;
}

std::vector<double> centreCalibration(const RotationAxis &axis, int heightGrid,
                                      std::span<const int> sampleRows) {
    std::vector<double> centre(static_cast<std::size_t>(std::max(heightGrid, 0)) + 1, 0.0);
    int row = 0;
    for (std::size_t i = 1; i < centre.size(); ++i) {
        // Once the samples run out, row keeps the last sampled row, or 0 when none was sampled.
        if (i <= sampleRows.size())
            row = sampleRows[i - 1];
        centre[i] = axis.xAt(row);
    }
    return centre;
}

std::optional<int> meanLinePosition(std::span<const double> line, int heightGrid) {
    const std::size_t last = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(heightGrid, 0)), line.empty() ? 0 : line.size() - 1);
    int sum = 0;
    int count = 0;
    for (std::size_t i = 1; i <= last; ++i) {
        if (line[i] > 0.0) {
            ++count;
            // The sum is rounded to an integer after each addition.
            sum = toInteger(sum + line[i]);
        }
    }
    if (count == 0)
        return std::nullopt;
    return toInteger(static_cast<double>(sum) / count);
}
