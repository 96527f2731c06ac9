#include "tracing/selectionrect.h"

#include "platform/doubletoint.h"

#include <algorithm>
#include <cmath>

IndexRange insideIndices(float start, float finish, int size) {
    const double low = static_cast<double>(start) * size;
    const double high = static_cast<double>(finish) * size;
    if (size <= 0 || std::isnan(low) || std::isnan(high))
        return {};
    // Strict on both sides: the first index above low and the last below high.
    const double first = std::max(std::floor(low) + 1.0, 0.0);
    const double last = std::min(std::ceil(high) - 1.0, static_cast<double>(size - 1));
    if (first > last)
        return {};
    return {toInteger(first), toInteger(last)};
}
