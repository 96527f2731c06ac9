/*
 * Checks refuseRun, which turns the scan window's inputs into either a message that stops the run
 * or no value, which lets it start. Each case starts from ready(), an input set that passes,
 * changes a field or two, and expects the exact message or none. Where several inputs are wrong,
 * the expected message shows which check comes first, such as segments before vertical and
 * settings before the files found on disk. The file tests cover the output place and unusable,
 * missing, skipped or copied photographs, and they also cover photographsTaken, the number of
 * photographs a run takes.
 */
#include "scanwindow/runchecks.h"
#include "support/photographnames.h"

#include <gtest/gtest.h>

namespace {

// Inputs that pass every check. 24 segments at 15 degrees make exactly a full turn, and 200
// vertical segments stay under the 1000-pixel centre picture height. The other file fields are
// left at their defaults.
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
    // Both pictures get the same size, so the size and orientation checks pass until a case
    // changes one of them.
    in.centre = in.edge = {640, 1000};
    // The orientation messages quote this path, so the expected texts below depend on it.
    in.edgePath = "/scan/edge.jpg";
    return in;
}

// One table row: what names the case for the reader, change edits the ready inputs in place, and
// message is the exact refusal expected.
struct Case {
    const char *what;
    void (*change)(RunInputs &);
    const char *message; // nullptr: the run may start
};

// Shared by three rows: a segment count that is not whole is refused whether it is typed with a
// dot or a comma, and even in an incomplete scan.
const char *const wholeSegments = "Segments must be a whole number: it is the number of "
                                  "photographs of the object, one per step of the turntable.";
// The limit is 120 because 360 / 120 gives the 3 steps of the smallest ring. A value of 120,5,
// read as 120.5, already leaves fewer than 3.
const char *const latheRing = "In a lathe scan Degrees/Segment must be at most 120: the profile is "
                              "swept round the axis in steps of that size, and a ring needs at "
                              "least 3 of them to make a surface.";

// Shows how fields are read: a dot and a comma both count as the decimal mark, a word after the
// segment count is ignored, and an empty field reads as below every minimum. Vertical Segments may
// equal the centre picture height but not exceed it.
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
         // 3 segments pass once Incomplete Scan is ticked, because the minimum of 4 holds only
         // without it. The incomplete minimum is 3, as the row of 2 segments further down shows.
         in.segmentsText = "3";
         in.incomplete = true;
     },
     nullptr},
    {"lathe holds one segment",
     [](RunInputs &in) {
         // A lathe traces a single photograph, so a count of 1 passes with 10 degrees, well under
         // the 120-degree ring limit.
         in.segmentsText = "1";
         in.incomplete = in.lathe = true;
         in.degreesText = "10";
     },
     nullptr},
    {"vertical 3", [](RunInputs &in) { in.verticalText = "3"; },
     "You must have a minimum vertical resolution of 4 segments"},
    {"both below 4, only the segment message",
     [](RunInputs &in) {
         // Both counts are below 4, yet only the segment message comes back, so the segment check
         // runs before the vertical one.
         in.segmentsText = "3";
         in.verticalText = "";
     },
     "You must have a minimum of 4 segments"},
    {"no centre picture", [](RunInputs &in) { in.hasCentrePicture = false; },
     "Choose a centre image and set the height (steps 1 and 2) before you start."},
    {"a height traced on a centre area lit across",
     [](RunInputs &in) { in.centreLitAcross = true; },
     "The whole centre area counts as lit, so the laser line cannot be found in it and neither "
     "the centre line nor the height can be taken. In the centre image's area selection (step 1), "
     "choose the colour channel of your laser (every opening of that window selects Red again) or "
     "lower the Color Range, then set the height again (step 2)."},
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
    {"object height naming the unit in force",
     [](RunInputs &in) {
         // A number followed by the unit in force passes, whether the unit is written as the short
         // code or as the full word.
         in.unitCode = "mm";
         in.heightText = "120 mm";
         in.calDistanceText = "150 millimetres";
     },
     nullptr},
    {"object height in metres while millimetres are in force",
     [](RunInputs &in) {
         // A unit other than the one in force is refused, and the message gives the converted
         // value: 0.12 m is 120 mm.
         in.unitCode = "mm";
         in.heightText = "0.12 m";
         // The edge distance is a bare number here, so only the height's unit causes the refusal.
         in.calDistanceText = "150";
     },
     "The object height \"0.12 m\" is in metres, but the unit in force is millimetres (Units "
     "menu). Type it in millimetres: \"120\", or choose Metres in the Units menu."},
    {"edge location in centimetres", [](RunInputs &in) { in.calDistanceText = "15 cm"; },
     "The edge location \"15 cm\" is in centimetres, but the unit in force is metres (Units "
     "menu). Type it in metres: \"0.15\"."},
    {"segments with a word after the count", [](RunInputs &in) { in.segmentsText = "36 photos"; },
     nullptr},
    {"vertical above the picture height", [](RunInputs &in) { in.verticalText = "1001"; },
     "Vertical Segments cannot exceed the height of the centre image (1000 pixels)."},
    {"vertical equal to the picture height", [](RunInputs &in) { in.verticalText = "1000"; },
     nullptr},
    {"incomplete with zero degrees",
     [](RunInputs &in) {
         // With Incomplete Scan ticked, a degrees value of 0 is refused.
         in.incomplete = true;
         in.degreesText = "0";
     },
     "Degrees/Segment must be a number greater than 0."},
    {"lathe with zero degrees",
     [](RunInputs &in) {
         // An empty degrees field in a lathe scan gets the same refusal as 0.
         in.incomplete = in.lathe = true;
         in.segmentsText = "1";
         in.degreesText = "";
     },
     "Degrees/Segment must be a number greater than 0."},
    {"incomplete with half a segment",
     [](RunInputs &in) {
         // Half a segment gets the at-least-1 message rather than wholeSegments, so the lower
         // bound is checked before the whole-number rule.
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
         // A picture of another height gives the size message, which names both sizes as width x
         // height.
         in.edge = {640, 900};
     },
     "The centre image (640 x 1000 pixels) and the edge image (640 x 900 pixels) must be the "
     "same size. Take them with the same camera settings."},
    {"edge picture turned",
     [](RunInputs &in) {
         // Swapped width and height with no tag to explain them count as a plain size difference.
         in.edge = {1000, 640};
     },
     "The centre image (640 x 1000 pixels) and the edge image (1000 x 640 pixels) must be the "
     "same size. Take them with the same camera settings."},
    // The edge image must show the way the centre image does, as every photograph must: read by
    // a tag its pixels do not carry, its line lies elsewhere against the centre line.
    {"edge picture of the centre's size tagged otherwise",
     [](RunInputs &in) { in.edge.orientation = 4; },
     "The edge image \"/scan/edge.jpg\" carries the EXIF orientation 4 (shown mirrored top to "
     "bottom), the centre image no EXIF orientation (it is shown as stored). A camera fixed "
     "before the turntable takes every photograph the same way up, so this photograph or the "
     "centre image was turned or mirrored since, or only a tag was changed, and the sizes cannot "
     "tell which: Tolvex cannot know that it shows what the centre image shows. Use the "
     "photographs as the "
     "camera wrote them, or turn every one of them (the centre and edge images too) with the "
     "same program, so that all carry one orientation."},
    {"edge picture turned by its tag alone",
     [](RunInputs &in) {
         // With this size and tag, the tag message comes back instead of the plain size message,
         // because the difference is put down to the tag.
         in.edge = {1000, 640, 6};
     },
     "The edge image \"/scan/edge.jpg\" carries the EXIF orientation 6 (shown turned 90 "
     "degrees clockwise), the centre image no EXIF orientation (it is shown as stored). Turned "
     "by its tag it is 1000 x 640 pixels, not the size of the centre image (640 x 1000 pixels): "
     "the sizes differ only because of the tags. A camera fixed before the turntable takes "
     "every photograph the same way up, so a photograph tagged otherwise was turned or edited "
     "since, or comes from another scan, and read by its tag it would be traced turned. Copy it "
     "again from the camera, or give it the centre image's orientation."},
    // A phone's original stored turned and tagged, beside the centre image turned upright by a
    // program: both show one picture.
    {"edge picture, the phone's original of an upright centre",
     [](RunInputs &in) { in.edge.orientation = 6; }, nullptr},
    {"edge picture tagged as the centre image",
     [](RunInputs &in) { in.centre.orientation = in.edge.orientation = 3; }, nullptr},
    {"edge picture of another size and tag",
     [](RunInputs &in) {
         // With both another size and another tag, the plain size message takes precedence over
         // the tag message.
         in.edge = {640, 900, 3};
     },
     "The centre image (640 x 1000 pixels) and the edge image (640 x 900 pixels) must be the "
     "same size. Take them with the same camera settings."},
    // One reading of the segment field everywhere: "4,5" is four and a half, and a run takes
    // whole photographs.
    {"4,5 segments", [](RunInputs &in) { in.segmentsText = "4,5"; }, wholeSegments},
    {"24.5 segments", [](RunInputs &in) { in.segmentsText = "24.5"; }, wholeSegments},
    {"24.0 segments", [](RunInputs &in) { in.segmentsText = "24.0"; }, nullptr},
    {"incomplete scan of 51.43 segments",
     [](RunInputs &in) {
         // 51.43 segments at 7 degrees pass the full-turn rule, since 51.43 x 7 is 360.01, yet the
         // count is still refused as not whole.
         in.incomplete = true;
         in.segmentsText = "51.43";
         in.degreesText = "7";
     },
     wholeSegments},
    {"lathe at 0.05 degrees",
     [](RunInputs &in) {
         // With one segment, this refusal can only come from the degrees: 360 / 0.05 = 7200 steps
         // round the ring, which is above 3600.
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
         // Counts of 0.5, 0 and -3 all get the at-least-1 message, so negative counts fall under
         // the same check.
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
    // A ring of fewer than 3 vertices makes no surface: one vertex is a line, two a flat strip
    // through the axis.
    {"lathe, 360 degrees in one step",
     [](RunInputs &in) {
         in.lathe = true; // in force although Incomplete Scan is not ticked
         in.segmentsText = "1";
         in.degreesText = "360.0";
     },
     latheRing},
    {"lathe, 400 degrees in one step",
     [](RunInputs &in) {
         // 400 degrees is refused by the ring rule, like any value above 120, rather than by a
         // full-turn message.
         in.incomplete = in.lathe = true;
         in.segmentsText = "1";
         in.degreesText = "400";
     },
     latheRing},
    {"lathe, 200 degrees: one vertex a ring",
     [](RunInputs &in) {
         in.incomplete = in.lathe = true;
         in.segmentsText = "1";
         in.degreesText = "200";
     },
     latheRing},
    {"lathe, 180 degrees: two vertices a ring",
     [](RunInputs &in) {
         in.incomplete = in.lathe = true;
         in.segmentsText = "1";
         in.degreesText = "180";
     },
     latheRing},
    {"lathe, 120,5 degrees",
     [](RunInputs &in) {
         // The decimal comma is read here too: 120,5 is 120.5, just above the limit.
         in.incomplete = in.lathe = true;
         in.segmentsText = "1";
         in.degreesText = "120,5";
     },
     latheRing},
    {"lathe, 120 degrees: three vertices a ring",
     [](RunInputs &in) {
         // Exactly 120 passes, so the limit is inclusive and gives the three vertices the smallest
         // ring needs.
         in.incomplete = in.lathe = true;
         in.segmentsText = "1";
         in.degreesText = "120";
     },
     nullptr},
    {"incomplete scan of 2 segments",
     [](RunInputs &in) {
         // Without Lathe, an incomplete scan needs 3 segments, so 2 is refused, while the lathe
         // rows above pass with 1.
         in.incomplete = true;
         in.segmentsText = "2";
         in.degreesText = "10";
     },
     "An incomplete scan needs at least 3 segments: each ring of the model takes one vertex from "
     "each photograph, and fewer than 3 make no surface."},
    {"incomplete scan, no segment",
     [](RunInputs &in) {
         // 0 segments give the at-least-1 message, not the at-least-3 one, so the lower bound is
         // checked first here as well.
         in.incomplete = true;
         in.segmentsText = "0";
         in.degreesText = "10";
     },
     "You must have at least 1 segment."},
};

class RunChecks : public ::testing::TestWithParam<Case> {};

// Each row starts from ready() and applies only its own change, so the expected message comes from
// that change alone.
TEST_P(RunChecks, RefusesWithItsMessageOrLetsTheRunStart) {
    RunInputs in = ready();
    GetParam().change(in);
    const std::optional<std::string> refusal = refuseRun(in);
    if (GetParam().message == nullptr) {
        // gtest evaluates the streamed message only when the expectation fails, which is when a
        // refusal exists, so dereferencing it there is defined.
        EXPECT_FALSE(refusal.has_value()) << *refusal;
    } else {
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(*refusal, GetParam().message);
    }
}

// The same test runs over both tables. The names are indices, so a failing case is found by its
// position in cases or latheCases.
INSTANTIATE_TEST_SUITE_P(Table, RunChecks, ::testing::ValuesIn(cases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });
INSTANTIATE_TEST_SUITE_P(Lathe, RunChecks, ::testing::ValuesIn(latheCases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

// What Start learns from the files: they come last, after every setting passed.
TEST(RunChecksOnFiles, AnOutputThatCannotBeWrittenIsRefusedNamingThePlace) {
    RunInputs in = ready();
    // The message quotes the path and inserts the problem text as given, between the path and the
    // advice to choose another place.
    in.outputPath = "/scans/gone/scanned object.obj";
    in.outputProblem = "The folder it goes in does not exist.";
    EXPECT_EQ(refuseRun(in), "The model cannot be saved as \"/scans/gone/scanned object.obj\": "
                             "The folder it goes in does not exist. Choose another place to save "
                             "it (step 5) before you start.");
    // Once a setting is wrong, its message replaces the output problem, so file checks run only
    // after every setting has passed.
    in.segmentsText = "3";
    EXPECT_EQ(refuseRun(in), "You must have a minimum of 4 segments");
}

TEST(RunChecksOnFiles, AnUnusablePhotographIsRefusedNamingTheFileAndWhy) {
    RunInputs in = ready();
    // The OtherSize fault, together with the photograph's size, yields a message that compares 641
    // x 1000 with the centre's 640 x 1000.
    in.unusablePhotograph =
        UnusablePhotograph{"/scans/seg05.jpg", PictureFault::OtherSize, {641, 1000}};
    EXPECT_EQ(refuseRun(in),
              "The segment image \"/scans/seg05.jpg\" is 641 x 1000 pixels, not the size of the "
              "centre image (640 x 1000 pixels), so its rows would not match the calibration. "
              "Take every photograph with the same camera settings.\nEvery photograph stands for "
              "its own angle, so none can be left out. If this file is no photograph of the scan, "
              "move it out of the folder.");
}

// Fewer photographs than the run takes are refused after every other check; as many or more
// pass.
TEST(RunChecksOnFiles, FewerPhotographsThanTheRunTakesAreRefusedWithBothNumbers) {
    RunInputs in = ready();
    in.segmentsText = "24";
    // Names 1 to 24 without 17 are 23 photographs, one short, and the message lists the missing
    // name.
    in.photographNames = captureNames(1, 24, {17});
    EXPECT_EQ(refuseRun(in),
              "Segments asks for 24 photographs, one for each step of the turntable, but the "
              "folder of segment images holds 23 photographs. Missing: step_num17.png.\nEvery "
              "photograph stands for its own angle, so none can be left out: put the missing "
              "photographs in the folder, or set Segments to the number of photographs taken.");
    // An unusable photograph is reported ahead of the missing one, even when both faults are
    // present.
    in.unusablePhotograph = UnusablePhotograph{"/scans/seg05.jpg", PictureFault::Damaged, {}};
    EXPECT_TRUE(refuseRun(in)->starts_with("The segment image \"/scans/seg05.jpg\" is damaged"));
    in.unusablePhotograph.reset();
    // With all 24 photographs present, the run may start.
    in.photographNames = captureNames(1, 24);
    EXPECT_EQ(refuseRun(in), std::nullopt);
    in.lathe = in.incomplete = true;
    in.segmentsText = "1";
    in.degreesText = "10";
    // An empty list is a folder that was looked at and found empty, which differs from an unset
    // list. A lathe takes 1 photograph, so this is refused.
    in.photographNames = std::vector<std::string>{};
    EXPECT_EQ(refuseRun(in), "A lathe scan takes 1 photograph, but the folder of segment images "
                             "holds no photograph. Put the photograph of the object's profile in "
                             "the folder.");
    in.photographNames.reset(); // the folder not looked at
    EXPECT_EQ(refuseRun(in), std::nullopt);
}

// As many photographs as Segments asks for, yet one angle without its own: a capture's 37th
// frame (360 degrees again) behind a deleted 17th, or a file manager's copy among them.
TEST(RunChecksOnFiles, AGapOrACopyAmongThePhotographsTakenIsRefusedNamingIt) {
    RunInputs in = ready();
    in.segmentsText = "36";
    // Names 1 to 37 without 17 are 36 files, as many as Segments asks for, but the first 36 skip a
    // number, so the gap is refused even though the count matches.
    in.photographNames = captureNames(1, 37, {17});
    EXPECT_EQ(refuseRun(in),
              "Segments asks for 36 photographs, one for each step of the turntable, but the "
              "numbers of the first 36 in the folder of segment images skip one, which would put "
              "every later photograph at the angle of the one before it. Missing: "
              "step_num17.png.\nEvery photograph stands for its own angle, so none can be left "
              "out: put the missing photographs in the folder. If a number was skipped when the "
              "photographs were taken, rename them so that their numbers follow one another.");
    // 35 numbered photographs plus a copy in fifth place make 36 again, and the copy's name breaks
    // the numbering.
    std::vector<std::string> withCopy = captureNames(1, 35);
    withCopy.insert(withCopy.begin() + 4, "step_num5 copy.png");
    in.photographNames = withCopy;
    EXPECT_EQ(
        refuseRun(in),
        "The segment photographs are numbered like step_num1.png, but one of the first 36 "
        "in the folder does not follow that numbering. Named otherwise: step_num5 "
        "copy.png.\nEach file the run takes stands for an angle of its own, so a copy "
        "beside a photograph would put every later photograph at the wrong angle: remove "
        "copies from the folder of segment images, and give no two photographs the same number.");
    // An unusable photograph is still reported ahead of the copy.
    in.unusablePhotograph = UnusablePhotograph{"/scans/seg05.jpg", PictureFault::Damaged, {}};
    EXPECT_TRUE(refuseRun(in)->starts_with("The segment image \"/scans/seg05.jpg\" is damaged"));
}

struct TakenCase {
    const char *segments;
    bool incomplete, lathe;
    int taken;
};

// The rows give the segment count for full and incomplete scans and 1 for the lathe. Counts the
// checks refuse, such as 4,5, 0 and 3601, give 0, and 24,0 reads as 24.
TEST(RunChecksOnFiles, PhotographsTakenAreTheSegmentCountOrOneForALathe) {
    const TakenCase cases[] = {{"24", false, false, 24}, {"24,0", false, false, 24},
                               {"3", true, false, 3},    {"1", true, true, 1},
                               {"4,5", false, false, 0}, {"0", true, false, 0},
                               {"3601", false, false, 0}};
    for (const TakenCase &c : cases) {
        RunInputs in = ready();
        in.segmentsText = c.segments;
        in.incomplete = c.incomplete;
        in.lathe = c.lathe;
        EXPECT_EQ(photographsTaken(in), c.taken) << c.segments;
    }
}

} // namespace
