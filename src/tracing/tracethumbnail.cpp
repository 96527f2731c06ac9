#include "tracing/tracethumbnail.h"

#include "platform/pictureviews.h"
#include "scanwindow/wtolvex.h"
#include "tracing/tracedots.h"

#include <algorithm>

// The picture scaled down averaging several pixels into each thumbnail pixel: a large picture
// is sampled down to two pixels per thumbnail pixel each way (a trace dot is about one
// thumbnail pixel wide, so none is missed), and each 2 x 2 block of samples averaged. Done in
// one pass over the samples, this gives the pixels of sampling with QImage::scaled and then
// smoothing it at a fraction of the cost; a picture smaller than the samples takes that way.
QImage thumbnailOf(const QImage &traced) {
    constexpr int samples = 2 * ThumbnailSize;
    if (traced.format() == QImage::Format_RGB32 &&
        samplesToThumbnail(traced.width(), traced.height(), ThumbnailSize)) {
        QImage thumbnail(ThumbnailSize, ThumbnailSize, QImage::Format_RGB32);
        shrinkToThumbnail(viewOf(traced), mutableViewOf(thumbnail));
        return thumbnail;
    }
    const QImage sampled =
        traced.width() > samples || traced.height() > samples
            ? traced.scaled(std::min(traced.width(), samples), std::min(traced.height(), samples),
                            Qt::IgnoreAspectRatio, Qt::FastTransformation)
            : traced;
    return asRgb32(sampled.scaled(ThumbnailSize, ThumbnailSize, Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation));
}

QImage thumbnailOf(const QImage &picture, std::span<const TraceDot> dots, Color colour) {
    QImage traced = asRgb32(picture).copy();
    drawTraceDots(mutableViewOf(traced), dots, colour);
    return thumbnailOf(traced);
}

TraceThumbnail::TraceThumbnail(const QImage &picture) : picture_(picture), view_(viewOf(picture)) {
    if (samplesToThumbnail(view_.width, view_.height, ThumbnailSize)) {
        streamed_ = QImage(ThumbnailSize, ThumbnailSize, QImage::Format_RGB32);
        stream_.emplace(view_.width, view_.height, mutableViewOf(streamed_));
    }
}

void TraceThumbnail::rowScanned(int row) {
    if (stream_)
        stream_->row(row, view_.row(row));
}

// A detection stopped part way leaves the stream short: the thumbnail then comes from the
// pictures.
QImage TraceThumbnail::make(const LineTrace &trace, Color colour, const QImage *tracedCopy) {
    if (stream_ && stream_->complete()) {
        drawDotsOnThumbnail(view_, trace.dots, colour, mutableViewOf(streamed_));
        return streamed_;
    }
    if (tracedCopy != nullptr)
        return thumbnailOf(*tracedCopy);
    return thumbnailOf(picture_, trace.dots, colour);
}
