/*
 * Turns a count of vertical divisions into the sampling gap and grid height for a picture, and
 * lists the image rows a trace samples at that gap.
 */
#include "tracing/heightgrid.h"

#include "platform/doubletoint.h"
#include "tracing/selectionrect.h"

#include <algorithm>

HeightGridLayout layHeightGrid(int divisions, int pictureHeight) {
    // Clamping n to 1..height keeps perDivision at least 1 for a positive height. For example,
    // height 100 with 4 divisions gives gap 25 and heightGrid 4.
    const int n = std::clamp(divisions, 1, std::max(pictureHeight, 1));
    const double perDivision = static_cast<double>(pictureHeight) / n;
    HeightGridLayout grid;
    grid.gap = std::max(toInteger(perDivision), 1);
    grid.singleGap = perDivision;
    grid.heightGrid = toInteger(static_cast<double>(pictureHeight) / grid.gap);
    return grid;
}

std::vector<int> sampledRows(int pictureHeight, int gap, float startY, float finishY) {
    const int step = std::max(gap, 1);
    const IndexRange rows = insideIndices(startY, finishY, pictureHeight);
    std::vector<int> samples;
    for (int l = rows.first; l <= rows.last; ++l)
        if (l % step == 0 || l == pictureHeight - 1)
            samples.push_back(l);
    return samples;
}
