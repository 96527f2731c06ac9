#include "model/skippedimages.h"

#include "platform/numbertext.h"

std::string skippedImagesText(const SkippedImages &skipped) {
    const int total = skipped.total();
    if (total <= 0)
        return {};
    if (total == 1)
        return "1 segment image was left out of the model:\n1 file does not open as a picture.";
    return Str(total) + " segment images were left out of the model:\n" + Str(total) +
           " files do not open as pictures.";
}
