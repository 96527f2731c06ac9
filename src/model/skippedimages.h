#pragma once

#include <string>

// Segment images a run left out of the model, and how the run tells the user about them.
struct SkippedImages {
    int notPictures = 0; // files that do not open as pictures
    int otherSize = 0;   // pictures whose size differs from the centre image's

    int total() const { return notPictures + otherSize; }
};

// The message shown at the end of a run that left images out; empty when none was left out.
std::string skippedImagesText(const SkippedImages &skipped);
