#include "tracing/littest.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Ranges can be any Integer a user typed; 64 bits and a clamp keep the threshold's meaning.
int threshold(int channel, int colourRange, bool on) {
    if (!on)
        return 255;
    const std::int64_t t = static_cast<std::int64_t>(channel) - colourRange;
    return static_cast<int>(std::clamp<std::int64_t>(t, -1, 255));
}

// Rows are tested 16 pixels at a time, byte by byte against the thresholds laid out as pixels,
// without branching; only a block with a hit is searched pixel by pixel. This keeps a scan
// about as fast as reading the row.
using Bytes = unsigned char __attribute__((vector_size(16)));
using Words = std::uint64_t __attribute__((vector_size(16)));
constexpr int blockSize = 16;

Bytes thresholdBytes(std::uint32_t pattern) {
    const std::uint32_t four[4] = {pattern, pattern, pattern, pattern};
    Bytes bytes;
    std::memcpy(&bytes, four, sizeof bytes);
    return bytes;
}

Bytes byteMax(Bytes a, Bytes b) { return a > b ? a : b; }

// The lane-wise maximum of the block and the thresholds differs from the thresholds exactly
// when some byte of some pixel lies above its channel's threshold.
bool anyLitInBlock(const std::uint32_t *pixels, Bytes limit) {
    Bytes a, b, c, d;
    std::memcpy(&a, pixels, sizeof a);
    std::memcpy(&b, pixels + 4, sizeof b);
    std::memcpy(&c, pixels + 8, sizeof c);
    std::memcpy(&d, pixels + 12, sizeof d);
    const Bytes highest = byteMax(byteMax(byteMax(a, b), byteMax(c, d)), limit);
    const Words differs = reinterpret_cast<Words>(highest != limit);
    return (differs[0] | differs[1]) != 0;
}

} // namespace

LitTest::LitTest(Color laserColour, int colourRange, bool red, bool green, bool blue)
    : red_(threshold(redOf(laserColour), colourRange, red)),
      green_(threshold(greenOf(laserColour), colourRange, green)),
      blue_(threshold(blueOf(laserColour), colourRange, blue)),
      everyPixel_(red_ < 0 || green_ < 0 || blue_ < 0),
      pattern_(everyPixel_ ? 0u : 0xff000000u | rgb(red_, green_, blue_)) {}

int LitTest::firstLit(const std::uint32_t *row, int first, int last) const {
    if (everyPixel_)
        return first <= last ? first : -1;
    const Bytes limit = thresholdBytes(pattern_);
    int k = first;
    while (last - k + 1 >= blockSize && !anyLitInBlock(row + k, limit))
        k += blockSize;
    for (; k <= last; ++k)
        if ((*this)(row[k]))
            return k;
    return -1;
}

int LitTest::lastLit(const std::uint32_t *row, int first, int last) const {
    if (everyPixel_)
        return first <= last ? last : -1;
    const Bytes limit = thresholdBytes(pattern_);
    int k = last;
    while (k - first + 1 >= blockSize && !anyLitInBlock(row + k - blockSize + 1, limit))
        k -= blockSize;
    for (; k >= first; --k)
        if ((*this)(row[k]))
            return k;
    return -1;
}
