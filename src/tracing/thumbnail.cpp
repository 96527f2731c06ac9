#include "tracing/thumbnail.h"

#include "tracing/tracedots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

std::vector<int> nearestSamples(int from, int to) {
    std::vector<int> samples(static_cast<std::size_t>(std::max(to, 0)));
    if (from <= 0 || to <= 0)
        return samples;
    const double scale = static_cast<double>(to) / from;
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

// Two thumbnail pixels at a time with SSE2: on the 640 x 480 frames of a webcam
// (`bench_run 40 640 480 jpeg`) the plain loop took cpu_run/decode from about 1.27 to 1.30.
#if defined(__SSE2__)
// meanOfFour for two thumbnail pixels at once: the eight samples widened to 16-bit lanes,
// summed channel by channel and shifted down, the same floor of the mean.
void meansOfTwo(const std::uint32_t *upper, const std::uint32_t *lower, const int *columns,
                std::uint32_t *out) {
    const int l0 = columns[0], r0 = columns[1], l1 = columns[2], r1 = columns[3];
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_set_epi32(static_cast<int>(upper[r1]), static_cast<int>(upper[l1]),
                                      static_cast<int>(upper[r0]), static_cast<int>(upper[l0]));
    const __m128i bottom = _mm_set_epi32(static_cast<int>(lower[r1]), static_cast<int>(lower[l1]),
                                         static_cast<int>(lower[r0]), static_cast<int>(lower[l0]));
    // The four samples of the first pixel in the low half, of the second in the high half.
    const __m128i first =
        _mm_add_epi16(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero));
    const __m128i second =
        _mm_add_epi16(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero));
    const __m128i sums = _mm_unpacklo_epi64(_mm_add_epi16(first, _mm_srli_si128(first, 8)),
                                            _mm_add_epi16(second, _mm_srli_si128(second, 8)));
    const __m128i means = _mm_srli_epi16(sums, 2);
    const __m128i pixels =
        _mm_or_si128(_mm_packus_epi16(means, means), _mm_set1_epi32(static_cast<int>(0xff000000u)));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out), pixels);
}
#endif

} // namespace

void shrinkToThumbnail(const ImageView &picture, const MutableImageView &thumbnail) {
    const std::vector<int> columns = nearestSamples(picture.width, 2 * thumbnail.width);
    const std::vector<int> rows = nearestSamples(picture.height, 2 * thumbnail.height);
    for (int y = 0; y < thumbnail.height; ++y) {
        const std::uint32_t *upper = picture.row(rows[static_cast<std::size_t>(2 * y)]);
        const std::uint32_t *lower = picture.row(rows[static_cast<std::size_t>(2 * y + 1)]);
        std::uint32_t *out = thumbnail.row(y);
        int x = 0;
#if defined(__SSE2__)
        for (; x + 2 <= thumbnail.width; x += 2)
            meansOfTwo(upper, lower, columns.data() + 2 * x, out + x);
#endif
        for (; x < thumbnail.width; ++x) {
            const int left = columns[static_cast<std::size_t>(2 * x)];
            const int right = columns[static_cast<std::size_t>(2 * x + 1)];
            out[x] = meanOfFour(upper[left], upper[right], lower[left], lower[right]);
        }
    }
}

namespace {

// For each pixel 0..from: the first sample at or after it, so the samples of the pixels a..b
// are those from first[a] up to first[b + 1].
std::vector<int> firstSampleFrom(const std::vector<int> &samples, int from) {
    std::vector<int> first(static_cast<std::size_t>(from) + 1);
    std::size_t i = 0;
    for (int pixel = 0; pixel <= from; ++pixel) {
        while (i < samples.size() && samples[i] < pixel)
            ++i;
        first[static_cast<std::size_t>(pixel)] = static_cast<int>(i);
    }
    return first;
}

// A thumbnail pixel that some dot covers.
struct TouchedPixel {
    int x;
    int y;
};

} // namespace

void drawDotsOnThumbnail(const ImageView &picture, std::span<const TraceDot> dots, Color colour,
                         const MutableImageView &thumbnail) {
    if (dots.empty())
        return;
    const std::vector<int> columns = nearestSamples(picture.width, 2 * thumbnail.width);
    const std::vector<int> rows = nearestSamples(picture.height, 2 * thumbnail.height);
    const std::vector<int> firstColumn = firstSampleFrom(columns, picture.width);
    const std::vector<int> firstRow = firstSampleFrom(rows, picture.height);

    // Which of its four samples a dot covers, for each thumbnail pixel with any (bit 1 << (2 *
    // lower + right)), and those pixels in a list.
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(thumbnail.width) *
                                      static_cast<std::size_t>(thumbnail.height));
    std::vector<TouchedPixel> touched;
    std::uint8_t *const coveredBits = covered.data();
    forEachDotSpan(dots, picture.width, picture.height, [&](int y, int first, int last) {
        const int rowTo = firstRow[static_cast<std::size_t>(y) + 1];
        const int columnFrom = firstColumn[static_cast<std::size_t>(first)];
        const int columnTo = firstColumn[static_cast<std::size_t>(last) + 1];
        for (int r = firstRow[static_cast<std::size_t>(y)]; r < rowTo; ++r)
            for (int c = columnFrom; c < columnTo; ++c) {
                std::uint8_t &bits =
                    coveredBits[static_cast<std::size_t>((r / 2) * thumbnail.width + c / 2)];
                if (bits == 0)
                    touched.push_back({c / 2, r / 2});
                bits = static_cast<std::uint8_t>(bits | (1u << (2 * (r % 2) + c % 2)));
            }
    });

    const std::uint32_t dot = 0xff000000u | colour;
    for (const TouchedPixel pixel : touched) {
        const int x = pixel.x;
        const int y = pixel.y;
        const unsigned bits = coveredBits[static_cast<std::size_t>(y * thumbnail.width + x)];
        const std::uint32_t *upper = picture.row(rows[static_cast<std::size_t>(2 * y)]);
        const std::uint32_t *lower = picture.row(rows[static_cast<std::size_t>(2 * y + 1)]);
        const int left = columns[static_cast<std::size_t>(2 * x)];
        const int right = columns[static_cast<std::size_t>(2 * x + 1)];
        thumbnail.row(y)[x] =
            meanOfFour((bits & 1u) != 0 ? dot : upper[left], (bits & 2u) != 0 ? dot : upper[right],
                       (bits & 4u) != 0 ? dot : lower[left], (bits & 8u) != 0 ? dot : lower[right]);
    }
}

StreamedThumbnail::StreamedThumbnail(int pictureWidth, int pictureHeight,
                                     const MutableImageView &thumbnail)
    : thumbnail_(thumbnail), columns_(nearestSamples(pictureWidth, 2 * thumbnail.width)),
      rows_(nearestSamples(pictureHeight, 2 * thumbnail.height)) {}

void StreamedThumbnail::row(int y, const std::uint32_t *pixels) {
    // A picture at least twice the thumbnail's height samples each row at most once.
    if (next_ >= rows_.size() || rows_[next_] != y)
        return;
    if (next_ % 2 == 0) {
        // The upper row of a pair is read when the lower one comes: a row later on a picture
        // of about twice the thumbnail's height, ten rows later on a 3000-row frame.
        upper_ = pixels;
    } else {
        std::uint32_t *out = thumbnail_.row(static_cast<int>(next_ / 2));
        const int *columns = columns_.data();
        const int width = thumbnail_.width;
        int x = 0;
#if defined(__SSE2__)
        for (; x + 2 <= width; x += 2)
            meansOfTwo(upper_, pixels, columns + 2 * x, out + x);
#endif
        for (; x < width; ++x)
            out[x] = meanOfFour(upper_[columns[2 * x]], upper_[columns[2 * x + 1]],
                                pixels[columns[2 * x]], pixels[columns[2 * x + 1]]);
    }
    ++next_;
}
