#pragma once

// JPEG decoders can deliver a picture at m/8 of its size (m = 1 to 8) for much less work than
// the full decode. The size to ask for when only a picture of at least `minimumWidth` x
// `minimumHeight` is needed: the smallest such eighth that is still at least that large on both
// axes, or the full size when no smaller one is.
struct DecodeSize {
    int width = 0;
    int height = 0;
    bool operator==(const DecodeSize &) const = default;
};

DecodeSize reducedDecodeSize(int width, int height, int minimumWidth, int minimumHeight);
