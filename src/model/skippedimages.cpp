#include "model/skippedimages.h"

#include "platform/numbertext.h"

std::string skippedImagesText(const SkippedImages &skipped) {
    const int total = skipped.total();
    if (total <= 0)
        return {};
    std::string text = total == 1 ? "1 segment image was left out of the model:"
                                  : Str(total) + " segment images were left out of the model:";
    if (skipped.notPictures == 1)
        text += "\n1 file does not open as a picture.";
    else if (skipped.notPictures > 1)
        text += "\n" + Str(skipped.notPictures) + " files do not open as pictures.";
    if (skipped.otherSize == 1)
        text += "\n1 picture is not the size of the centre image.";
    else if (skipped.otherSize > 1)
        text += "\n" + Str(skipped.otherSize) + " pictures are not the size of the centre image.";
    return text;
}
