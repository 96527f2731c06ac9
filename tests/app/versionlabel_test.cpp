/*
 * Table-driven test of versionLabelText: each case gives the major, minor and bug-fix numbers and
 * the exact label expected.
 */
#include "app/versionlabel.h"

#include <gtest/gtest.h>

namespace {

struct VersionCase {
    int major, minor, bugFix;
    const char *shown;
};

class VersionLabel : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionLabel, ShowsTheBugFixNumberOnlyWhenThereIsOne) {
    const VersionCase &c = GetParam();
    EXPECT_EQ(versionLabelText(c.major, c.minor, c.bugFix), c.shown);
}

// A zero bug-fix number is dropped, so 1.6.0 shows "1.6". The 1.10.11 case checks that two-digit
// parts are kept whole.
INSTANTIATE_TEST_SUITE_P(Table, VersionLabel,
                         ::testing::Values(VersionCase{1, 6, 0, "1.6"},
                                           VersionCase{1, 6, 2, "1.6.2"},
                                           VersionCase{2, 0, 0, "2.0"},
                                           VersionCase{1, 10, 11, "1.10.11"}));

} // namespace
