#include "model/unusablephotograph.h"

#include "platform/numbertext.h"

namespace {

std::string sizeText(int width, int height) { return Str(width) + " x " + Str(height) + " pixels"; }

} // namespace

std::string unusablePhotographReason(const UnusablePhotograph &p, int centreWidth,
                                     int centreHeight) {
    switch (p.problem) {
    case PhotographProblem::CannotOpen:
        return "cannot be opened: it was moved or deleted, or you may not read it.";
    case PhotographProblem::Empty:
        return "is empty: the file holds no bytes, as in a copy that was never finished. Copy the "
               "photograph again from the camera.";
    case PhotographProblem::TooLarge:
        return "is too large to open: " + sizeText(p.width, p.height) + ".";
    case PhotographProblem::Damaged:
        return "is damaged: its picture data ends early or is corrupt, as in a copy that was cut "
               "short. Copy the photograph again from the camera.";
    case PhotographProblem::UnknownFormat:
        return "is named or made like a picture, but cannot be read as one: it is damaged or in "
               "a format Tolvex does not read. Save it as JPEG or PNG.";
    case PhotographProblem::OtherSize:
        return "is " + sizeText(p.width, p.height) + ", not the size of the centre image (" +
               sizeText(centreWidth, centreHeight) +
               "), so its rows would not match the calibration. Take every photograph with the "
               "same camera settings.";
    }
    return {};
}

std::string unusablePhotographText(const UnusablePhotograph &photograph, int centreWidth,
                                   int centreHeight) {
    return "The segment image \"" + photograph.path + "\" " +
           unusablePhotographReason(photograph, centreWidth, centreHeight) +
           "\nEvery photograph stands for its own angle, so none can be left out. If this file is "
           "no photograph of the scan, move it out of the folder.";
}
