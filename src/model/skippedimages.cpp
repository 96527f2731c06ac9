#include "model/skippedimages.h"

#include "platform/numbertext.h"

std::string skippedImagesText(const SkippedImages &skipped) {
    std::string text;
    if (skipped.notPictures == 1)
        text = "1 file of the folder was left out of the model: it is no picture.";
    else if (skipped.notPictures > 1)
        text = Str(skipped.notPictures) +
               " files of the folder were left out of the model: they are no pictures.";
    if (skipped.calibrationPictures > 0 && !text.empty())
        text += "\n";
    if (skipped.calibrationPictures == 1)
        text += "1 file was left out of the segment photographs: it is the centre or edge image "
                "chosen in step 1 or 3.";
    else if (skipped.calibrationPictures > 1)
        text += Str(skipped.calibrationPictures) +
                " files were left out of the segment photographs: they are the centre and edge "
                "images chosen in steps 1 and 3.";
    return text;
}
