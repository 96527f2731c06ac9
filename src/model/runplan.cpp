/*
 * Settles a run's counts and angles from the settings. planRun takes the segment count from the
 * field but sizes the per-segment arrays from modelSegments, which gives 360 / degrees for a lathe
 * model. It marks the plan unusable when that size is not finite, is negative, or times the grid
 * rows passes maxModelCells. The other helpers turn plain numbers into ring size, step, segment
 * angle, closure and height scale.
 */
#include "model/runplan.h"

#include "platform/doubletoint.h"
#include "platform/numbertext.h"

#include <cmath>

double readSegmentCount(std::string_view fieldText) { return CDbl(fieldText); }

RunPlan planRun(const ScanSettings &settings, int gridRows) {
    RunPlan plan;
    const double capacityCount = modelSegments(settings);
    plan.segments = settings.segmentsField;
    plan.capacity = toInteger(capacityCount);
    plan.progressMaximum = toInteger(plan.segments);
    // Fewer than two grid rows count as one, so a grid of 0 rows is still judged by its capacity.
    const double cells = static_cast<double>(plan.capacity) * (gridRows > 1 ? gridRows : 1);
    // Finiteness is tested on the double count, before the integer capacity hides an infinite or
    // NaN value.
    plan.usable = std::isfinite(capacityCount) && plan.capacity >= 0 && cells <= maxModelCells;
    return plan;
}

double modelSegments(const ScanSettings &settings) {
    return settings.lathe ? 360.0 / settings.degreesField : settings.segmentsField;
}

int ringSize(double segments) {
    // The negated test also sends NaN to 0.
    if (!(segments >= 1.0))
        return 0;
    return toInteger(std::floor(segments));
}

double stepDegrees(const ScanSettings &settings, double segments) {
    return settings.incomplete ? settings.degreesField : 360.0 / segments;
}

// Example: step 10 gives segment 1 at 90, segment 4 at 60.
double segmentAngleDegrees(double step, int segment) { return (step + 90.0) - step * segment; }

bool isClosedScan(bool lathe, bool incomplete) { return !incomplete || lathe; }

double heightScale(double realHeight, double objectHeightRows, int gap) {
    return realHeight / objectHeightRows * gap;
}
