#pragma once

#include <cstdint>

// A non-owning view of a 32-bit 0xffRRGGBB picture, row by row.
// QImage::Format_RGB32 scan lines fit it without a copy.
struct ImageView {
    const std::uint32_t *bits = nullptr; // first pixel of row 0
    int width = 0;
    int height = 0;
    int stride = 0; // pixels from one row to the next

    const std::uint32_t *row(int y) const { return bits + static_cast<std::ptrdiff_t>(y) * stride; }
    bool isNull() const { return bits == nullptr || width <= 0 || height <= 0; }
};

// The same for pictures the core draws into (trace dots, ring outlines).
struct MutableImageView {
    std::uint32_t *bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;

    std::uint32_t *row(int y) const { return bits + static_cast<std::ptrdiff_t>(y) * stride; }
    ImageView view() const { return {bits, width, height, stride}; }
};

// A 24-bit RGB colour: red in bits 16-23, green 8-15, blue 0-7.
using Color = std::uint32_t;
inline int redOf(Color c) { return static_cast<int>((c >> 16) & 0xff); }
inline int greenOf(Color c) { return static_cast<int>((c >> 8) & 0xff); }
inline int blueOf(Color c) { return static_cast<int>(c & 0xff); }
inline Color rgb(int r, int g, int b) {
    return (static_cast<Color>(r & 0xff) << 16) | (static_cast<Color>(g & 0xff) << 8) |
           static_cast<Color>(b & 0xff);
}
