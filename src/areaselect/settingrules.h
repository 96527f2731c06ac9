#pragma once

// The three recognition settings that an edit field and a slider tune together.
enum class SettingPair { ColourRange, GapJoin, Smoothing };

// The largest colour range a field accepts; more is refused with a message.
constexpr int MaximumColourRange = 255;

// The values each pair's slider can show, its ends included.
struct SettingLimits {
    int minimum;
    int maximum;
};
constexpr SettingLimits colourRangeLimits{0, MaximumColourRange};
constexpr SettingLimits gapJoinLimits{1, 999};
constexpr SettingLimits smoothingLimits{0, 10};

struct PairValues {
    int slider; // where the slider goes (it stops at its own ends besides)
    int stored; // what the main window keeps for the kind
};

// The values that the number typed into a pair's field gives.
PairValues pairValues(SettingPair pair, double number);
