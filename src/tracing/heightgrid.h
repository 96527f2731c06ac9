#pragma once

#include <vector>

// The rows at which a trace is sampled.
struct HeightGridLayout {
    int heightGrid = 0;     // grid rows of the picture
    int gap = 1;            // image rows from one sampled row to the next
    double singleGap = 0.0; // exact image rows per grid row
};

// The grid for `divisions` vertical divisions of a picture `pictureHeight` rows high.
// Divisions below 1 count as 1 and more than the picture's rows as its height, so nothing
// divides by zero and the gap is at least 1.
HeightGridLayout layHeightGrid(int divisions, int pictureHeight);

// The image rows the sampling pass samples, in order: element i - 1 is the row of sample i.
// Rows strictly inside startY..finishY of the picture that are multiples of the gap, and the
// last row of the picture when it is inside.
std::vector<int> sampledRows(int pictureHeight, int gap, float startY, float finishY);
