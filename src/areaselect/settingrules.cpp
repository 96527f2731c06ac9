#include "areaselect/settingrules.h"

#include "platform/doubletoint.h"

#include <algorithm>

PairValues pairValues(SettingPair pair, double number) {
    const int whole = toInteger(number);
    const SettingLimits kept = storedLimits(pair);
    const int stored = std::clamp(whole, kept.minimum, kept.maximum);
    // The colour range's slider is given the number as it is and stops at its own ends.
    if (pair == SettingPair::ColourRange)
        return {whole, stored};
    const SettingLimits slider = sliderLimits(pair);
    if (number >= slider.maximum + 1)
        return {slider.maximum, stored};
    if (number <= slider.minimum - 1)
        return {slider.minimum, stored};
    return {whole, stored};
}
