#pragma once

#include <string>

// Files of the image folder that a run left out of the model (they take no angle), and how the
// run tells the user about them.
struct SkippedImages {
    int notPictures = 0; // files that neither open as pictures nor are named or made like one
    int calibrationPictures = 0; // the centre and edge images chosen in steps 1 and 3

    int total() const { return notPictures + calibrationPictures; }
};

// The message shown at the end of a run that left files out; empty when none was left out.
std::string skippedImagesText(const SkippedImages &skipped);
