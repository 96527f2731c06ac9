/*
 * Composes the user messages for photographs that stop a run. One is for a file that cannot be
 * used, with its reason from pictureFaultReason. Two are for files changed or added during a run,
 * and they share one wording through changedDuringTheRun.
 */
#include "model/unusablephotograph.h"

std::string unusablePhotographText(const UnusablePhotograph &photograph,
                                   const PictureShape &centre) {
    return "The segment image \"" + photograph.path + "\" " +
           pictureFaultReason(photograph.problem, photograph.shape, centre) +
           "\nEvery photograph stands for its own angle, so none can be left out. If this file is "
           "no photograph of the scan, move it out of the folder.";
}

namespace {

// A file of the folder changed during a run, and what to do.
std::string changedDuringTheRun(const std::string &path, const std::string &how) {
    // `how` sits between the quoted path and the closing advice, e.g. "\"a.jpg\" was replaced or
    // written over after Start checked it.".
    return "The segment image \"" + path + "\" " + how +
           ".\nLeave the folder of segment images alone while a run is under way, then press "
           "Start again.";
}

} // namespace

std::string changedPhotographText(const std::string &path) {
    return changedDuringTheRun(path, "was replaced or written over after Start checked it");
}

std::string addedPhotographText(const std::string &path) {
    return changedDuringTheRun(path, "was added to the folder after Start checked the photographs: "
                                     "taken, it would put every later photograph at the angle of "
                                     "the one before it");
}
