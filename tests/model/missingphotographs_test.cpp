/*
 * Tests how segment photograph names are checked against the Segments count. missingNumberedNames
 * finds the gaps in a numbered series. missingPhotographsText turns a shortage into a message.
 * photographsRefusal and folderRefusal decide whether the photographs taken, or the whole folder,
 * stop a run. otherSeriesPast and takenSeriesText tell of a second series in the folder. Each
 * result is a ToldNames, the first few names and a total count, so a message can show three names
 * and "n more" without building a long list.
 */
#include "model/missingphotographs.h"
#include "model/skippedimages.h"
#include "support/photographnames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Adds each name in order, so an expected ToldNames can be written from a plain list; with five
// names the message still shows three and "2 more".
ToldNames told(const Names &names) {
    ToldNames list;
    for (const std::string &name : names)
        list.add(name);
    return list;
}

// unaccounted is how many photographs the count says are missing; missing is every name the gaps
// should give, in number order.
struct SeriesCase {
    const char *name;
    Names names;
    int unaccounted;
    Names missing;
};

class MissingNumberedNames : public ::testing::TestWithParam<SeriesCase> {};

// The count must equal the expected list's size, so each case lists its gaps in full; none is long
// enough for the list to be cut.
TEST_P(MissingNumberedNames, AreTheGapsOfTheSeries) {
    const ToldNames missing = missingNumberedNames(GetParam().names, GetParam().unaccounted);
    EXPECT_EQ(missing.first, GetParam().missing);
    EXPECT_EQ(missing.count, GetParam().missing.size());
}

// PaddedPastItsWidth: s98, s99 and s101 give s100, a number wider than the padding of the names
// before it. MoreGapsThanMissing: 12 to 40 leaves 27 gaps for one missing photograph, so the names
// are not taken as a series and nothing is told. SameNumberTwice: 7 is present as both seg_007 and
// seg_7, so the only gap is 8, named with the padding of seg_007.
INSTANTIATE_TEST_SUITE_P(
    Series, MissingNumberedNames,
    ::testing::Values(
        SeriesCase{
            "Unpadded", {"step_num1.jpg", "step_num2.jpg", "step_num4.jpg"}, 1, {"step_num3.jpg"}},
        SeriesCase{"Padded",
                   {"seg0000.png", "seg0001.png", "seg0003.png", "seg0004.png"},
                   1,
                   {"seg0002.png"}},
        SeriesCase{"PaddedPastItsWidth", {"s98.png", "s99.png", "s101.png"}, 1, {"s100.png"}},
        SeriesCase{"TwoGaps", {"a1", "a3", "a6"}, 3, {"a2", "a4", "a5"}},
        // The last photograph missing leaves no gap to tell.
        SeriesCase{"NoGap", {"a1", "a2", "a3"}, 1, {}},
        // More gaps than photographs missing: the names are no such series.
        SeriesCase{"MoreGapsThanMissing", {"IMG_0012.JPG", "IMG_0040.JPG"}, 1, {}},
        SeriesCase{"OtherTextAround", {"left1.png", "left2.png", "right4.png"}, 1, {}},
        SeriesCase{"NoNumbers", {"a.png", "b.png"}, 1, {}},
        SeriesCase{"OneName", {"a1.png"}, 3, {}},
        // A second skipped by the camera is no photograph missing.
        SeriesCase{
            "NamedByTheTime",
            {"IMG_20261216_120300.jpg", "IMG_20261216_120301.jpg", "IMG_20261216_120303.jpg"},
            1,
            {}},
        // One number twice (seg_7, seg_007) is no gap.
        SeriesCase{
            "SameNumberTwice", {"seg_007.png", "seg_7.png", "seg_9.png"}, 1, {"seg_008.png"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Segments typed as 20,000,000 beside two photographs numbered 1 and 20,000,000: the message
// shows three names and how many more, and no list of twenty million is built.
TEST(MissingNumberedNames, ListOnlyWhatAMessageShowsOfAHugeGap) {
    // Numbers 2 to 19,999,999 are 19,999,998 names. Only three are kept as names and the rest are
    // held as a count, so the message reads 19,999,998 − 3 = 19,999,995 more.
    const ToldNames missing = missingNumberedNames({"a1.png", "a20000000.png"}, 19'999'998);
    EXPECT_EQ(missing.first, (Names{"a2.png", "a3.png", "a4.png"}));
    EXPECT_EQ(missing.count, 19'999'998u);
    EXPECT_EQ(missingPhotographsText(2, 20'000'000, false, missing),
              "Segments asks for 20000000 photographs, one for each step of the turntable, but "
              "the folder of segment images holds 2 photographs. Missing from the numbered "
              "names: a2.png, a3.png, a4.png and 19999995 more.\nEvery photograph stands for its "
              "own angle, so none can be left out: put the missing photographs in the folder, or "
              "set Segments to the number of photographs taken.");
}

// The tail shared by every shortage message outside a lathe scan, appended to each expected text
// below.
const std::string advice = "\nEvery photograph stands for its own angle, so none can be left out: "
                           "put the missing photographs in the folder, or set Segments to the "
                           "number of photographs taken.";

// The counts decide the wording: 1 gives "photograph", 0 gives "no photograph", and more than one
// gives "photographs". One missing name is given after "Missing:", and several after "Missing from
// the numbered names:".
TEST(MissingPhotographsText, GivesBothNumbersAndNamesTheMissingOnes) {
    EXPECT_EQ(missingPhotographsText(35, 36, false, told({"step_num17.jpg"})),
              "Segments asks for 36 photographs, one for each step of the turntable, but the "
              "folder of segment images holds 35 photographs. Missing: step_num17.jpg." +
                  advice);
    EXPECT_EQ(missingPhotographsText(1, 4, false, told({"a2", "a3", "a4"})),
              "Segments asks for 4 photographs, one for each step of the turntable, but the "
              "folder of segment images holds 1 photograph. Missing from the numbered names: a2, "
              "a3, a4." +
                  advice);
    EXPECT_EQ(missingPhotographsText(1, 6, false, told({"a2", "a3", "a4", "a5", "a6"})),
              "Segments asks for 6 photographs, one for each step of the turntable, but the "
              "folder of segment images holds 1 photograph. Missing from the numbered names: a2, "
              "a3, a4 and 2 more." +
                  advice);
    EXPECT_EQ(missingPhotographsText(0, 1, false, {}),
              "Segments asks for 1 photograph, one for each step of the turntable, but the folder "
              "of segment images holds no photograph." +
                  advice);
    // With the lathe flag set, the message asks for the profile photograph and has no Segments
    // advice.
    EXPECT_EQ(missingPhotographsText(0, 1, true, {}),
              "A lathe scan takes 1 photograph, but the folder of segment images holds no "
              "photograph. Put the photograph of the object's profile in the folder.");
}

struct RefusalCase {
    const char *name;
    Names taken;
    int wanted;
    const char *says; // nullptr: the photographs are taken
};

class PhotographsRefusal : public ::testing::TestWithParam<RefusalCase> {};

// photographsRefusal is called with the lathe flag false, and every case expects either no refusal
// or one exact message.
TEST_P(PhotographsRefusal, NamesWhatLeavesAnAngleWithoutItsOwnPhotograph) {
    const std::optional<std::string> refusal =
        photographsRefusal(GetParam().taken, GetParam().wanted, false);
    if (!GetParam().says)
        EXPECT_EQ(refusal, std::nullopt);
    else
        EXPECT_EQ(refusal, std::optional<std::string>(GetParam().says));
}

// SKIPPED_ADVICE ends a message about gaps among the first Segments names, when enough files exist
// but their numbers skip. COPY_ADVICE ends a message about files that break the numbering or
// repeat a number.
#define SKIPPED_ADVICE                                                                             \
    "\nEvery photograph stands for its own angle, so none can be left out: put the missing "       \
    "photographs in the folder. If a number was skipped when the photographs were taken, rename "  \
    "them so that their numbers follow one another."
#define COPY_ADVICE                                                                                \
    "\nEach file the run takes stands for an angle of its own, so a copy beside a photograph "     \
    "would put every later photograph at the wrong angle: remove copies from the folder of "       \
    "segment images, and give no two photographs the same number."

// TenSkippedAmong36: 1 to 46 less ten names leaves 36, and a skip of 10 is more than 36 / 4 = 9,
// so the gap is not told. AGapMadeUpByThe360Frame: 1 to 37 less 17 also leaves 36, so the count is
// met but a number is skipped. FourGaps: 1 to 40 less four leaves 36; three gaps are named and one
// is counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhotographsRefusal,
    ::testing::Values(
        RefusalCase{"AWholeCapture", captureNames(1, 36), 36, nullptr},
        // Numbers that skip more than a quarter as many as there are photographs count something
        // else than photographs (seconds, degrees): no gap is told.
        RefusalCase{"TenSkippedAmong36", captureNames(1, 46, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 36,
                    nullptr},
        RefusalCase{"FewerThanAsked", captureNames(1, 36, {17}), 36,
                    "Segments asks for 36 photographs, one for each step of the turntable, but "
                    "the folder of segment images holds 35 photographs. Missing: step_num17.png."
                    "\nEvery photograph stands for its own angle, so none can be left out: put the "
                    "missing photographs in the folder, or set Segments to the number of "
                    "photographs taken."},
        RefusalCase{"AGapMadeUpByThe360Frame", captureNames(1, 37, {17}), 36,
                    "Segments asks for 36 photographs, one for each step of the turntable, but "
                    "the numbers of the first 36 in the folder of segment images skip one, which "
                    "would put every later photograph at the angle of the one before it. Missing: "
                    "step_num17.png." SKIPPED_ADVICE},
        RefusalCase{"FourGaps", captureNames(1, 40, {3, 17, 18, 30}), 36,
                    "Segments asks for 36 photographs, one for each step of the turntable, but "
                    "the numbers of the first 36 in the folder of segment images skip some, which "
                    "would put every later photograph at the angle of the one before it. Missing "
                    "from the numbered names: step_num3.png, step_num17.png, step_num18.png and 1 "
                    "more." SKIPPED_ADVICE},
        RefusalCase{"AFileManagersCopy", with(captureNames(1, 35), 4, "step_num5 copy.png"), 36,
                    "The segment photographs are numbered like step_num1.png, but one of the "
                    "first 36 in the folder does not follow that numbering. Named otherwise: "
                    "step_num5 copy.png." COPY_ADVICE},
        RefusalCase{
            "ACopyAndANumberTwice",
            with(with(captureNames(1, 34), 4, "step_num5 (1).png"), 6, "STEP_NUM6.PNG"), 36,
            "The segment photographs are numbered like step_num1.png, but some of the "
            "first 36 in the folder do not follow that numbering. Named otherwise: "
            "step_num5 (1).png. Numbered like another: STEP_NUM6.PNG, step_num6.png." COPY_ADVICE},
        // A copy is told before a gap: taking it out changes which photographs are taken.
        RefusalCase{"ACopyBeforeAGap", with(captureNames(1, 36, {17}), 4, "step_num5 - Copy.png"),
                    36,
                    "The segment photographs are numbered like step_num1.png, but one of the "
                    "first 36 in the folder does not follow that numbering. Named otherwise: "
                    "step_num5 - Copy.png." COPY_ADVICE},
        RefusalCase{
            "NamesWithoutNumbers", {"front.png", "left.png", "back.png", "right.png"}, 4, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

// The whole folder against the scan: the first photographs in name order are taken, up to the
// count; what lies past them only counts where it makes a full turn longer than Segments.
struct FolderCase {
    // Case name, also used as the test name.
    const char *name;
    // Listed in name order; the test splits this list into photographs taken and those past them.
    Names files; // the folder's pictures in name order, the calibration pictures left out
    // The Segments count; no more than this many files go into taken.
    int wanted;
    // Passed to folderRefusal as the Incomplete Scan setting.
    bool incomplete;
    // A null pointer means folderRefusal must return nothing.
    const char *says; // nullptr: the folder is taken
    // Pictures outside the series; a name from inside the numbering here fills its place in the
    // series, so no gap is told for it.
    Names calibration = {};
};

class FolderRefusal : public ::testing::TestWithParam<FolderCase> {};

// Each case checks one folder against its Segments count, expecting either no refusal or one exact
// message.
TEST_P(FolderRefusal, TakesTheFirstPhotographsAndNamesWhatIsReallyWrong) {
    const FolderCase &c = GetParam();
    FolderPhotographs folder;
    folder.calibration = c.calibration;
    // The first wanted files go into taken and the rest into past, in the order given, as a run
    // would take them.
    for (std::size_t i = 0; i < c.files.size(); ++i)
        (std::ssize(folder.taken) < c.wanted ? folder.taken : folder.past).push_back(c.files[i]);
    folder.past.push_back("Thumbs.db"); // no picture: it counts for nothing
    // The lathe flag is false here; only the test below sets it.
    const std::optional<std::string> refusal = folderRefusal(folder, c.wanted, c.incomplete, false);
    if (!c.says)
        EXPECT_EQ(refusal, std::nullopt);
    else
        EXPECT_EQ(refusal, std::optional<std::string>(c.says));
}

// A lathe scan sweeps its one photograph: the photographs past it are no turn.
TEST(FolderRefusal, ALatheScanTakesItsOnePhotographWhateverFollows) {
    // The lathe flag is true: with one photograph taken, the 35 numbered files in past raise no
    // refusal.
    EXPECT_EQ(folderRefusal({{"step_num1.png"}, captureNames(2, 36), {}}, 1, false, true),
              std::nullopt);
}

// a is taken by value and returned with b appended, so the arguments stay unchanged.
Names concat(Names a, const Names &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A second series whose names begin with step_num too, so it must be told apart by more than its
// prefix.
const Names tableBeside = numberedNames("step_num_table", 1, 36, ".jpg");

// n must be a string literal, because it is spliced into the literal. A turn may hold one
// photograph more than Segments, for the frame at 360 degrees.
#define TURN_ADVICE(n)                                                                             \
    " (a full turn takes one more at most, at 360 degrees again).\nSet Segments to the number of " \
    "photographs of one turn, or move the photographs past one turn out of the folder. To take "   \
    "the first " n " as part of a turn, tick Incomplete Scan and set Degrees/Segment to the "      \
    "turntable's step between two photographs."

// OneMoreClosesTheTurn: 25 files for 24 pass, while 26 are refused. TheSeventeenthDeleted: taken
// holds 35 step_num files plus step_num_table1, and the message counts only the 35 numbered like
// step_num1.jpg. ACentreImageFromInsideTheNumbering: seg0000 to seg0036 less seg0017 is 36, and
// seg0017 is a calibration picture, so there is no gap. The short case: seg0000 to seg0035 less
// two leaves 34, and only seg0020 is missing.
INSTANTIATE_TEST_SUITE_P(
    Folders, FolderRefusal,
    ::testing::Values(
        FolderCase{"OneTurn", captureNames(1, 36), 36, false, nullptr},
        FolderCase{"OneMoreClosesTheTurn", captureNames(1, 25), 24, false, nullptr},
        FolderCase{"TwoMoreAreMoreThanATurn", captureNames(1, 26), 24, false,
                   "Segments asks for 24 photographs, one for each step of the turntable, but the "
                   "folder of segment images holds 26 photographs numbered like step_num1.png: "
                   "more than one turn of 24" TURN_ADVICE("24")},
        FolderCase{"ThirtySixOfTenDegreesForSegments24", captureNames(1, 36), 24, false,
                   "Segments asks for 24 photographs, one for each step of the turntable, but the "
                   "folder of segment images holds 36 photographs numbered like step_num1.png: "
                   "more than one turn of 24" TURN_ADVICE("24")},
        FolderCase{"WebcamFrames", numberedNames("frame", 1, 320, ".jpg", 4), 24, false,
                   "Segments asks for 24 photographs, one for each step of the turntable, but the "
                   "folder of segment images holds 320 photographs numbered like frame0001.jpg: "
                   "more than one turn of 24" TURN_ADVICE("24")},
        FolderCase{"PhotographsWithoutNumbers",
                   {"a.png", "b.png", "c.png", "d.png", "e.png", "f.png"},
                   4,
                   false,
                   "Segments asks for 4 photographs, one for each step of the turntable, but the "
                   "folder of segment images holds 6 photographs: more than one turn of "
                   "4" TURN_ADVICE("4")},
        FolderCase{"PartOfATurnTakesTheFirst", captureNames(1, 36), 24, true, nullptr},
        // Another series past the count is no part of the turn.
        FolderCase{"TwoSeriesSideBySide",
                   concat(numberedNames("step_num", 1, 36, ".jpg"), tableBeside), 36, false,
                   nullptr},
        FolderCase{"TwoSeriesSideBySideTheSeventeenthDeleted",
                   concat(without(numberedNames("step_num", 1, 36, ".jpg"), {"step_num17.jpg"}),
                          tableBeside),
                   36, false,
                   "Segments asks for 36 photographs, one for each step of the turntable, but the "
                   "folder of segment images holds 35 photographs numbered like step_num1.jpg. "
                   "Missing: step_num17.jpg.\nEvery photograph stands for its own angle, so none "
                   "can be left out: put the missing photographs in the folder, or set Segments "
                   "to the number of photographs taken."},
        FolderCase{"TimeNamedAcrossMidnight", timedNames(36, 23, 59, 45, 10, phoneName), 36, false,
                   nullptr},
        FolderCase{"TimeNamedEvery1Point1Seconds", timedNames(36, 12, 0, 0, 11, phoneName), 36,
                   false, nullptr},
        FolderCase{"TimeNamedAcrossMinutes", timedNames(36, 12, 0, 10, 30, laptopName), 36, false,
                   nullptr},
        FolderCase{"ACentreImageFromInsideTheNumbering",
                   without(numberedNames("seg", 0, 36, ".png", 4), {"seg0017.png"}),
                   36,
                   false,
                   nullptr,
                   {"seg0017.png", "edge.png"}},
        FolderCase{"ACentreImageFromInsideAShortNumbering",
                   without(numberedNames("seg", 0, 35, ".png", 4), {"seg0017.png", "seg0020.png"}),
                   36,
                   false,
                   "Segments asks for 36 photographs, one for each step of the turntable, but the "
                   "folder of segment images holds 34 photographs. Missing: seg0020.png.\nEvery "
                   "photograph stands for its own angle, so none can be left out: put the missing "
                   "photographs in the folder, or set Segments to the number of photographs taken.",
                   {"seg0017.png"}}),
    [](const auto &info) { return std::string(info.param.name); });

// The end of a run tells photographs of another series past the count once; the series taken,
// whatever its length, is not told.
TEST(OtherSeriesPast, AreCountedAndTheFirstNamed) {
    // The taken series is 1 to 36 here, so step_num37 continues it.
    const Names taken = numberedNames("step_num", 1, 36, ".jpg");
    // step_num37.jpg belongs to the taken series and notes.txt is no picture, so only the five
    // step_num_table names count.
    const ToldNames others =
        otherSeriesPast(taken, concat({"step_num37.jpg", "notes.txt"},
                                      numberedNames("step_num_table", 1, 5, ".jpg")));
    // Three names are kept for the message, and count holds all five.
    EXPECT_EQ(others.first,
              (Names{"step_num_table1.jpg", "step_num_table2.jpg", "step_num_table3.jpg"}));
    EXPECT_EQ(others.count, 5u);
    SkippedImages skipped;
    skipped.otherSeries = others;
    EXPECT_EQ(skippedImagesText(skipped),
              "5 photographs past the segment count were not taken: they are of another series "
              "than the photographs of the model, the first step_num_table1.jpg.");
    // A lathe scan's one photograph is its series.
    EXPECT_EQ(otherSeriesPast({"profile_01.jpg"}, {"profile_02.jpg", "bg_1.png"}).first,
              Names{"bg_1.png"});
}

// A run that stops on a photograph of a folder of two series says which one it took.
TEST(TakenSeriesText, NamesTheSeriesTakenAndTheOther) {
    // Two 36-photograph series with three-digit padding, plus two files that are not pictures and
    // are not counted as a series.
    const Names folder = concat(
        concat(numberedNames("bg_", 1, 36, ".png", 3), numberedNames("seg_", 1, 36, ".png", 3)),
        {"notes.txt", "desktop.ini"});
    // The run stopped at a bg_ photograph, so the other series, seg_, is named with its count.
    EXPECT_EQ(takenSeriesText("bg_001.png", folder),
              "\nThe folder holds more than one series of photographs: the run took those named "
              "like bg_001.png, not those named like seg_001.png (36 photographs). Move the "
              "photographs that are no part of the scan out of the folder.");
    // A folder of one series gives an empty text, so nothing is appended to the stop message.
    EXPECT_EQ(takenSeriesText("seg_003.png", numberedNames("seg_", 1, 36, ".png", 3)), "");
}

} // namespace
