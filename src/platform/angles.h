#pragma once

#include <cfloat>
#include <cmath>
#include <numbers>

// Degrees to radians as the model's angles go: through single precision first (a value beyond
// its range is taken as it is), then times pi over 180 in double precision.
inline double radiansOfSingle(double degrees) {
    const double single = std::fabs(degrees) <= FLT_MAX ? static_cast<float>(degrees) : degrees;
    return single * std::numbers::pi / 180.0;
}
