/*
 * Checks how a number typed for one of three recognition settings (colour range, gap join,
 * smoothing) becomes a slider position and a stored integer through pairValues, and that each
 * stored integer survives a round trip through preferencesText and readPreferences. PairRule cases
 * fix the rounding and limits for each kind. StoredValue cases write one value into every
 * recognitionRows row of that kind through the row's member pointer, then expect the same
 * Preferences back, marked as read from the file. A last test writes values outside each kind's
 * stored range and expects a default Preferences with the item marked as not read from the file.
 */
#include "areaselect/settingrules.h"

#include "app/prefsformat.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// One typed number with the slider position and the stored value it must give.
struct RuleCase {
    SettingPair pair;
    double number;
    int slider;
    int stored;
};

class PairRule : public ::testing::TestWithParam<RuleCase> {};

// One pairValues call gives both results, and they are checked apart because they can differ, as
// the GapJoin and Smoothing cases show.
TEST_P(PairRule, NumberGivesSliderAndStoredValue) {
    const RuleCase c = GetParam();
    const PairValues values = pairValues(c.pair, c.number);
    EXPECT_EQ(values.slider, c.slider);
    EXPECT_EQ(values.stored, c.stored);
}

// For colour range, slider and stored value follow the number alike after rounding: 12.5 gives 13,
// and a negative number is kept.
INSTANTIATE_TEST_SUITE_P(ColourRange, PairRule,
                         ::testing::Values(RuleCase{SettingPair::ColourRange, 100, 100, 100},
                                           RuleCase{SettingPair::ColourRange, 255, 255, 255},
                                           RuleCase{SettingPair::ColourRange, 0, 0, 0},
                                           // A negative range is stored as typed.
                                           RuleCase{SettingPair::ColourRange, -20, -20, -20},
                                           RuleCase{SettingPair::ColourRange, 12.5, 13, 13}));

// The stored value is the rounded number held within int range, so 1e12 stores INT_MAX and -1e12
// stores INT_MIN, while 5000 and 1000 are kept in full.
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

// The stored value is the rounded number limited to 0 to 10. The slider can differ: 10.6 gives
// slider 11 but stored 10, and -0.7 gives slider -1 but stored 0.
INSTANTIATE_TEST_SUITE_P(
    Smoothing, PairRule,
    ::testing::Values(
        RuleCase{SettingPair::Smoothing, 3, 3, 3},
        // The setting is limited to 0 to 10 whatever the field shows.
        RuleCase{SettingPair::Smoothing, 25, 10, 10}, RuleCase{SettingPair::Smoothing, 11, 10, 10},
        RuleCase{SettingPair::Smoothing, 10.6, 11, 10}, RuleCase{SettingPair::Smoothing, -4, 0, 0},
        RuleCase{SettingPair::Smoothing, -0.7, -1, 0}, RuleCase{SettingPair::Smoothing, 0, 0, 0},
        RuleCase{SettingPair::Smoothing, 1e12, 10, 10}));

// Every value a typed number can leave in the main window is written to the preferences file and
// read back as it was, for every kind: the next start restores it instead of the default.
struct StoredCase {
    SettingPair pair;
    // The number as typed, before pairValues rounds and limits it.
    double typed;
    // What pairValues must store, and what is then written to the file and expected back.
    int stored;
};

class StoredValue : public ::testing::TestWithParam<StoredCase> {};

// The first check makes sure the round trip uses a value a field can really leave, not just any
// integer.
TEST_P(StoredValue, ComesBackFromThePreferencesFile) {
    const StoredCase c = GetParam();
    ASSERT_EQ(pairValues(c.pair, c.typed).stored, c.stored);
    // Every row of recognitionRows with this pair is tried. Each row names its own Preferences
    // member and its own item.
    for (const RecognitionRow &row : recognitionRows) {
        if (row.pair != c.pair)
            continue;
        // Labels any failure below with the row's line, because one case runs over several rows.
        SCOPED_TRACE(row.line);
        Preferences written;
        // The pointer to member sets only this row's field, so all other fields keep their
        // defaults and the whole struct can be compared.
        written.*row.member = c.stored;
        const PrefsReading read = readPreferences(preferencesText(written));
        // isFromFile shows the value was read and not put back as a default. This matters for
        // cases such as 0, where the two could look the same.
        EXPECT_TRUE(read.isFromFile(row.item));
        EXPECT_EQ(read.values, written);
    }
}

// -0.4 rounds to 0 and -1e12 is held at INT_MIN; negative ranges are stored as they are.
INSTANTIATE_TEST_SUITE_P(
    ColourRange, StoredValue,
    ::testing::Values(StoredCase{SettingPair::ColourRange, -20, -20},
                      StoredCase{SettingPair::ColourRange, -1, -1},
                      StoredCase{SettingPair::ColourRange, 0, 0},
                      StoredCase{SettingPair::ColourRange, 255, 255},
                      StoredCase{SettingPair::ColourRange, -0.4, 0},
                      StoredCase{SettingPair::ColourRange, -1e12, INT_MIN},
                      // More is refused with a message and the field reset to the maximum.
                      StoredCase{SettingPair::ColourRange, 300, 255}));

INSTANTIATE_TEST_SUITE_P(GapJoin, StoredValue,
                         ::testing::Values(StoredCase{SettingPair::GapJoin, 0, 0},
                                           StoredCase{SettingPair::GapJoin, 1, 1},
                                           StoredCase{SettingPair::GapJoin, 999, 999},
                                           StoredCase{SettingPair::GapJoin, 1000, 1000},
                                           StoredCase{SettingPair::GapJoin, 5000, 5000},
                                           StoredCase{SettingPair::GapJoin, -3, -3},
                                           StoredCase{SettingPair::GapJoin, 2147483647.0, INT_MAX},
                                           StoredCase{SettingPair::GapJoin, 1e12, INT_MAX},
                                           StoredCase{SettingPair::GapJoin, -1e12, INT_MIN}));

INSTANTIATE_TEST_SUITE_P(Smoothing, StoredValue,
                         ::testing::Values(StoredCase{SettingPair::Smoothing, 0, 0},
                                           StoredCase{SettingPair::Smoothing, 10, 10},
                                           StoredCase{SettingPair::Smoothing, 25, 10},
                                           StoredCase{SettingPair::Smoothing, -4, 0},
                                           StoredCase{SettingPair::Smoothing, 1e12, 10}));

// What no field can leave is damage, not a setting: the file's value gives the default.
TEST(StoredValue, ValuesNoFieldCanStoreGiveTheDefault) {
    // Out-of-range values for each kind: above 255 for colour range, and outside 0 to 10 for
    // smoothing. Gap join has none, because any int can be stored.
    for (const RecognitionRow &row : recognitionRows) {
        const std::vector<int> foreign =
            row.pair == SettingPair::ColourRange ? std::vector<int>{256, INT_MAX}
            : row.pair == SettingPair::Smoothing ? std::vector<int>{-1, 11, INT_MIN, INT_MAX}
                                                 : std::vector<int>{};
        for (int value : foreign) {
            SCOPED_TRACE(std::to_string(row.line) + ": " + std::to_string(value));
            Preferences written;
            written.*row.member = value;
            const PrefsReading read = readPreferences(preferencesText(written));
            // Both the item and the whole struct fall back to the default, so one rejected value
            // leaves no trace in the other fields.
            EXPECT_FALSE(read.isFromFile(row.item));
            EXPECT_EQ(read.values, Preferences{});
        }
    }
}

} // namespace
