/*
 * Checks that saveProblemOf sorts errno values into SaveProblem kinds and that saveProblemText
 * gives each kind a sentence a user can read. The parameterized suite pairs each error number with
 * its expected kind and a fragment the text must contain, and it also requires that the text not
 * contain the word "Unknown". A plain test covers numbers that fall to Other, whose text is empty,
 * and the NotAFile text.
 */
#include "platform/saveproblem.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

struct ErrorCase {
    int errorNumber;
    SaveProblem problem;
    const char *words; // a part of the text the user reads
};

class SaveErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SaveErrors, AreToldInWordsAUserUnderstands) {
    const ErrorCase &c = GetParam();
    EXPECT_EQ(saveProblemOf(c.errorNumber), c.problem);
    const std::string text = saveProblemText(c.problem);
    EXPECT_NE(text.find(c.words), std::string::npos) << text;
    EXPECT_EQ(text.find("Unknown"), std::string::npos) << text;
}

// Two kinds are each reached by two numbers: ENOSPC and EDQUOT both give DiskFull, and ENOENT and
// ENOTDIR both give MissingFolder. The tests are named by their index because the parameters hold
// no usable name.
INSTANTIATE_TEST_SUITE_P(
    ErrorNumbers, SaveErrors,
    ::testing::Values(ErrorCase{ENOSPC, SaveProblem::DiskFull, "disk is full"},
                      ErrorCase{EDQUOT, SaveProblem::DiskFull, "disk is full"},
                      ErrorCase{ENOENT, SaveProblem::MissingFolder, "folder"},
                      ErrorCase{ENOTDIR, SaveProblem::MissingFolder, "does not exist"},
                      ErrorCase{EACCES, SaveProblem::NoPermission, "permission"},
                      ErrorCase{EPERM, SaveProblem::NoPermission, "permission"},
                      ErrorCase{EROFS, SaveProblem::ReadOnlyDisk, "only be read"},
                      ErrorCase{EISDIR, SaveProblem::IsAFolder, "folder, not a file"}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(SaveErrors, OtherErrorsAreLeftToTheSystemsOwnWords) {
    for (int errorNumber : {0, EIO, EMFILE, ENAMETOOLONG}) {
        EXPECT_EQ(saveProblemOf(errorNumber), SaveProblem::Other) << errorNumber;
    }
    EXPECT_EQ(saveProblemText(SaveProblem::Other), "");
    EXPECT_NE(saveProblemText(SaveProblem::NotAFile).find("left as it is"), std::string::npos);
}

} // namespace
