#include "model/modelverdict.h"

ModelVerdict judgeModel(long long tracedPoints, long long rightOfAxis, bool hasFaces) {
    // Checked first: such a model often has faces from a few stray points, and telling of no
    // surface would not say what to change.
    if (tracedPoints > 0 && 2 * rightOfAxis > tracedPoints)
        return ModelVerdict::LineRightOfAxis;
    return hasFaces ? ModelVerdict::Save : ModelVerdict::NoSurface;
}

std::string modelVerdictText(ModelVerdict verdict) {
    switch (verdict) {
    case ModelVerdict::LineRightOfAxis:
        // From the pictures alone the run cannot tell which was mirrored, so each case is told
        // with what undoes it; mirroring every photograph would leave the edge image right of
        // the centre line in the first.
        return "The laser line on the object lies right of the axis in most of the segment "
               "images, where it makes no surface, so no model was saved (an earlier model file "
               "stays as it was). The centre and edge images show the line left of the axis, so "
               "the photographs are not all the same way round. If the segment photographs were "
               "mirrored and the centre and edge photographs were not, mirror the segment "
               "photographs back left to right. If the camera saw the laser right of the axis "
               "and only the edge photograph was mirrored, mirror the centre and segment "
               "photographs left to right too, so that every photograph is mirrored. Then choose "
               "them all again (steps 1 to 4) and start again.";
    case ModelVerdict::NoSurface:
        return "No surface was found, so no model was saved (an earlier model file stays as it "
               "was): too little of the laser line was traced in the segment images to join into "
               "faces. Check their area and recognition settings (step 4).";
    case ModelVerdict::Save:
        break;
    }
    return {};
}
