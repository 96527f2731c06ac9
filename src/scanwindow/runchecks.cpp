#include "scanwindow/runchecks.h"

#include "platform/numbertext.h"

std::optional<std::string> refuseRun(const RunInputs &in) {
    const double segments = Val(in.segmentsText);
    if (segments < 4 && !in.incomplete && !in.lathe)
        return "You must have a minimum of 4 segments";
    const double vertical = Val(in.verticalText);
    if (vertical < 4)
        return "You must have a minimum vertical resolution of 4 segments";

    if (!in.hasCentrePicture)
        return "Choose a centre image and set the height (steps 1 and 2) before you start.";
    if (in.objectHeightRows <= 0)
        return "Set the height on the centre image (step 2): the top and bottom markers must "
               "lie on different rows.";
    if (!in.hasEdgePicture)
        return "Choose an edge image (step 3) before you start.";
    if (!in.hasImageFolder)
        return "Choose the folder of segment images (step 4) before you start.";
    if (!in.hasOutputFile)
        return "Choose where to save the model (step 5) before you start.";
    if (!(Val(in.heightText) > 0))
        return "The object height must be a number greater than 0.";
    if (!(Val(in.calDistanceText) > 0))
        return "The edge location must be a number greater than 0.";
    if (vertical > in.centrePictureHeight)
        return "Vertical Segments cannot exceed the height of the centre image (" +
               Str(in.centrePictureHeight) + " pixels).";

    const double degrees = CDbl(in.degreesText);
    if ((in.incomplete || in.lathe) && !(degrees > 0))
        return "Degrees/Segment must be a number greater than 0.";
    const double modelSegments = in.lathe ? 360.0 / degrees : CDbl(in.segmentsText);
    if (!in.lathe && !(modelSegments >= 1))
        return "You must have at least 1 segment.";
    if (!(modelSegments <= maximumRunSegments))
        return "A model can have at most " + Str(maximumRunSegments) + " segments.";
    return std::nullopt;
}
