/*
 * Finds the first edge sample holding a line and turns its gap to the rotation axis into image
 * pixels per display unit; the checks run in order, the first that applies is the failure
 * reported, and unit then stays 0.
 */
#include "tracing/scalecalibration.h"

#include "platform/doubletoint.h"

#include <algorithm>
#include <cmath>

ScaleResult calibrateScale(std::span<const double> line, int heightGrid,
                           std::span<const int> edgeSampleRows, const RotationAxis &axis,
                           int axisGridRows, double distance) {
    // Only samples that were taken can hold a line.
    const std::size_t last =
        std::min({static_cast<std::size_t>(std::max(heightGrid, 0)),
                  line.empty() ? std::size_t{0} : line.size() - 1, edgeSampleRows.size()});
    std::size_t sample = 1;
    // Starts at 1 because sample i reads edgeSampleRows[i - 1]; the negated test also passes over
    // NaN samples.
    while (sample <= last && !(line[sample] > 0.0))
        ++sample;

    ScaleResult result;
    if (sample > last)
        result.failure = ScaleFailure::NoEdgeLine;
    else if (sample > static_cast<std::size_t>(std::max(axisGridRows, 0)))
        result.failure = ScaleFailure::EdgeOutsideAxis;
    else if (distance == 0.0 || !std::isfinite(distance))
        result.failure = ScaleFailure::NoDistance;
    else {
        const int edgeX = toInteger(line[sample]);
        // Axis x 500, edge x 300 and distance 50 give 4; an edge at 600 gives -2, which fails.
        const double unit = (axis.xAt(edgeSampleRows[sample - 1]) - edgeX) / distance;
        if (unit > 0.0 && std::isfinite(unit))
            result.unit = unit;
        else
            result.failure = ScaleFailure::NotLeftOfAxis;
    }
    return result;
}
