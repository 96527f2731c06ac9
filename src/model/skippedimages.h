#pragma once

#include <string>

// Files of the image folder that a run left out of the model because they are no pictures (they
// take no angle), and how the run tells the user about them.
struct SkippedImages {
    int notPictures = 0; // files that neither open as pictures nor are named or made like one

    int total() const { return notPictures; }
};

// The message shown at the end of a run that left files out; empty when none was left out.
std::string skippedImagesText(const SkippedImages &skipped);
