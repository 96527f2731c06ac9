#include "model/numberedseries.h"
#include "platform/folderlisting.h"
#include "support/photographnames.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace {

struct FaultsCase {
    const char *name;
    Names taken;
    const char *example;
    Names offSeries, numberedAs, skipped; // at most the three a message shows
    unsigned long long skippedCount;
    Names after = {};     // of another series, after the series' last
    Names accounted = {}; // calibration pictures from the folder
};

class SeriesFaultsTable : public ::testing::TestWithParam<FaultsCase> {};

TEST_P(SeriesFaultsTable, TellWhatLeavesTheSeries) {
    const FaultsCase &c = GetParam();
    const SeriesFaults faults = seriesFaults(c.taken, c.accounted);
    EXPECT_EQ(faults.example, c.example);
    EXPECT_EQ(faults.offSeries.first, c.offSeries);
    EXPECT_EQ(faults.offSeries.count, c.offSeries.size());
    EXPECT_EQ(faults.numberedAs.first, c.numberedAs);
    EXPECT_EQ(faults.numberedAs.count, c.numberedAs.size());
    EXPECT_EQ(faults.skipped.first, c.skipped);
    EXPECT_EQ(faults.skipped.count, c.skippedCount);
    EXPECT_EQ(faults.after.first, c.after);
    EXPECT_EQ(faults.after.count, c.after.size());
}

const Names capture = numberedNames("step_num", 1, 37, ".png"); // the 37th at 360 degrees again

// A capture tool's two series side by side, the first with its 17th deleted: the first 36 reach
// into the second.
const Names besideTable =
    with(without(numberedNames("step_num", 1, 36, ".jpg"), {"step_num17.jpg"}), 35,
         "step_num_table1.jpg");

INSTANTIATE_TEST_SUITE_P(
    Names, SeriesFaultsTable,
    ::testing::Values(
        FaultsCase{"ASoundCapture",
                   numberedNames("step_num", 1, 36, ".png"),
                   "step_num1.png",
                   {},
                   {},
                   {},
                   0},
        // 36 taken of a 37-frame capture with its 17th deleted: one angle has none.
        FaultsCase{"TheSeventeenthDeleted",
                   without(capture, {"step_num17.png"}),
                   "step_num1.png",
                   {},
                   {},
                   {"step_num17.png"},
                   1},
        FaultsCase{"APaddedGap",
                   without(numberedNames("seg", 0, 36, ".png", 4), {"seg0016.png"}),
                   "seg0000.png",
                   {},
                   {},
                   {"seg0016.png"},
                   1},
        // Copies as file managers name them: the text around the number differs.
        FaultsCase{"AFinderCopy",
                   with(numberedNames("seg_", 0, 22, ".png", 3), 6, "seg_005 copy.png"),
                   "seg_000.png",
                   {"seg_005 copy.png"},
                   {},
                   {},
                   0},
        FaultsCase{"AnExplorerCopy",
                   with(numberedNames("IMG_", 1, 23, ".JPG", 4), 5, "IMG_0005 - Copy.JPG"),
                   "IMG_0001.JPG",
                   {"IMG_0005 - Copy.JPG"},
                   {},
                   {},
                   0},
        FaultsCase{"ANumberedCopy",
                   with(numberedNames("IMG_", 1, 23, ".JPG", 4), 5, "IMG_0005 (1).JPG"),
                   "IMG_0001.JPG",
                   {"IMG_0005 (1).JPG"},
                   {},
                   {},
                   0},
        FaultsCase{"APictureWithoutANumber",
                   with(numberedNames("step_num", 1, 23, ".png"), 0, "notes.png"),
                   "step_num1.png",
                   {"notes.png"},
                   {},
                   {},
                   0},
        // The same number twice: in another letter case, or padded otherwise.
        FaultsCase{"TheSameNumberInAnotherCase",
                   with(numberedNames("step_num", 1, 23, ".png"), 4, "STEP_NUM5.PNG"),
                   "step_num1.png",
                   {},
                   {"STEP_NUM5.PNG", "step_num5.png"},
                   {},
                   0},
        FaultsCase{"TheSameNumberPaddedOtherwise",
                   with(numberedNames("seg_", 1, 23, ".png", 3), 7, "seg_7.png"),
                   "seg_001.png",
                   {},
                   {"seg_007.png", "seg_7.png"},
                   {},
                   0},
        // One photograph saved again in another file type keeps its place; beside its first
        // file it is the same number twice.
        FaultsCase{"OneOfAnotherFileType",
                   with(without(numberedNames("seg_", 1, 23, ".jpg", 3), {"seg_005.jpg"}), 4,
                        "seg_005.png"),
                   "seg_001.jpg",
                   {},
                   {},
                   {},
                   0},
        FaultsCase{"SavedAgainInAnotherFileType",
                   with(numberedNames("seg_", 1, 23, ".jpg", 3), 5, "seg_005.png"),
                   "seg_001.jpg",
                   {},
                   {"seg_005.jpg", "seg_005.png"},
                   {},
                   0},
        // Letter case around the number is no other series.
        FaultsCase{"TheSeriesInMixedCase",
                   {"IMG_0001.JPG", "img_0002.jpg", "IMG_0003.jpg", "Img_0004.JPG"},
                   "IMG_0001.JPG",
                   {},
                   {},
                   {},
                   0},
        // Nine skipped among 36 is at most a quarter: told, three by name.
        FaultsCase{"AQuarterSkipped",
                   without(numberedNames("s", 1, 45, ".png"),
                           {"s2.png", "s4.png", "s6.png", "s8.png", "s10.png", "s12.png", "s14.png",
                            "s16.png", "s18.png"}),
                   "s1.png",
                   {},
                   {},
                   {"s2.png", "s4.png", "s6.png"},
                   9},
        // More skipped than a quarter of the photographs: numbers of something else.
        FaultsCase{"NumberedByDegrees",
                   numberedNames("angle_", 0, 350, ".png", 3, 10),
                   "angle_000.png",
                   {},
                   {},
                   {},
                   0},
        FaultsCase{"NumberedByTime",
                   numberedNames("IMG_20240501_1203", 10, 59, ".jpg", 0, 2),
                   "IMG_20240501_120310.jpg",
                   {},
                   {},
                   {},
                   0},
        // No series shared by more than half: taken as they come.
        FaultsCase{
            "NoNumbers", {"front.png", "left.png", "back.png", "right.png"}, "", {}, {}, {}, 0},
        FaultsCase{"TwoSeriesOfHalfEach",
                   {"left1.png", "left2.png", "right1.png", "right2.png"},
                   "",
                   {},
                   {},
                   {},
                   0},
        FaultsCase{"OnePhotograph", {"a1.png"}, "", {}, {}, {}, 0},
        // Named by the time they were taken: a date and a time of day count no photographs,
        // across midnight and minutes, and whatever seconds a capture skips.
        FaultsCase{"APhoneEverySecondAcrossMidnight",
                   timedNames(36, 23, 59, 45, 10, phoneName),
                   "IMG_20261216_235945.jpg",
                   {},
                   {},
                   {},
                   0},
        FaultsCase{"APhoneEveryTwoSecondsAcrossMidnight",
                   timedNames(36, 23, 59, 30, 20, phoneName),
                   "IMG_20261216_235930.jpg",
                   {},
                   {},
                   {},
                   0},
        FaultsCase{"APhoneEvery1Point1SecondsWithinAMinute",
                   timedNames(36, 12, 0, 0, 11, phoneName),
                   "IMG_20261216_120000.jpg",
                   {},
                   {},
                   {},
                   0},
        FaultsCase{"ALaptopEveryThreeSecondsAcrossMinutes",
                   timedNames(36, 12, 0, 10, 30, laptopName),
                   "WIN_20261216_12_00_10_Pro.jpg",
                   {},
                   {},
                   {},
                   0},
        FaultsCase{"DottedTimesEveryTwoSecondsAcrossMinutes",
                   timedNames(36, 12, 3, 52, 20, dottedName),
                   "2026-12-16 12.03.52.png",
                   {},
                   {},
                   {},
                   0},
        // A date that stays the same is no obstacle to the count beside it.
        FaultsCase{
            "ADatedCounterWithAGap",
            without(numberedNames("scan_20240501_", 1, 37, ".png", 3), {"scan_20240501_017.png"}),
            "scan_20240501_001.png",
            {},
            {},
            {"scan_20240501_017.png"},
            1},
        // The gap is told, and the next series' first is no copy.
        FaultsCase{"TwoSeriesSideBySideTheSeventeenthDeleted",
                   besideTable,
                   "step_num1.jpg",
                   {},
                   {},
                   {"step_num17.jpg"},
                   1,
                   {"step_num_table1.jpg"}},
        FaultsCase{"ACentreImageFromInsideTheNumbering",
                   without(numberedNames("seg", 0, 36, ".png", 4), {"seg0017.png"}),
                   "seg0000.png",
                   {},
                   {},
                   {},
                   0,
                   {},
                   {"seg0017.png"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Names of the time they were taken come in that order, across midnight and minutes.
TEST(TimedNames, SortInTheOrderTaken) {
    for (const Names &taken :
         {timedNames(36, 23, 59, 45, 10, phoneName), timedNames(36, 12, 0, 10, 30, laptopName),
          timedNames(36, 23, 59, 30, 20, dottedName)}) {
        Names listed = taken;
        std::shuffle(listed.begin(), listed.end(), std::mt19937(5));
        std::sort(listed.begin(), listed.end(), namesInOrder);
        EXPECT_EQ(listed, taken);
    }
}

} // namespace
