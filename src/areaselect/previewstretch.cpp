#include "areaselect/previewstretch.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

// The image indices [first, last) that dest index i covers when `size` image pixels are
// spread over `count` dest pixels; at least one, so an enlargement repeats pixels.
struct Span {
    int first;
    int last;
    int length() const { return last - first; }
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

// The rounded mean (sum + n/2) / n of sums of n 8-bit values, as a multiplication and a shift:
// a division for each channel of each preview pixel took as long as all the rest of the stretch.
// With m = ceil(2^s / n) and s = bits + ceil(log2 n), x * m >> s is x / n exactly for every
// x below 2^bits; bits <= 31 keeps the product within 64 bits. Larger counts divide.
class RoundedMean {
  public:
    explicit RoundedMean(std::uint32_t n) : n_(n) {
        const std::uint64_t largest = 255ull * n + n / 2;
        const int bits = std::bit_width(largest);
        if (bits > 31)
            return;
        shift_ = bits + std::bit_width(n - 1u);
        multiplier_ = ((std::uint64_t{1} << shift_) + n - 1) / n;
    }
    int operator()(std::uint32_t sum) const {
        const std::uint64_t x = sum + n_ / 2;
        return static_cast<int>(multiplier_ != 0 ? (x * multiplier_) >> shift_ : x / n_);
    }

  private:
    std::uint32_t n_;
    std::uint64_t multiplier_ = 0;
    int shift_ = 0;
};

} // namespace

// Each dest pixel covers at most (image size / dest size + 1) pixels on each axis, so the sums
// of 8-bit channels fit 32 bits for any picture the loader accepts.
void stretchPicture(const ImageView &image, MutableImageView dest) {
    if (image.isNull() || dest.bits == nullptr || dest.width <= 0 || dest.height <= 0)
        return;
    const std::vector<Span> columns = spans(image.width, dest.width);
    const std::vector<Span> rows = spans(image.height, dest.height);
    // Column spans differ in length by one at most; the means for the lengths of this row's
    // pixels are made once a row.
    int shortest = columns[0].length(), longest = shortest;
    for (const Span &span : columns) {
        shortest = std::min(shortest, span.length());
        longest = std::max(longest, span.length());
    }
    // Per image column, the channel sums over the rows that one dest row covers (first the
    // rows, in plain loops the compiler vectorises), then their running totals, so each dest
    // pixel's sums are one difference whatever its span.
    const auto width = static_cast<std::size_t>(image.width);
    std::vector<std::uint32_t> red(width + 1), green(width + 1), blue(width + 1);
    std::vector<RoundedMean> means;
    for (int y = 0; y < dest.height; ++y) {
        const Span rowSpan = rows[static_cast<std::size_t>(y)];
        std::fill(red.begin(), red.end(), 0);
        std::fill(green.begin(), green.end(), 0);
        std::fill(blue.begin(), blue.end(), 0);
        std::uint32_t *r = red.data() + 1, *g = green.data() + 1, *b = blue.data() + 1;
        for (int sy = rowSpan.first; sy < rowSpan.last; ++sy) {
            const std::uint32_t *source = image.row(sy);
            for (std::size_t x = 0; x < width; ++x) {
                const std::uint32_t pixel = source[x];
                r[x] += (pixel >> 16) & 0xff;
                g[x] += (pixel >> 8) & 0xff;
                b[x] += pixel & 0xff;
            }
        }
        for (std::size_t x = 1; x <= width; ++x) {
            red[x] += red[x - 1];
            green[x] += green[x - 1];
            blue[x] += blue[x - 1];
        }
        const auto rowCount = static_cast<std::uint32_t>(rowSpan.length());
        means.clear();
        for (int length = shortest; length <= longest; ++length)
            means.emplace_back(rowCount * static_cast<std::uint32_t>(length));
        std::uint32_t *out = dest.row(y);
        for (std::size_t x = 0; x < columns.size(); ++x) {
            const auto first = static_cast<std::size_t>(columns[x].first);
            const auto last = static_cast<std::size_t>(columns[x].last);
            const RoundedMean &mean =
                means[static_cast<std::size_t>(columns[x].length() - shortest)];
            out[x] =
                0xff000000u | rgb(mean(red[last] - red[first]), mean(green[last] - green[first]),
                                  mean(blue[last] - blue[first]));
        }
    }
}
