#include "areaselect/settingrules.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct RuleCase {
    SettingPair pair;
    double number;
    int slider;
    int stored;
};

class PairRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PairRule, NumberGivesSliderAndStoredValue) {
    const RuleCase c = GetParam();
    const PairValues values = pairValues(c.pair, c.number);
    EXPECT_EQ(values.slider, c.slider);
    EXPECT_EQ(values.stored, c.stored);
}

INSTANTIATE_TEST_SUITE_P(ColourRange, PairRule,
                         ::testing::Values(RuleCase{SettingPair::ColourRange, 100, 100, 100},
                                           RuleCase{SettingPair::ColourRange, 255, 255, 255},
                                           RuleCase{SettingPair::ColourRange, 0, 0, 0},
                                           // A negative range is stored as typed.
                                           RuleCase{SettingPair::ColourRange, -20, -20, -20},
                                           RuleCase{SettingPair::ColourRange, 12.5, 13, 13}));

INSTANTIATE_TEST_SUITE_P(
    GapJoin, PairRule,
    ::testing::Values(RuleCase{SettingPair::GapJoin, 40, 40, 40},
                      // The slider stops at its ends; the setting keeps the number.
                      RuleCase{SettingPair::GapJoin, 0, 1, 0},
                      RuleCase{SettingPair::GapJoin, -3, 1, -3},
                      RuleCase{SettingPair::GapJoin, 5000, 999, 5000},
                      RuleCase{SettingPair::GapJoin, 1000, 999, 1000},
                      RuleCase{SettingPair::GapJoin, 999, 999, 999},
                      RuleCase{SettingPair::GapJoin, 0.4, 0, 0},
                      RuleCase{SettingPair::GapJoin, 1e12, 999, INT_MAX},
                      RuleCase{SettingPair::GapJoin, -1e12, 1, INT_MIN}));

INSTANTIATE_TEST_SUITE_P(
    Smoothing, PairRule,
    ::testing::Values(
        RuleCase{SettingPair::Smoothing, 3, 3, 3},
        // The setting is limited to 0 to 10 whatever the field shows.
        RuleCase{SettingPair::Smoothing, 25, 10, 10}, RuleCase{SettingPair::Smoothing, 11, 10, 10},
        RuleCase{SettingPair::Smoothing, 10.6, 11, 10}, RuleCase{SettingPair::Smoothing, -4, 0, 0},
        RuleCase{SettingPair::Smoothing, -0.7, -1, 0}, RuleCase{SettingPair::Smoothing, 0, 0, 0},
        RuleCase{SettingPair::Smoothing, 1e12, 10, 10}));

} // namespace
