#include "scanwindow/runchecks.h"

#include <gtest/gtest.h>

namespace {

RunInputs ready() {
    RunInputs in;
    in.segmentsText = "24";
    in.verticalText = "200";
    in.degreesText = "15.0";
    in.heightText = "0.2";
    in.calDistanceText = "0.15";
    in.hasCentrePicture = true;
    in.objectHeightRows = 360;
    in.centrePictureHeight = 1000;
    in.hasEdgePicture = true;
    in.hasImageFolder = true;
    in.hasOutputFile = true;
    in.centreSize = in.edgeSize = in.segmentSize = {640, 1000};
    return in;
}

struct Case {
    const char *what;
    void (*change)(RunInputs &);
    const char *message; // nullptr: the run may start
};

const Case cases[] = {
    {"ready", [](RunInputs &) {}, nullptr},
    {"three segments", [](RunInputs &in) { in.segmentsText = "3"; },
     "You must have a minimum of 4 segments"},
    {"four segments", [](RunInputs &in) { in.segmentsText = "4"; }, nullptr},
    {"3.9 segments", [](RunInputs &in) { in.segmentsText = "3.9"; },
     "You must have a minimum of 4 segments"},
    {"empty segments", [](RunInputs &in) { in.segmentsText = ""; },
     "You must have a minimum of 4 segments"},
    {"three segments, incomplete scan",
     [](RunInputs &in) {
         in.segmentsText = "3";
         in.incomplete = true;
     },
     nullptr},
    {"lathe holds one segment",
     [](RunInputs &in) {
         in.segmentsText = "1";
         in.incomplete = in.lathe = true;
         in.degreesText = "10";
     },
     nullptr},
    {"vertical 3", [](RunInputs &in) { in.verticalText = "3"; },
     "You must have a minimum vertical resolution of 4 segments"},
    {"both below 4, only the segment message",
     [](RunInputs &in) {
         in.segmentsText = "3";
         in.verticalText = "";
     },
     "You must have a minimum of 4 segments"},
    {"no centre picture", [](RunInputs &in) { in.hasCentrePicture = false; },
     "Choose a centre image and set the height (steps 1 and 2) before you start."},
    {"markers on one row", [](RunInputs &in) { in.objectHeightRows = 0; },
     "Set the height on the centre image (step 2): the top and bottom markers must lie on "
     "different rows."},
    {"no edge picture", [](RunInputs &in) { in.hasEdgePicture = false; },
     "Choose an edge image (step 3) before you start."},
    {"no folder", [](RunInputs &in) { in.hasImageFolder = false; },
     "Choose the folder of segment images (step 4) before you start."},
    {"no output file", [](RunInputs &in) { in.hasOutputFile = false; },
     "Choose where to save the model (step 5) before you start."},
    {"object height zero", [](RunInputs &in) { in.heightText = "0"; },
     "The object height must be a number greater than 0."},
    {"object height text", [](RunInputs &in) { in.heightText = "tall"; },
     "The object height must be a number greater than 0."},
    {"edge distance negative", [](RunInputs &in) { in.calDistanceText = "-0.1"; },
     "The edge location must be a number greater than 0."},
    {"vertical above the picture height", [](RunInputs &in) { in.verticalText = "1001"; },
     "Vertical Segments cannot exceed the height of the centre image (1000 pixels)."},
    {"vertical equal to the picture height", [](RunInputs &in) { in.verticalText = "1000"; },
     nullptr},
    {"incomplete with zero degrees",
     [](RunInputs &in) {
         in.incomplete = true;
         in.degreesText = "0";
     },
     "Degrees/Segment must be a number greater than 0."},
    {"lathe with zero degrees",
     [](RunInputs &in) {
         in.incomplete = in.lathe = true;
         in.segmentsText = "1";
         in.degreesText = "";
     },
     "Degrees/Segment must be a number greater than 0."},
    {"incomplete with half a segment",
     [](RunInputs &in) {
         in.incomplete = true;
         in.segmentsText = "0.5";
         in.degreesText = "10";
     },
     "You must have at least 1 segment."},
    {"3600 segments", [](RunInputs &in) { in.segmentsText = "3600"; }, nullptr},
    {"3601 segments", [](RunInputs &in) { in.segmentsText = "3601"; },
     "A model can have at most 3600 segments."},
    {"object height with a decimal comma", [](RunInputs &in) { in.heightText = "0,12"; }, nullptr},
    {"edge distance with a decimal comma", [](RunInputs &in) { in.calDistanceText = "0,05"; },
     nullptr},
    {"object height of a comma only", [](RunInputs &in) { in.heightText = ","; },
     "The object height must be a number greater than 0."},
    {"edge picture shorter",
     [](RunInputs &in) {
         in.edgeSize = {640, 900};
     },
     "The centre image (640 x 1000 pixels), the edge image (640 x 900 pixels) and the segment "
     "images (640 x 1000 pixels) must all be the same size. Take them with the same camera "
     "settings."},
    {"segment images narrower",
     [](RunInputs &in) {
         in.segmentSize = {480, 1000};
     },
     "The centre image (640 x 1000 pixels), the edge image (640 x 1000 pixels) and the segment "
     "images (480 x 1000 pixels) must all be the same size. Take them with the same camera "
     "settings."},
    {"no segment image opens: only the calibration pictures are compared",
     [](RunInputs &in) { in.segmentSize = {}; }, nullptr},
    {"edge picture of another size, segment size unknown",
     [](RunInputs &in) {
         in.segmentSize = {};
         in.edgeSize = {1000, 640};
     },
     "The centre image (640 x 1000 pixels) and the edge image (1000 x 640 pixels) must be the "
     "same size. Take them with the same camera settings."},
    {"lathe at 0.05 degrees",
     [](RunInputs &in) {
         in.incomplete = in.lathe = true;
         in.segmentsText = "1";
         in.degreesText = "0.05";
     },
     "A model can have at most 3600 segments."},
};

// A lathe scan traces one image: a count below 1 traces none, and a sweep of a whole turn or more
// in one step lays every vertex of a ring on one spot.
const Case latheCases[] = {
    {"lathe, half a segment",
     [](RunInputs &in) {
         in.incomplete = in.lathe = true;
         in.segmentsText = "0.5";
         in.degreesText = "10";
     },
     "You must have at least 1 segment."},
    {"lathe, no segment",
     [](RunInputs &in) {
         in.incomplete = in.lathe = true;
         in.segmentsText = "0";
         in.degreesText = "10";
     },
     "You must have at least 1 segment."},
    {"lathe, negative segments",
     [](RunInputs &in) {
         in.incomplete = in.lathe = true;
         in.segmentsText = "-3";
         in.degreesText = "10";
     },
     "You must have at least 1 segment."},
    {"lathe, 360 degrees in one step",
     [](RunInputs &in) {
         in.lathe = true; // in force although Incomplete Scan is not ticked
         in.segmentsText = "1";
         in.degreesText = "360.0";
     },
     "In a lathe scan Degrees/Segment must be less than 360: one step of a whole turn or more "
     "sweeps the profile into no surface."},
    {"lathe, 400 degrees in one step",
     [](RunInputs &in) {
         in.incomplete = in.lathe = true;
         in.segmentsText = "1";
         in.degreesText = "400";
     },
     "In a lathe scan Degrees/Segment must be less than 360: one step of a whole turn or more "
     "sweeps the profile into no surface."},
    {"lathe, 359.99 degrees",
     [](RunInputs &in) {
         in.incomplete = in.lathe = true;
         in.segmentsText = "1";
         in.degreesText = "359,99";
     },
     nullptr},
    {"incomplete scan, no segment",
     [](RunInputs &in) {
         in.incomplete = true;
         in.segmentsText = "0";
         in.degreesText = "10";
     },
     "You must have at least 1 segment."},
};

class RunChecks : public ::testing::TestWithParam<Case> {};

TEST_P(RunChecks, RefusesWithItsMessageOrLetsTheRunStart) {
    RunInputs in = ready();
    GetParam().change(in);
    const std::optional<std::string> refusal = refuseRun(in);
    if (GetParam().message == nullptr) {
        EXPECT_FALSE(refusal.has_value()) << *refusal;
    } else {
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(*refusal, GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RunChecks, ::testing::ValuesIn(cases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });
INSTANTIATE_TEST_SUITE_P(Lathe, RunChecks, ::testing::ValuesIn(latheCases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

} // namespace
