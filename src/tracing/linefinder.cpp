/*
 * Finds a laser line row by row and turns it into per-row positions, height markers, dots and grid
 * samples. traceLine drives the passes in order: detectLine takes the midpoint of each row's lit
 * stretch inside the selection, smoothLine averages nearby traced rows, joinLine fills short gaps
 * in place and marks breaks, traceDots turns traced rows into dots, and sampleLine copies
 * positions at the grid rows into the line. Throughout, index l is image row l and a position of 0
 * means the row holds no line. The observer is polled for cancellation on each row inside the
 * selection and told of every row done.
 */
#include "tracing/linefinder.h"

#include "platform/doubletoint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

LitStretch litStretch(const std::uint32_t *row, IndexRange columns, const LitTest &lit) {
    const int left = lit.firstLit(row, columns.first, columns.last);
    // firstLit gives -1 when nothing in the columns is lit; the default stretch then carries -1 at
    // both ends.
    if (left < 0)
        return {};
    // The right scan cannot pass the left hit, which is lit itself.
    return {left, lit.lastLit(row, left, columns.last)};
}

double stretchPosition(LitStretch stretch) {
    // A hit at column 0 reads as "none", as the scan's 0 means nothing was found.
    if (stretch.left <= 0)
        return 0.0;
    // For example, left 10 and right 15 give 12.5, so positions are whole or half pixels.
    return stretch.left + (stretch.right - stretch.left) / 2.0;
}

double rowPosition(const std::uint32_t *row, IndexRange columns, const LitTest &lit) {
    return stretchPosition(litStretch(row, columns, lit));
}

Detection detectLine(const ImageView &image, const SelectionRect &rect, const LitTest &lit,
                     TraceObserver &observer) {
    Detection detection;
    if (image.isNull())
        return detection;
    // Sizing to the whole image keeps rows outside the rectangle at 0 and lets the row number
    // index the vector directly.
    detection.positions.assign(static_cast<std::size_t>(image.height), 0.0);
    const IndexRange rows = insideIndices(rect.startY, rect.finishY, image.height);
    const IndexRange columns = insideIndices(rect.startX, rect.finishX, image.width);
    const int width = columns.last - columns.first + 1;
    for (int l = 0; l < image.height; ++l) {
        if (rows.contains(l)) {
            // Cancellation is checked before row l is read, so row l and every row after it keep
            // position 0.
            if (observer.cancelRequested()) {
                detection.cancelled = true;
                return detection;
            }
            if (l % 100 == 0)
                observer.progress(l);
            if (!columns.empty()) {
                const LitStretch stretch = litStretch(image.row(l), columns, lit);
                detection.positions[l] = stretchPosition(stretch);
                // A row with nothing lit has left -1, and add skips it, so only lit rows are
                // counted.
                detection.litRows.add(stretch.left, stretch.right, width);
            }
        }
        // rowDone is reported for every image row, inside the rectangle or not, so progress covers
        // the full height.
        observer.rowDone(l);
    }
    return detection;
}

std::vector<double> smoothLine(std::span<const double> raw, int smoothing) {
    const std::int64_t rows = static_cast<std::int64_t>(raw.size());
    // Running sums of the non-zero positions and of their count. Raw positions are whole or
    // half pixels, so these sums are exact and equal to adding up each window afresh.
    std::vector<double> sums(raw.size() + 1, 0.0);
    std::vector<std::int64_t> counts(raw.size() + 1, 0);
    for (std::size_t l = 0; l < raw.size(); ++l) {
        const bool traced = raw[l] > 0.0;
        sums[l + 1] = sums[l] + (traced ? raw[l] : 0.0);
        counts[l + 1] = counts[l] + (traced ? 1 : 0);
    }
    std::vector<double> smoothed(raw.size(), 0.0);
    const std::int64_t s = smoothing;
    for (std::int64_t l = 0; l < rows; ++l) {
        if (!(raw[l] > 0.0))
            continue;
        // The window runs from l - s to l + s, clipped to the rows. For example, raw 0, 4, 6, 0, 8
        // with s 1 gives 0, 5, 5, 0, 8.
        const std::int64_t low = std::max<std::int64_t>(l - s, 0);
        const std::int64_t high = std::min<std::int64_t>(l + s, rows - 1);
        // A negative smoothing makes low exceed high, so every row stays 0.
        if (low > high)
            continue;
        const std::int64_t count = counts[high + 1] - counts[low];
        if (count > 0)
            smoothed[l] = (sums[high + 1] - sums[low]) / static_cast<double>(count);
    }
    return smoothed;
}

std::vector<HeightMarker> joinLine(std::span<double> positions, int gapValue, bool heightMode) {
    std::vector<HeightMarker> markers;
    auto marker = [&](std::size_t row) {
        return HeightMarker{static_cast<int>(row), toInteger(positions[row])};
    };
    bool any = false;
    // j is the last traced row seen so far; its position is never rewritten by a later fill.
    std::size_t j = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (!(positions[i] > 0.0))
            continue;
        if (!any) {
            if (heightMode)
                markers.push_back(marker(i));
        } else {
            const std::int64_t apart = static_cast<std::int64_t>(i - j);
            const double shift = std::abs(positions[i] - positions[j]);
            // The gap is measured as a straight distance in rows and pixels. For example, j row 10
            // at 100 and i row 13 at 104 give apart 3, shift 4 and distance 5.
            const int distance =
                toInteger(std::sqrt(static_cast<double>(apart * apart) + shift * shift));
            if (gapValue < distance) {
                if (heightMode) {
                    markers.push_back(marker(j));
                    markers.push_back(marker(i));
                }
            } else if (apart > 1) {
                const double slope = (positions[i] - positions[j]) / static_cast<double>(apart);
                // The fill runs up to i, so with the example above rows 11 to 13 become 101.33,
                // 102.67 and 104.
                for (std::size_t r = j + 1; r <= i; ++r)
                    positions[r] = positions[r - 1] + slope;
            }
        }
        any = true;
        j = i;
    }
    if (heightMode)
        markers.push_back(any ? marker(j) : HeightMarker{0, 0});
    return markers;
}

double objectHeight(std::span<const HeightMarker> markers) {
    if (markers.empty())
        return 0.0;
    return static_cast<double>(markers.back().row) - markers.front().row;
}

std::vector<TraceDot> traceDots(std::span<const double> positions, IndexRange rows, int width) {
    // Both offsets come from the width, so a dot's size does not depend on the row.
    const double offset = width / 300.0;
    const int size = toInteger(width / 150.0);
    std::vector<TraceDot> dots;
    // Clamping to the positions keeps a rows range taller than the vector inside it.
    const int last = std::min(rows.last, static_cast<int>(positions.size()) - 1);
    for (int l = std::max(rows.first, 0); l <= last; ++l) {
        if (positions[l] > 0.0)
            dots.push_back(
                {l, toInteger(positions[l] - offset), toInteger(l - offset), size, l % 100 == 0});
    }
    return dots;
}

bool sampleLine(std::span<const double> positions, int gap, float startY, float finishY,
                TraceObserver &observer, std::span<double> line) {
    const int height = static_cast<int>(positions.size());
    const IndexRange rows = insideIndices(startY, finishY, height);
    const std::vector<int> samples = sampledRows(height, gap, startY, finishY);
    std::size_t next = 0;
    for (int l = 0; l < height; ++l) {
        if (rows.contains(l)) {
            if (observer.cancelRequested())
                return false;
            // Samples ascend, so one cursor suffices. It is advanced before storing, so sample i
            // lands in line[i] and line[0] is left as it was.
            if (next < samples.size() && samples[next] == l) {
                ++next;
                if (next < line.size())
                    line[next] = positions[l];
            }
        }
        observer.rowDone(l);
    }
    return true;
}

LineTrace traceLine(const ImageView &image, const RecognitionSettings &settings,
                    const SelectionRect &rect, const HeightGridLayout &grid, bool heightMode,
                    TraceObserver &observer) {
    LineTrace trace;
    // Two more than heightGrid leaves index 0 unused and room for sample heightGrid + 1.
    trace.line.assign(static_cast<std::size_t>(std::max(grid.heightGrid, 0)) + 2, 0.0);
    Detection detection = detectLine(image, rect, settings.litTest(), observer);
    // On cancellation the later passes still run on the partial positions, so lineTraced receives
    // what was found up to the cancelled row.
    trace.litRows = detection.litRows;
    trace.positions = smoothLine(detection.positions, settings.smoothing);
    trace.markers = joinLine(trace.positions, settings.gapValue, heightMode);
    trace.dots = traceDots(trace.positions, insideIndices(rect.startY, rect.finishY, image.height),
                           image.width);
    if (detection.cancelled)
        trace.stop = TraceStop::CancelledInDetection;
    observer.lineTraced(trace);
    if (detection.cancelled)
        return trace;
    if (!sampleLine(trace.positions, grid.gap, rect.startY, rect.finishY, observer, trace.line))
        trace.stop = TraceStop::CancelledInSampling;
    return trace;
}
