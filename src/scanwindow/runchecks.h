#pragma once

#include "app/settinglimits.h"
#include "model/unusablephotograph.h"

#include <optional>
#include <string>
#include <vector>

// What Start checks before it traces anything.
struct RunInputs {
    std::string segmentsText, verticalText, degreesText, heightText, calDistanceText;
    std::string unitCode = "m"; // the unit in force: the lengths are typed in it
    bool incomplete = false;
    bool lathe = false;
    bool hasCentrePicture = false; // opened and traced for the height
    double objectHeightRows = 0;   // rows between the chosen markers
    bool centreLitAcross = false;  // the height trace found no line, only a lit area
    int centrePictureHeight = 0;
    bool hasEdgePicture = false;
    bool hasImageFolder = false;
    bool hasOutputFile = false;
    // The calibration pictures: the centre line and the scale only match on pictures of one size,
    // read the same way up. The edge image is held to the centre image's size and EXIF
    // orientation here, each segment image on its own (unusablePhotograph); an empty shape when
    // there is no picture.
    PictureShape centre, edge;
    std::string edgePath; // as the user knows it
    // Where the model goes, and why it could not be written there (empty when it can).
    std::string outputPath, outputProblem;
    // The first photograph the run would take that cannot be used (see photographsTaken).
    std::optional<UnusablePhotograph> unusablePhotograph;
    // The file names of the usable photographs found, in name order, up to the number the run
    // takes; nothing when the folder was not looked at.
    std::optional<std::vector<std::string>> photographNames;
    // The names of the files after them, and of the calibration pictures that lie in the folder.
    std::vector<std::string> namesPast, calibrationNames;
};

// How many photographs a run with these settings takes from the folder: 1 for a lathe scan, else
// the segment count; 0 while the count is not one a run can take.
int photographsTaken(const RunInputs &inputs);

// The refusal of a segment count past the most one run may build.
std::string segmentLimitText();

// The message that refuses the run, or nothing when it may start.
std::optional<std::string> refuseRun(const RunInputs &inputs);
