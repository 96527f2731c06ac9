#pragma once

// The limits of the settings that the preferences file keeps and the windows hold to: the
// preferences file reads back only values the windows could have given.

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

// The most segments one run may build.
constexpr double maximumRunSegments = 3600;
