/*
 * Holds a width × height picture as row-major 32-bit pixels; the constructor and set put alpha
 * 0xff in every pixel they write, and at strips it again, so tests compare plain 0xRRGGBB colours.
 * view and mutableView wrap the same buffer with a stride of width for the code under test.
 */
#pragma once

#include "platform/imageview.h"

#include <cstdint>
#include <vector>

// A picture drawn in code for the area-selection tests.
struct TestPicture {
    int width;
    int height;
    std::vector<std::uint32_t> pixels;

    TestPicture(int w, int h, Color fill)
        : width(w), height(h),
          pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xff000000u | fill) {}
    std::uint32_t &pixel(int x, int y) {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    void set(int x, int y, Color c) { pixel(x, y) = 0xff000000u | c; }
    Color at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)] &
               0xffffffu;
    }
    void fillRect(int left, int top, int right, int bottom, Color c) // inclusive corners
    {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                set(x, y, c);
    }
    // Both views point into pixels, so they hold only while the vector keeps its storage and the
    // picture exists.
    ImageView view() const { return {pixels.data(), width, height, width}; }
    MutableImageView mutableView() { return {pixels.data(), width, height, width}; }
};
