#pragma once

#include "platform/imageview.h"
#include "tracing/heightgrid.h"
#include "tracing/litacross.h"
#include "tracing/littest.h"
#include "tracing/selectionrect.h"
#include "tracing/traceobserver.h"

#include <span>
#include <vector>

// The recognition settings of one image kind, with the channel switches shared by all kinds.
struct RecognitionSettings {
    Color laserColour = 0;
    int colourRange = 0;
    int gapValue = 0;
    int smoothing = 0;
    bool red = false;
    bool green = false;
    bool blue = false;

    LitTest litTest() const { return {laserColour, colourRange, red, green, blue}; }
};

// Everything one trace reads besides the picture: the kind's recognition settings, its selected
// area and the vertical divisions of the height grid.
struct TraceSettings {
    RecognitionSettings recognition;
    SelectionRect rect;
    int verticalDivisions = 0;
};

// The first and last lit pixels of one row among `columns`; both -1 when none is lit.
struct LitStretch {
    int left = -1;
    int right = -1;
};
LitStretch litStretch(const std::uint32_t *row, IndexRange columns, const LitTest &lit);

// The laser line's raw position in a row lit over `stretch`: its midpoint; 0 when nothing is lit
// or the stretch begins at column 0.
double stretchPosition(LitStretch stretch);

// The laser line's raw position in one row: the midpoint of the first lit pixel from the left
// and the first from the right among `columns`; 0 when either is missing or at column 0.
double rowPosition(const std::uint32_t *row, IndexRange columns, const LitTest &lit);

// Detection pass: the raw position of every row of the image (0 outside the rectangle), and how
// many rows of the rectangle were lit nearly across.
struct Detection {
    std::vector<double> positions;
    LitRows litRows;
    bool cancelled = false; // the row asked about and all below it stayed 0
};
Detection detectLine(const ImageView &image, const SelectionRect &rect, const LitTest &lit,
                     TraceObserver &observer);

// Smoothing pass: each non-zero raw position becomes the mean of the non-zero raw positions
// within `smoothing` rows of it; zero positions stay 0.
std::vector<double> smoothLine(std::span<const double> raw, int smoothing);

// A height marker: an image row and the line's x there.
struct HeightMarker {
    int row = 0;
    int x = 0;
    bool operator==(const HeightMarker &) const = default;
};

// Joining pass, in place: traced rows (position > 0) no farther apart than the gap value are
// joined by a linear fill of the rows between; farther ones form a break. In height mode the
// result holds the markers: the first traced row, both ends of every break and the last traced
// row, or the single marker (0, 0) when nothing is traced. Outside height mode it is empty.
std::vector<HeightMarker> joinLine(std::span<double> positions, int gapValue, bool heightMode);

// Rows from the first marker to the last; 0 without markers.
double objectHeight(std::span<const HeightMarker> markers);

// The fewest rows a picture needs for a top and a bottom marker on different rows. A trace
// searches only rows strictly inside its area, so never row 0: two rows below it.
constexpr int fewestRowsForAHeight = 3;

// One trace dot: a filled circle of `size` with its bounding box at left, top.
struct TraceDot {
    int row = 0;
    int left = 0;
    int top = 0;
    int size = 0;
    bool refreshCanvas = false; // the row is a multiple of 100
};

// The dots of the traced rows among `rows` of a picture `width` pixels wide.
std::vector<TraceDot> traceDots(std::span<const double> positions, IndexRange rows, int width);

// Sampling pass: line[i] = the position at the row of sample i (see sampledRows), for the rows
// inside startY..finishY of a picture with positions.size() rows. Samples past line's end are
// dropped. Returns false when cancelled; the samples stored before stay.
bool sampleLine(std::span<const double> positions, int gap, float startY, float finishY,
                TraceObserver &observer, std::span<double> line);

enum class TraceStop { Finished, CancelledInDetection, CancelledInSampling };

// Everything one trace yields.
struct LineTrace {
    std::vector<double> positions;     // smoothed and joined position per image row
    std::vector<HeightMarker> markers; // height mode only
    std::vector<TraceDot> dots;
    std::vector<double> line; // element i from 1 is sample i; upper bound heightGrid + 1
    LitRows litRows;          // the detection's: an area lit across gives no line
    TraceStop stop = TraceStop::Finished;

    bool cancelled() const { return stop != TraceStop::Finished; }
};

// The passes of one trace in order: detection, smoothing, joining, dots, then (unless the
// detection was cancelled) sampling. The observer's lineTraced comes between dots and sampling.
LineTrace traceLine(const ImageView &image, const RecognitionSettings &settings,
                    const SelectionRect &rect, const HeightGridLayout &grid, bool heightMode,
                    TraceObserver &observer);
