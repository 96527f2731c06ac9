/*
 * Picks a JPEG scaled-decode size by trying an eighth, then a quarter, then a half, and taking the
 * first that is large enough on both axes.
 */
#include "platform/reduceddecode.h"

#include <cstdint>
#include <initializer_list>

namespace {

// The decoder's size at m/8, rounded up as it rounds.
int eighths(int size, int m) {
    // The 64-bit product cannot overflow, and adding 7 rounds up: a width of 1001 at 1/8 gives
    // 126.
    return static_cast<int>((static_cast<std::int64_t>(size) * m + 7) / 8);
}

} // namespace

DecodeSize reducedDecodeSize(int width, int height, int minimumWidth, int minimumHeight) {
    if (width <= 0 || height <= 0)
        return {width, height};
    for (int m : {1, 2, 4}) {
        const DecodeSize reduced{eighths(width, m), eighths(height, m)};
        if (reduced.width >= minimumWidth && reduced.height >= minimumHeight)
            return reduced;
    }
    return {width, height};
}
