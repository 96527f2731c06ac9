#include "model/missingphotographs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

struct SeriesCase {
    const char *name;
    Names names;
    int unaccounted;
    Names missing;
};

class MissingNumberedNames : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(MissingNumberedNames, AreTheGapsOfTheSeries) {
    EXPECT_EQ(missingNumberedNames(GetParam().names, GetParam().unaccounted), GetParam().missing);
}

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
        // One number twice (seg_7, seg_007) is no gap.
        SeriesCase{
            "SameNumberTwice", {"seg_007.png", "seg_7.png", "seg_9.png"}, 1, {"seg_008.png"}}),
    [](const auto &info) { return std::string(info.param.name); });

const std::string advice = "\nEvery photograph stands for its own angle, so none can be left out: "
                           "put the missing photographs in the folder, or set Segments to the "
                           "number of photographs taken.";

TEST(MissingPhotographsText, GivesBothNumbersAndNamesTheMissingOnes) {
    EXPECT_EQ(missingPhotographsText(35, 36, false, {"step_num17.jpg"}),
              "Segments asks for 36 photographs, one for each step of the turntable, but the "
              "folder of segment images holds 35 photographs. Missing: step_num17.jpg." +
                  advice);
    EXPECT_EQ(missingPhotographsText(1, 4, false, {"a2", "a3", "a4"}),
              "Segments asks for 4 photographs, one for each step of the turntable, but the "
              "folder of segment images holds 1 photograph. Missing from the numbered names: a2, "
              "a3, a4." +
                  advice);
    EXPECT_EQ(missingPhotographsText(1, 6, false, {"a2", "a3", "a4", "a5", "a6"}),
              "Segments asks for 6 photographs, one for each step of the turntable, but the "
              "folder of segment images holds 1 photograph. Missing from the numbered names: a2, "
              "a3, a4 and 2 more." +
                  advice);
    EXPECT_EQ(missingPhotographsText(0, 1, false, {}),
              "Segments asks for 1 photograph, one for each step of the turntable, but the folder "
              "of segment images holds no photograph." +
                  advice);
    EXPECT_EQ(missingPhotographsText(0, 1, true, {}),
              "A lathe scan takes 1 photograph, but the folder of segment images holds no "
              "photograph. Put the photograph of the object's profile in the folder.");
}

} // namespace
