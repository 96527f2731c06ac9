#pragma once

// JPEG decoders can deliver a picture at m/8 of its size for much less work than the full
// decode; a half, a quarter and an eighth have fast code paths, the other eighths cost more than
// the full decode. The size to ask for when only a picture of at least `minimumWidth` x
// `minimumHeight` is needed: the smallest of those three that is still at least that large on
// both axes, or the full size when none is.
struct DecodeSize {
    int width = 0;
    int height = 0;
    bool operator==(const DecodeSize &) const = default;
};

DecodeSize reducedDecodeSize(int width, int height, int minimumWidth, int minimumHeight);
