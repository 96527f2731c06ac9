#include "areaselect/previewstretch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The image indices [first, last) that dest index i covers when `size` image pixels are
// spread over `count` dest pixels; at least one, so an enlargement repeats pixels.
struct Span {
    int first;
    int last;
};

std::vector<Span> spans(int size, int count) {
    std::vector<Span> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto first = static_cast<int>(static_cast<std::int64_t>(i) * size / count);
        const auto last = static_cast<int>(static_cast<std::int64_t>(i + 1) * size / count);
        out[static_cast<std::size_t>(i)] = {first, last > first ? last : first + 1};
    }
    return out;
}

} // namespace

// Each dest pixel covers at most (image size / dest size + 1) pixels on each axis, so the sums
// of 8-bit channels fit 32 bits for any picture the loader accepts.
void stretchPicture(const ImageView &image, MutableImageView dest) {
    if (image.isNull() || dest.bits == nullptr || dest.width <= 0 || dest.height <= 0)
        return;
    const std::vector<Span> columns = spans(image.width, dest.width);
    const std::vector<Span> rows = spans(image.height, dest.height);
    std::vector<std::uint32_t> red(static_cast<std::size_t>(dest.width));
    std::vector<std::uint32_t> green(red.size()), blue(red.size());
    for (int y = 0; y < dest.height; ++y) {
        const Span rowSpan = rows[static_cast<std::size_t>(y)];
        std::fill(red.begin(), red.end(), 0);
        std::fill(green.begin(), green.end(), 0);
        std::fill(blue.begin(), blue.end(), 0);
        for (int sy = rowSpan.first; sy < rowSpan.last; ++sy) {
            const std::uint32_t *source = image.row(sy);
            for (std::size_t x = 0; x < columns.size(); ++x) {
                std::uint32_t r = 0, g = 0, b = 0;
                for (int sx = columns[x].first; sx < columns[x].last; ++sx) {
                    const std::uint32_t pixel = source[sx];
                    r += (pixel >> 16) & 0xff;
                    g += (pixel >> 8) & 0xff;
                    b += pixel & 0xff;
                }
                red[x] += r;
                green[x] += g;
                blue[x] += b;
            }
        }
        std::uint32_t *out = dest.row(y);
        const auto rowCount = static_cast<std::uint32_t>(rowSpan.last - rowSpan.first);
        for (std::size_t x = 0; x < columns.size(); ++x) {
            const std::uint32_t n =
                rowCount * static_cast<std::uint32_t>(columns[x].last - columns[x].first);
            const auto mean = [n](std::uint32_t sum) {
                return static_cast<int>((sum + n / 2) / n);
            };
            out[x] = 0xff000000u | rgb(mean(red[x]), mean(green[x]), mean(blue[x]));
        }
    }
}
