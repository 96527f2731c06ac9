#pragma once

#include <optional>
#include <string>

// What Start checks before it traces anything.
struct RunInputs {
    std::string segmentsText, verticalText, degreesText, heightText, calDistanceText;
    bool incomplete = false;
    bool lathe = false;
    bool hasCentrePicture = false; // opened and traced for the height
    double objectHeightRows = 0;   // rows between the chosen markers
    int centrePictureHeight = 0;
    bool hasEdgePicture = false;
    bool hasImageFolder = false;
    bool hasOutputFile = false;
};

// The most segments one run may build.
constexpr double maximumRunSegments = 3600;

// The message that refuses the run, or nothing when it may start.
std::optional<std::string> refuseRun(const RunInputs &inputs);
