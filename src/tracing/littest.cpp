#include "tracing/littest.h"

#include <algorithm>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
constexpr int blockSize = 16;

#if defined(__SSE2__)
using Thresholds = __m128i;

Thresholds thresholdBytes(std::uint32_t pattern) {
    return _mm_set1_epi32(static_cast<int>(pattern));
}

// The lane-wise maximum of the block and the thresholds differs from the thresholds exactly
// when some byte of some pixel lies above its channel's threshold.
bool anyLitInBlock(const std::uint32_t *pixels, Thresholds limit) {
    const auto load = [pixels](int at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels + at));
    };
    const __m128i highest = _mm_max_epu8(
        _mm_max_epu8(_mm_max_epu8(load(0), load(4)), _mm_max_epu8(load(8), load(12))), limit);
    return _mm_movemask_epi8(_mm_cmpeq_epi8(highest, limit)) != 0xffff;
}
#else
using Thresholds = std::uint32_t;

Thresholds thresholdBytes(std::uint32_t pattern) { return pattern; }

bool anyLitInBlock(const std::uint32_t *pixels, Thresholds limit) {
    for (int i = 0; i < blockSize; ++i)
        for (const int shift : {0, 8, 16, 24})
            if (((pixels[i] >> shift) & 0xffu) > ((limit >> shift) & 0xffu))
                return true;
    return false;
}
#endif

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
    const Thresholds limit = thresholdBytes(pattern_);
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
    const Thresholds limit = thresholdBytes(pattern_);
    int k = last;
    while (k - first + 1 >= blockSize && !anyLitInBlock(row + k - blockSize + 1, limit))
        k -= blockSize;
    for (; k >= first; --k)
        if ((*this)(row[k]))
            return k;
    return -1;
}
