/*
 * Converts a double to int, rounding halves away from zero, saturating at the int range and
 * mapping NaN to 0.
 */
#include "platform/doubletoint.h"

#include <cmath>
#include <limits>

int toInteger(double value) {
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value); // half away from zero
    // Checked before the cast, which is undefined beyond int's range: 3e9 gives INT_MAX.
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}
