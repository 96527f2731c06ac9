#include "tracing/thumbnail.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

std::vector<int> nearestSamples(int from, int to) {
    std::vector<int> samples(static_cast<std::size_t>(std::max(to, 0)));
    if (from <= 0 || to <= 0)
        return samples;
    // The scale goes through the target's extent as a real number, as the painter maps it.
    const double factor = static_cast<double>(to) / from;
    const double scale = (from * factor) / from;
    // In 64 bits: a picture tens of thousands of pixels wide would overflow 32.
    const auto step = static_cast<std::uint64_t>(65536.0 / scale);
    const auto first = static_cast<std::uint64_t>(std::ceil(0.5 * static_cast<double>(step))) - 1;
    for (int i = 0; i < to; ++i) {
        const std::uint64_t position = first + static_cast<std::uint64_t>(i) * step;
        samples[static_cast<std::size_t>(i)] = std::min(static_cast<int>(position >> 16), from - 1);
    }
    return samples;
}

namespace {

// Red and blue, then green, in lanes wide enough for the sum of four pixels.
constexpr std::uint32_t lanes = 0x00ff00ffu;

std::uint32_t meanOfFour(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const std::uint32_t redBlue = (a & lanes) + (b & lanes) + (c & lanes) + (d & lanes);
    const std::uint32_t green =
        ((a >> 8) & 0xffu) + ((b >> 8) & 0xffu) + ((c >> 8) & 0xffu) + ((d >> 8) & 0xffu);
    return 0xff000000u | ((redBlue >> 2) & lanes) | ((green >> 2) << 8);
}

} // namespace

void shrinkToThumbnail(const ImageView &picture, const MutableImageView &thumbnail) {
    const std::vector<int> columns = nearestSamples(picture.width, 2 * thumbnail.width);
    const std::vector<int> rows = nearestSamples(picture.height, 2 * thumbnail.height);
    for (int y = 0; y < thumbnail.height; ++y) {
        const std::uint32_t *upper = picture.row(rows[static_cast<std::size_t>(2 * y)]);
        const std::uint32_t *lower = picture.row(rows[static_cast<std::size_t>(2 * y + 1)]);
        std::uint32_t *out = thumbnail.row(y);
        for (int x = 0; x < thumbnail.width; ++x) {
            const int left = columns[static_cast<std::size_t>(2 * x)];
            const int right = columns[static_cast<std::size_t>(2 * x + 1)];
            out[x] = meanOfFour(upper[left], upper[right], lower[left], lower[right]);
        }
    }
}
