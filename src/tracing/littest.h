#pragma once

#include "platform/imageview.h"

#include <cstdint>

// Whether a pixel belongs to the laser line: some switched-on channel lies above the laser
// colour's value in that channel less the colour range.
class LitTest {
  public:
    LitTest(Color laserColour, int colourRange, bool red, bool green, bool blue);

    bool operator()(std::uint32_t pixel) const {
        return (static_cast<int>((pixel >> 16) & 0xff) > red_) |
               (static_cast<int>((pixel >> 8) & 0xff) > green_) |
               (static_cast<int>(pixel & 0xff) > blue_);
    }

    // The first (last) lit pixel of row[first..last], or -1 when none is lit.
    int firstLit(const std::uint32_t *row, int first, int last) const;
    int lastLit(const std::uint32_t *row, int first, int last) const;

  private:
    // A channel is lit above its threshold: -1 passes every value, 255 none (a channel
    // switched off).
    int red_;
    int green_;
    int blue_;
    bool everyPixel_;       // some switched-on channel passes every value
    std::uint32_t pattern_; // the thresholds laid out as a pixel, 255 in the unused byte
};
