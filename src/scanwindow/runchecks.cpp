#include "scanwindow/runchecks.h"

#include "platform/numbertext.h"

namespace {

std::string sizeText(const PictureSize &size) {
    return Str(size.width) + " x " + Str(size.height) + " pixels";
}

// The pictures a run lays its rows out on must match: names each picture with its size when
// they do not.
std::optional<std::string> refuseSizes(const RunInputs &in) {
    const bool edgeDiffers = in.edgeSize != in.centreSize;
    const bool segmentsDiffer = in.segmentSize.known() && in.segmentSize != in.centreSize;
    if (!edgeDiffers && !segmentsDiffer)
        return std::nullopt;
    std::string message = "The centre image (" + sizeText(in.centreSize) + ")";
    if (in.segmentSize.known())
        message += ", the edge image (" + sizeText(in.edgeSize) + ") and the segment images (" +
                   sizeText(in.segmentSize) + ") must all be the same size.";
    else
        message += " and the edge image (" + sizeText(in.edgeSize) + ") must be the same size.";
    return message + " Take them with the same camera settings.";
}

} // namespace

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
    if (!(readLength(in.heightText) > 0))
        return "The object height must be a number greater than 0.";
    if (!(readLength(in.calDistanceText) > 0))
        return "The edge location must be a number greater than 0.";
    if (vertical > in.centrePictureHeight)
        return "Vertical Segments cannot exceed the height of the centre image (" +
               Str(in.centrePictureHeight) + " pixels).";
    if (const std::optional<std::string> sizes = refuseSizes(in))
        return sizes;

    // A lathe model sweeps its one profile, but that profile still has to be traced.
    if (!(CDbl(in.segmentsText) >= 1))
        return "You must have at least 1 segment.";
    const double degrees = CDbl(in.degreesText);
    if ((in.incomplete || in.lathe) && !(degrees > 0))
        return "Degrees/Segment must be a number greater than 0.";
    if (in.lathe && degrees >= 360)
        return "In a lathe scan Degrees/Segment must be less than 360: one step of a whole turn "
               "or more sweeps the profile into no surface.";
    const double modelSegments = in.lathe ? 360.0 / degrees : CDbl(in.segmentsText);
    if (!(modelSegments <= maximumRunSegments))
        return "A model can have at most " + Str(maximumRunSegments) + " segments.";
    return std::nullopt;
}
