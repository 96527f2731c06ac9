#pragma once

#include "tracing/linefinder.h"

#include <optional>
#include <span>
#include <vector>

// The rotation axis in image pixels: x = topMark + shift * row, rows counted down from 0.
struct RotationAxis {
    int topMark = 0;
    float shift = 0.0f; // x pixels per image row, kept in single precision

    double xAt(int row) const {
        return static_cast<double>(topMark) + static_cast<double>(shift) * row;
    }
};

// The axis through a chosen top and bottom height marker, with the values shown beside it.
struct MarkerAxis {
    RotationAxis axis;
    int pixelShift = 0; // x of the bottom marker less x of the top marker
    int bottomMark = 0; // axis x at row pictureHeight
};

// `top` and `bottom` are marker numbers from 1. Markers on one row give a vertical axis through
// the top marker. No value when either number names no marker: the caller keeps its values.
std::optional<MarkerAxis> axisFromMarkers(std::span<const HeightMarker> markers, int top,
                                          int bottom, int pictureHeight);

// The axis x for grid rows 1 to heightGrid (element 0 unused), each taken at the image row of
// the sample with that number (see sampledRows). Grid rows past the last sample carry no line
// and get the axis at the last sampled row (at row 0 when nothing is sampled).
std::vector<double> centreCalibration(const RotationAxis &axis, int heightGrid,
                                      std::span<const int> sampleRows);

// The mean x of the traced samples line[1..heightGrid] as an Integer, the running sum kept as
// an Integer after each addition; no value when no sample holds a line.
std::optional<int> meanLinePosition(std::span<const double> line, int heightGrid);
