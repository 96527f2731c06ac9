#pragma once

#include "platform/imageview.h"
#include "tracing/linefinder.h"

#include <cstdint>
#include <span>

#include <vector>

// The columns (or rows) that nearest-pixel scaling of `from` pixels to `to` picks: the pixel
// under the centre of each target pixel (the one before, when the centre falls on an edge
// between two), in the 16.16 fixed-point steps the window layer's scaling takes, so a
// thumbnail made here matches the one that scaling made.
std::vector<int> nearestSamples(int from, int to);

// Whether a picture can be shrunk to a thumbnail of `thumbnailSize` square by sampling, below:
// it is at least twice the thumbnail's size each way.
inline bool samplesToThumbnail(int pictureWidth, int pictureHeight, int thumbnailSize) {
    return pictureWidth >= 2 * thumbnailSize && pictureHeight >= 2 * thumbnailSize;
}

// Shrinks a picture of at least twice the thumbnail's size each way: the picture is sampled
// to twice the thumbnail's size by nearestSamples, and each thumbnail pixel is the mean,
// rounded down, of its 2 x 2 block of samples, channel by channel.
void shrinkToThumbnail(const ImageView &picture, const MutableImageView &thumbnail);

// Recomputes the thumbnail pixels (made by shrinkToThumbnail from `picture`) whose samples a
// dot covers, as if the dots were drawn on the picture in `colour`.
void drawDotsOnThumbnail(const ImageView &picture, std::span<const TraceDot> dots, Color colour,
                         const MutableImageView &thumbnail);

// shrinkToThumbnail made while the picture's rows pass by in order, each row read while it is
// still at hand instead of in a second pass over the whole picture. The picture must be at
// least twice the thumbnail's size each way.
class StreamedThumbnail {
  public:
    StreamedThumbnail(int pictureWidth, int pictureHeight, const MutableImageView &thumbnail);

    // Row y of the picture; rows come in ascending order, each once. A sampled row stays
    // readable until the lower row of its pair has come, which may be several rows later.
    void row(int y, const std::uint32_t *pixels);
    // Every thumbnail row is made.
    bool complete() const { return next_ == rows_.size(); }

  private:
    MutableImageView thumbnail_;
    std::vector<int> columns_;
    std::vector<int> rows_;
    const std::uint32_t *upper_ = nullptr; // the upper row of the pair under way
    std::size_t next_ = 0;
};
