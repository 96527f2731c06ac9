#include "areaselect/settingrules.h"

#include "platform/doubletoint.h"

#include <algorithm>

PairValues pairValues(SettingPair pair, double number) {
    const int whole = toInteger(number);
    switch (pair) {
    case SettingPair::GapJoin:
        if (number >= 1000)
            return {999, whole};
        if (number <= 0)
            return {1, whole};
        return {whole, whole};
    case SettingPair::Smoothing: {
        const int stored = std::clamp(whole, 0, 10);
        if (number >= 11)
            return {10, stored};
        if (number <= -1)
            return {0, stored};
        return {whole, stored};
    }
    case SettingPair::ColourRange:
        break;
    }
    return {whole, whole};
}
