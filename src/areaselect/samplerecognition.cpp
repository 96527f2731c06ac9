/*
 * Runs the line recognition on the sample one row at a time. Each row is copied into the work
 * picture with only the tested channels kept, and the settings' lit test finds its position and
 * lit span, which is drawn in the trace colour. The centres are then smoothed, a copy of the
 * smoothed values is joined across gaps, and each joined piece is drawn as linked segments in the
 * inverse colour.
 */
#include "areaselect/samplerecognition.h"

#include "areaselect/canvasdraw.h"
#include "platform/doubletoint.h"

#include <algorithm>
#include <cstdint>

namespace {

// A channel that is not tested becomes zero: red and blue alone give 0xff00ff, so green is removed
// from the work picture.
std::uint32_t channelMask(const RecognitionSettings &settings) {
    return (settings.red ? 0xff0000u : 0u) | (settings.green ? 0x00ff00u : 0u) |
           (settings.blue ? 0x0000ffu : 0u);
}

// The joined parts of the line, read from the join's markers: the first traced row, both ends
// of every break and the last traced row.
std::vector<IndexRange> joinedPieces(std::vector<double> &positions, int gapValue) {
    const bool traced =
        std::any_of(positions.begin(), positions.end(), [](double p) { return p > 0.0; });
    const std::vector<HeightMarker> markers = joinLine(positions, gapValue, true);
    std::vector<IndexRange> pieces;
    // With no traced row there are no pieces, whatever markers the join returns.
    if (!traced)
        return pieces;
    // Markers are read in pairs, each a start and an end; four markers give two pieces, and an odd
    // last marker is dropped.
    for (std::size_t i = 0; i + 1 < markers.size(); i += 2)
        pieces.push_back({markers[i].row, markers[i + 1].row});
    return pieces;
}

} // namespace

SampleRecognition recogniseSample(const ImageView &sample, const RecognitionSettings &settings,
                                  Color traceColour, MutableImageView work) {
    SampleRecognition result;
    // A null sample gives a result whose vectors are all empty.
    if (sample.isNull())
        return result;
    const auto rows = static_cast<std::size_t>(sample.height);
    result.centres.assign(rows, 0.0);
    result.spans.assign(rows, IndexRange{});
    const LitTest lit = settings.litTest();
    // The sample counts as the selected area, so its first column is left out as the line
    // finder leaves out the image's.
    const IndexRange columns = insideIndices(0.0f, 1.0f, sample.width);
    const std::uint32_t mask = channelMask(settings);
    const int drawWidth = std::min(sample.width, work.width);
    for (int y = 0; y < sample.height; ++y) {
        const std::uint32_t *row = sample.row(y);
        if (y < work.height) {
            std::uint32_t *out = work.row(y);
            for (int x = 0; x < drawWidth; ++x)
                out[x] = 0xff000000u | (row[x] & mask);
        }
        if (columns.empty())
            continue;
        const double centre = rowPosition(row, columns, lit);
        // The negated test also skips a NaN position, so such a row stays at 0.
        if (!(centre > 0.0))
            continue;
        const int left = lit.firstLit(row, columns.first, columns.last);
        const int right = lit.lastLit(row, left, columns.last);
        result.centres[static_cast<std::size_t>(y)] = centre;
        result.spans[static_cast<std::size_t>(y)] = {left, right};
        drawLine(work, left, y, right, y, traceColour);
    }
    result.smoothed = smoothLine(result.centres, settings.smoothing);
    // joinedPieces works on joined, so smoothed keeps its values from before the join.
    result.joined = result.smoothed;
    result.pieces = joinedPieces(result.joined, settings.gapValue);
    // XOR flips the three colour bytes, so a green trace 0x00ff00 draws the joined line in
    // 0xff00ff.
    const Color inverse = traceColour ^ 0xffffffu;
    for (const IndexRange &piece : result.pieces) {
        const auto at = [&](int r) {
            return toInteger(result.joined[static_cast<std::size_t>(r)]);
        };
        // A one-point line marks a piece's first row, so a piece of a single row still shows.
        drawLine(work, at(piece.first), piece.first, at(piece.first), piece.first, inverse);
        for (int r = piece.first + 1; r <= piece.last; ++r)
            drawLine(work, at(r - 1), r - 1, at(r), r, inverse);
    }
    return result;
}
