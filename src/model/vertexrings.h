#pragma once

#include "platform/arrays.h"

#include <span>
#include <string>
#include <vector>

// Turns the traced line positions of a run into rings of vertices around the rotation axis, one
// ring per grid row from the top down and one vertex per segment, and keeps the rings that carry
// a shape.

struct RingParameters {
    int gridRows = 0;         // rows to build (rows 1 to gridRows, the top row first)
    int ringSize = 0;         // vertices per ring
    bool lathe = false;       // every segment takes the profile traced in segment 1
    double step = 0.0;        // degrees from one segment to the next
    double unit = 0.0;        // image pixels per display unit
    double metresPerUnit = 1; // the model file is in metres
    double heightScale = 0.0; // display units per grid row
    double imageSpan = 0.0;   // larger side of the run's first picture; 0 when none opened
};

// The ring outline shown while the model is built: lines in a 150 x 150 picture whose centre
// (75, 75) is the axis. The first line of a run of points may start and end on one point.
struct OutlinePoint {
    int x = 0;
    int y = 0;
    bool operator==(const OutlinePoint &) const = default;
};
struct OutlineLine {
    OutlinePoint from;
    OutlinePoint to;
    bool operator==(const OutlineLine &) const = default;
};
constexpr int outlineSize = 150;

class RingObserver {
  public:
    virtual ~RingObserver() = default;
    // The ring of grid row `row` is built; called for every row, also for rings that are then
    // dropped and for empty rings (no lines).
    virtual void ringBuilt(int row, std::span<const OutlineLine> outline) = 0;
    // Asked after each ring: true ends the building early (the model is then not used).
    virtual bool cancelRequested() { return false; }
};

// The rings that survive, renumbered without gaps: kept vertex k (from 1) is the k-th line of
// vertexLines and valid[k - 1] tells whether it may carry faces.
struct KeptModel {
    int ringSize = 0;
    // "v x y z" lines in metres, each ended by "\n". Reserved with room for the face lines that
    // follow them in the model file, so the file text takes them over and grows in place: a
    // fresh page of memory costs a page fault, and growing the text by doubling touches about
    // twice the pages. bench_run on 320 webcam frames: about 1200 fewer faults a run, 5-8 %
    // of the run's time on the build machine.
    std::string vertexLines;
    std::vector<bool> valid;
    // Over every ring built, the dropped ones too: the points where a line was traced, and
    // those of them right of the axis.
    long long tracedPoints = 0;
    long long pointsRightOfAxis = 0;

    int count() const { return static_cast<int>(valid.size()); }
};

// Room reserved per vertex: its line (about 30 bytes) and its face lines (up to 32 more).
constexpr std::size_t textBytesPerVertex = 72;

// cloud(s, l): laser x in image pixels of segment s at grid row l, 0 where no line was found.
// axis[l]: the rotation axis's x in image pixels at grid row l (element 0 unused).
// Elements the cloud or the axis do not hold read as rows without a line. A vertex gets faces
// only when its line was found on or left of the axis and its coordinates are finite; every
// vertex still gets its line, on the axis when it has no line. A ring all of whose vertex lines
// equal its first is dropped.
KeptModel buildVertexRings(const Array2D &cloud, std::span<const double> axis,
                           const RingParameters &parameters, RingObserver *observer);
