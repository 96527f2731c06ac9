#pragma once

#include "model/numberedseries.h"

#include <string>

// Files of the image folder that a run left out of the model (they take no angle), and how the
// run tells the user about them.
struct SkippedImages {
    int notPictures = 0; // files that neither open as pictures nor are named or made like one
    int calibrationPictures = 0; // the centre and edge images chosen in steps 1 and 3
    ToldNames otherSeries;       // photographs past the count of another series than the one taken

    unsigned long long total() const {
        return notPictures + calibrationPictures + otherSeries.count;
    }
};

// The message shown at the end of a run that left files out; empty when none was left out.
std::string skippedImagesText(const SkippedImages &skipped);
