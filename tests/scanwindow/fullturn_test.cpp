#include "scanwindow/fullturn.h"

#include <gtest/gtest.h>

namespace {

struct CorrectionCase {
    double otherValue;
    const char *correction;
};

class FullTurnCorrection : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(FullTurnCorrection, IsAFullTurnOverTheOtherValueWithOneOrTwoDecimals) {
    EXPECT_EQ(fullTurnCorrection(GetParam().otherValue), GetParam().correction);
}

INSTANTIATE_TEST_SUITE_P(Cases, FullTurnCorrection,
                         ::testing::Values(CorrectionCase{24, "15.0"}, CorrectionCase{7, "51.43"},
                                           CorrectionCase{1, "360.0"}, CorrectionCase{16, "22.5"},
                                           CorrectionCase{51.43, "7.0"}, CorrectionCase{720, "0.5"},
                                           // A count of 0 gives no degrees to show.
                                           CorrectionCase{0, "0.0"}));

struct RuleCase {
    double value, otherValue;
    bool breaks;
};

class FullTurnRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FullTurnRule, RejectsOnlyWhatExceedsAFullTurnBeyondItsOwnCorrection) {
    const RuleCase &c = GetParam();
    EXPECT_EQ(breaksFullTurn(c.value, c.otherValue), c.breaks) << c.value << " x " << c.otherValue;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullTurnRule,
    ::testing::Values(RuleCase{24, 15, false},   // exactly a full turn
                      RuleCase{25, 15, true},    // one segment more
                      RuleCase{15, 24, false},   // the degrees field against the count
                      RuleCase{15.01, 24, true}, // a hundredth more
                      // 7 x 51.43 is 360.01: each value is its own correction, kept.
                      RuleCase{7, 51.43, false}, RuleCase{51.43, 7, false},
                      RuleCase{8, 51.43, true}, RuleCase{51.44, 7, true},
                      RuleCase{10, 10, false}, // an incomplete scan: less than a turn
                      RuleCase{-400, 2, false}, RuleCase{400, 0, false}));

} // namespace
