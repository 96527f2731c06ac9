/*
 * Builds the message shown at the end of a run from three skip counts. Each count gives one
 * sentence, singular or plural. Newlines go only between sentences that are present, so when all
 * counts are zero the text is empty. Example: one file that is no picture and two calibration
 * pictures give two lines, the second one plural.
 */
#include "model/skippedimages.h"

#include "platform/numbertext.h"

std::string skippedImagesText(const SkippedImages &skipped) {
    std::string text;
    if (skipped.notPictures == 1)
        text = "1 file of the folder was left out of the model: it is no picture.";
    else if (skipped.notPictures > 1)
        text = Str(skipped.notPictures) +
               " files of the folder were left out of the model: they are no pictures.";
    // The newline goes in only when a sentence already comes before it.
    if (skipped.calibrationPictures > 0 && !text.empty())
        text += "\n";
    if (skipped.calibrationPictures == 1)
        text += "1 file was left out of the segment photographs: it is the centre or edge image "
                "chosen in step 1 or 3.";
    else if (skipped.calibrationPictures > 1)
        text += Str(skipped.calibrationPictures) +
                " files were left out of the segment photographs: they are the centre and edge "
                "images chosen in steps 1 and 3.";
    if (!skipped.otherSeries.empty() && !text.empty())
        text += "\n";
    // The first told name, or an empty name when none was told.
    const std::string &first =
        skipped.otherSeries.first.empty() ? std::string() : skipped.otherSeries.first[0];
    if (skipped.otherSeries.count == 1)
        text += "1 photograph past the segment count was not taken: " + first +
                " is of another series than the photographs of the model.";
    else if (skipped.otherSeries.count > 1)
        text += Str(skipped.otherSeries.count) +
                " photographs past the segment count were not taken: they are of another series "
                "than the photographs of the model, the first " +
                first + ".";
    return text;
}
