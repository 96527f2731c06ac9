/*
 * Helpers of the segment image pass: they copy a traced line into the cloud, give a picture's
 * larger side, and build the status and time-remaining texts.
 */
#include "model/imagepass.h"

#include "platform/doubletoint.h"
#include "platform/numbertext.h"

#include <algorithm>

void storeTracedLine(Array2D &cloud, int segment, std::span<const double> line, int gridRows) {
    if (segment < 0 || segment > cloud.ubound1())
        return;
    const int available = static_cast<int>(line.size()) - 1;
    // The smallest limit wins: 100 grid rows, a 60-element line and a ubound2 of 80 copy rows 1 to
    // 59.
    const int last = std::min({gridRows, available, cloud.ubound2()});
    for (int l = 1; l <= last; ++l)
        cloud(segment, l) = line[static_cast<std::size_t>(l)];
}

double imageSpan(int width, int height) { return width < height ? height : width; }

std::string imageStatusText(int imageNumber, double segments) {
    return "Image " + Str(imageNumber) + " of " + Str(segments);
}

std::optional<std::string> timeRemainingText(double segments, int k, int elapsedTicks1,
                                             int elapsedTicks2) {
    if (k <= 2)
        return std::nullopt;
    const double e1 = elapsedTicks1;
    const double e2 = elapsedTicks2;
    // The ticks per file so far, scaled to segments + 1 files, minus those already spent. With
    // segments 23, k 6 and both readings 1800, this gives (4 x 1800 - 1800) / 3600 = 1.5 before
    // rounding.
    const double minutes = (((segments + 1.0) / k) * e1 - e2) / 60.0 / 60.0;
    const double m = toInteger(minutes) + 1.0; // in Double: a saturated count cannot overflow
    if (m > 1)
        return "Approx " + Str(m) + " mins remaining";
    return std::string("Less than a minute remaining");
}
