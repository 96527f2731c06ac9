#pragma once

#include "platform/imageview.h"
#include "tracing/linefinder.h"
#include "tracing/thumbnail.h"

#include <QImage>
#include <optional>
#include <span>

// A traced picture as the Status window's thumbnail, ThumbnailSize pixels square.
QImage thumbnailOf(const QImage &traced);

// The same thumbnail of `picture` with the trace dots drawn on it in `colour`, drawn on a copy.
QImage thumbnailOf(const QImage &picture, std::span<const TraceDot> dots, Color colour);

// The Status window's thumbnail of one trace: the traced picture with its dots, shrunk. A large
// picture has it made from its rows as the detection pass goes by them (no second read of the
// whole picture) and its dots added to the thumbnail alone; otherwise it is shrunk from the
// traced copy when that was made, and from a copy with the dots drawn when it was not.
class TraceThumbnail {
  public:
    // `picture` is the 32-bit picture traced; it must stay alive for the trace.
    explicit TraceThumbnail(const QImage &picture);

    // During detection, after the row is scanned.
    void rowScanned(int row);

    // The thumbnail with the trace's dots in `colour`; `tracedCopy` is the traced copy when one
    // was made, else null.
    QImage make(const LineTrace &trace, Color colour, const QImage *tracedCopy);

  private:
    const QImage &picture_;
    ImageView view_;
    QImage streamed_;
    std::optional<StreamedThumbnail> stream_;
};
