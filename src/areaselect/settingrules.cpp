#include "areaselect/settingrules.h"

#include "platform/doubletoint.h"

#include <algorithm>

PairValues pairValues(SettingPair pair, double number) {
    const int whole = toInteger(number);
    switch (pair) {
    case SettingPair::GapJoin:
        if (number >= gapJoinLimits.maximum + 1)
            return {gapJoinLimits.maximum, whole};
        if (number <= gapJoinLimits.minimum - 1)
            return {gapJoinLimits.minimum, whole};
        return {whole, whole};
    case SettingPair::Smoothing: {
        const int stored = std::clamp(whole, smoothingLimits.minimum, smoothingLimits.maximum);
        if (number >= smoothingLimits.maximum + 1)
            return {smoothingLimits.maximum, stored};
        if (number <= smoothingLimits.minimum - 1)
            return {smoothingLimits.minimum, stored};
        return {whole, stored};
    }
    case SettingPair::ColourRange:
        break;
    }
    return {whole, whole};
}
