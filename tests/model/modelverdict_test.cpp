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
    const std::string mirrored = modelVerdictText(ModelVerdict::LineRightOfAxis);
    EXPECT_NE(mirrored.find("right of the axis"), std::string::npos);
    EXPECT_NE(mirrored.find("Mirror the segment photographs"), std::string::npos);
    const std::string empty = modelVerdictText(ModelVerdict::NoSurface);
    EXPECT_NE(empty.find("No surface was found, so no model was saved"), std::string::npos);
}

} // namespace
