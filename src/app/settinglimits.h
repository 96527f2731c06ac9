#pragma once

#include <climits>

// The limits of the settings that the windows hold and the preferences file keeps: the file
// takes back every value a window can store, and only those.

// The three recognition settings that an edit field and a slider tune together.
enum class SettingPair { ColourRange, GapJoin, Smoothing };

// The largest colour range a field accepts; more is refused with a message.
constexpr int MaximumColourRange = 255;

struct SettingLimits {
    int minimum;
    int maximum;
};

// The values each pair's slider can show, its ends included.
constexpr SettingLimits colourRangeSliderLimits{0, MaximumColourRange};
constexpr SettingLimits gapJoinSliderLimits{1, 999};
constexpr SettingLimits smoothingSliderLimits{0, 10};

constexpr SettingLimits sliderLimits(SettingPair pair) {
    switch (pair) {
    case SettingPair::ColourRange:
        return colourRangeSliderLimits;
    case SettingPair::GapJoin:
        return gapJoinSliderLimits;
    case SettingPair::Smoothing:
        break;
    }
    return smoothingSliderLimits;
}

// The values the main window can hold for each pair, whatever was typed: the field stores the
// typed number, past its slider's ends too, except a colour range above the maximum (refused)
// and a smoothing outside its slider (limited to it).
constexpr SettingLimits storedLimits(SettingPair pair) {
    switch (pair) {
    case SettingPair::ColourRange:
        return {INT_MIN, MaximumColourRange};
    case SettingPair::GapJoin:
        return {INT_MIN, INT_MAX};
    case SettingPair::Smoothing:
        break;
    }
    return smoothingSliderLimits;
}

constexpr bool isStorable(SettingPair pair, int value) {
    const SettingLimits limits = storedLimits(pair);
    return value >= limits.minimum && value <= limits.maximum;
}

// The most segments one run may build.
constexpr double maximumRunSegments = 3600;
