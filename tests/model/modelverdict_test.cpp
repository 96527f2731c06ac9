/*
 * Checks judgeModel, which turns a run's count of traced points, how many of them lie right of the
 * axis and whether any face was made into a verdict, and modelVerdictText, which gives the message
 * for each verdict. Only the second test needs the first's verdicts to exist; neither shares
 * state.
 */
#include "model/modelverdict.h"

#include <gtest/gtest.h>

namespace {

struct VerdictCase {
    const char *name;
    long long traced, rightOfAxis;
    bool hasFaces;
    ModelVerdict verdict;
};

TEST(JudgeModel, ALineMostlyRightOfTheAxisOrNoSurfaceIsNotSaved) {
    // The table pins the bound: 500 of 1000 right of the axis still saves, 501 refuses, so only
    // more than half refuses. The all-right case has no faces yet reads LineRightOfAxis, so that
    // test comes before the face check; with nothing traced, 0 of 0 exceeds no half and the
    // missing faces give NoSurface.
    const VerdictCase cases[] = {
        {"a sound model", 1000, 0, true, ModelVerdict::Save},
        {"a few stray points right of the axis", 1000, 30, true, ModelVerdict::Save},
        {"exactly half right of the axis", 1000, 500, true, ModelVerdict::Save},
        {"most right of the axis, some faces from the rest", 1000, 501, true,
         ModelVerdict::LineRightOfAxis},
        {"all right of the axis", 1000, 1000, false, ModelVerdict::LineRightOfAxis},
        {"lines, but no faces", 1000, 0, false, ModelVerdict::NoSurface},
        {"nothing traced", 0, 0, false, ModelVerdict::NoSurface},
    };
    for (const VerdictCase &c : cases)
        EXPECT_EQ(judgeModel(c.traced, c.rightOfAxis, c.hasFaces), c.verdict) << c.name;
}

TEST(JudgeModel, EveryRefusalSaysWhyAndWhatToDo) {
    EXPECT_EQ(modelVerdictText(ModelVerdict::Save), "");
    // The pictures cannot tell segment photographs mirrored by mistake from a laser-right set-up
    // whose edge photograph alone was mirrored: each case is told with what undoes it.
    EXPECT_EQ(modelVerdictText(ModelVerdict::LineRightOfAxis),
              "The laser line on the object lies right of the axis in most of the segment images, "
              "where it makes no surface, so no model was saved (an earlier model file stays as "
              "it was). The centre and edge images show the line left of the axis, so the "
              "photographs are not all the same way round. If the segment photographs were "
              "mirrored and the centre and edge photographs were not, mirror the segment "
              "photographs back left to right. If the camera saw the laser right of the axis and "
              "only the edge photograph was mirrored, mirror the centre and segment photographs "
              "left to right too, so that every photograph is mirrored. Then choose them all "
              "again (steps 1 to 4) and start again.");
    // Only the opening clause of the NoSurface message is fixed here; the rest of its wording may
    // change without failing the test.
    const std::string empty = modelVerdictText(ModelVerdict::NoSurface);
    EXPECT_NE(empty.find("No surface was found, so no model was saved"), std::string::npos);
}

} // namespace
