#pragma once

#include <optional>
#include <string>

// The width and height of a picture in pixels; 0 x 0 when it is not known.
struct PictureSize {
    int width = 0;
    int height = 0;

    bool known() const { return width > 0 && height > 0; }
    bool operator==(const PictureSize &) const = default;
};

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
    // The calibration pictures and the first segment image that opens (unknown when none does):
    // the centre line, the scale and the traced rows only match on pictures of one size.
    PictureSize centreSize, edgeSize, segmentSize;
};

// The most segments one run may build.
constexpr double maximumRunSegments = 3600;

// The message that refuses the run, or nothing when it may start.
std::optional<std::string> refuseRun(const RunInputs &inputs);
