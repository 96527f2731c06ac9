#include "scanwindow/runchecks.h"

#include "app/units.h"
#include "model/missingphotographs.h"
#include "model/runplan.h"
#include "platform/doubletoint.h"
#include "platform/numbertext.h"
#include "tracing/litacross.h"

#include <cmath>

namespace {

std::string sizeText(const PictureShape &shape) {
    return Str(shape.width) + " x " + Str(shape.height) + " pixels";
}

// The edge image must read as the centre image does, as every photograph must (a tag that may
// turn it turns the edge line against the centre line), and be of its size: names it with its
// tag, or each picture with its size.
std::optional<std::string> refuseEdge(const RunInputs &in) {
    if (shapeFault(in.edge, in.centre) == PictureFault::OtherOrientation)
        return "The edge image \"" + in.edgePath + "\" " +
               pictureFaultReason(PictureFault::OtherOrientation, in.edge, in.centre);
    if (in.edge.width == in.centre.width && in.edge.height == in.centre.height)
        return std::nullopt;
    return "The centre image (" + sizeText(in.centre) + ") and the edge image (" +
           sizeText(in.edge) + ") must be the same size. Take them with the same camera settings.";
}

} // namespace

std::optional<std::string> refuseRun(const RunInputs &in) {
    const double segments = readSegmentCount(in.segmentsText);
    if (segments < 4 && !in.incomplete && !in.lathe)
        return "You must have a minimum of 4 segments";
    const double vertical = Val(in.verticalText);
    if (vertical < 4)
        return "You must have a minimum vertical resolution of 4 segments";

    if (!in.hasCentrePicture)
        return "Choose a centre image and set the height (steps 1 and 2) before you start.";
    if (in.centreLitAcross)
        return litAcrossText(TracedArea::Centre);
    if (in.objectHeightRows <= 0)
        return "Set the height on the centre image (step 2): the top and bottom markers must "
               "lie on different rows.";
    if (!in.hasEdgePicture)
        return "Choose an edge image (step 3) before you start.";
    if (!in.hasImageFolder)
        return "Choose the folder of segment images (step 4) before you start.";
    if (!in.hasOutputFile)
        return "Choose where to save the model (step 5) before you start.";
    if (auto refusal = typedLengthRefusal("object height", in.heightText, in.unitCode))
        return refusal;
    if (auto refusal = typedLengthRefusal("edge location", in.calDistanceText, in.unitCode))
        return refusal;
    if (vertical > in.centrePictureHeight)
        return "Vertical Segments cannot exceed the height of the centre image (" +
               Str(in.centrePictureHeight) + " pixels).";
    if (const std::optional<std::string> edge = refuseEdge(in))
        return edge;

    // A lathe model sweeps its one profile, but that profile still has to be traced.
    if (!(segments >= 1))
        return "You must have at least 1 segment.";
    // The run takes one photograph per segment: a fraction would be read as one count here and
    // another there.
    if (segments != std::floor(segments))
        return "Segments must be a whole number: it is the number of photographs of the object, "
               "one per step of the turntable.";
    const double degrees = CDbl(in.degreesText);
    if ((in.incomplete || in.lathe) && !(degrees > 0))
        return "Degrees/Segment must be a number greater than 0.";
    const double modelSegments = in.lathe ? 360.0 / degrees : segments;
    // Each ring of the model takes one vertex per segment: two make a strip, one a line.
    if (in.lathe && ringSize(modelSegments) < 3)
        return "In a lathe scan Degrees/Segment must be at most 120: the profile is swept round "
               "the axis in steps of that size, and a ring needs at least 3 of them to make a "
               "surface.";
    if (ringSize(modelSegments) < 3)
        return "An incomplete scan needs at least 3 segments: each ring of the model takes one "
               "vertex from each photograph, and fewer than 3 make no surface.";
    if (!(modelSegments <= maximumRunSegments))
        return segmentLimitText();

    if (!in.outputProblem.empty())
        return "The model cannot be saved as \"" + in.outputPath + "\": " + in.outputProblem +
               " Choose another place to save it (step 5) before you start.";
    if (in.unusablePhotograph)
        return unusablePhotographText(*in.unusablePhotograph, in.centre);
    // Fewer photographs than segments, a copy or a gap among them, or more than one turn of them
    // would lay a photograph at another's angle.
    if (in.photographNames)
        return folderRefusal({*in.photographNames, in.namesPast, in.calibrationNames},
                             photographsTaken(in), in.incomplete, in.lathe);
    return std::nullopt;
}

std::string segmentLimitText() {
    return "A model can have at most " + Str(maximumRunSegments) + " segments.";
}

int photographsTaken(const RunInputs &in) {
    if (in.lathe)
        return 1;
    const double segments = readSegmentCount(in.segmentsText);
    if (!(segments >= 1 && segments <= maximumRunSegments) || segments != std::floor(segments))
        return 0;
    return toInteger(segments);
}
