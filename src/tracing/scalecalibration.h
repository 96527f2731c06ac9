#pragma once

#include "tracing/rotationaxis.h"

#include <span>

enum class ScaleFailure {
    None,
    NoEdgeLine,      // no sample of the edge trace holds a line
    EdgeOutsideAxis, // the first edge sample lies past the grid rows the axis was taken for
    NoDistance,      // a calibration distance of 0
    NotLeftOfAxis,   // the edge line on or right of the axis: no scale above 0
    AreaLitAcross,   // the whole edge area counts as lit: the trace is no line
};

struct ScaleResult {
    ScaleFailure failure = ScaleFailure::None;
    double unit = 0.0; // image pixels per display unit; set only when there is no failure

    bool ok() const { return failure == ScaleFailure::None; }
};

// The scale from the edge trace: the first sample i (1 to heightGrid) with line[i] > 0 gives
// the edge x (as an Integer) at its own image row edgeSampleRows[i - 1]; the scale is the axis
// x at that row less the edge x, divided by the calibration distance. Positive when the edge
// lies left of the axis; a scale that is not a finite number above 0 is a failure, since every
// radius would come out negative or without bound. `axisGridRows` is the number of grid rows the
// axis was sampled for (0 when it never was). On failure the caller keeps its scale.
ScaleResult calibrateScale(std::span<const double> line, int heightGrid,
                           std::span<const int> edgeSampleRows, const RotationAxis &axis,
                           int axisGridRows, double distance);
