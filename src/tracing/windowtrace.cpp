#include "tracing/windowtrace.h"

#include "areaselect/pictureviews.h"
#include "areaselect/wareaselect.h"
#include "platform/framepaint.h"
#include "platform/handlerguard.h"
#include "platform/longoperation.h"
#include "platform/yield.h"
#include "scanwindow/wtolvex.h"
#include "tracing/linefinder.h"
#include "tracing/thumbnail.h"
#include "tracing/tracedots.h"
#include "tracing/wpreview.h"

#include <QProgressBar>

#include <algorithm>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A large copy is written once and not read again until the dots go in: streaming stores keep
// it from first fetching every line it overwrites, which is most of its cost. A copy that fits
// in the cache is written normally, so the thumbnail made from it right after reads it there.
constexpr std::int64_t streamedCopyBytes = 8 << 20;

constexpr int rowsPerYield = 8;

void copyRow(const std::uint32_t *from, int count, std::uint32_t *to, bool stream) {
#if defined(__SSE2__)
    if (stream) {
        int i = 0;
        for (; i < count && (reinterpret_cast<std::uintptr_t>(to + i) & 15) != 0; ++i)
            to[i] = from[i];
        for (; i + 4 <= count; i += 4)
            _mm_stream_si128(reinterpret_cast<__m128i *>(to + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i)));
        std::copy(from + i, from + count, to + i);
        return;
    }
#else
    (void)stream;
#endif
    std::copy_n(from, count, to);
}

// Makes the streamed rows visible to every later read.
void finishCopies() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

void showTraceOnAreaCanvas() { wAreaSelect::instance()->showTrace(); }

} // namespace

// The traced copy scaled down to a thumbnail, averaging several pixels into each: a large
// picture is sampled down to two pixels per thumbnail pixel each way (a trace dot is about one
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

FileBars::FileBars(QProgressBar *main) : bars_{main, wAreaSelect::instance()->ProgFile} {}

void FileBars::setMaximum(int maximum) {
    for (QProgressBar *bar : bars_)
        if (bar != nullptr)
            setBarMaximumQuietly(bar, maximum);
}

// The steps between a trace's first and last value are left out on the area-selection
// window's bar while it is hidden (it shows only during a test scan or preview loading):
// nobody sees them, and each costs the bar its own text. Its maximum and its full bar at the
// end are set all the same.
void FileBars::setValue(int value) {
    if (bars_[0] != nullptr)
        setBarValueQuietly(bars_[0], value);
    if (bars_[1] != nullptr && bars_[1]->isVisible())
        setBarValueQuietly(bars_[1], value);
}

void FileBars::fill() {
    for (QProgressBar *bar : bars_)
        if (bar != nullptr)
            setBarValueQuietly(bar, bar->maximum());
}

void FileBars::refresh() {
    for (QProgressBar *bar : bars_)
        if (bar != nullptr)
            repaintAtNextFrame(bar);
}

WindowTraceObserver::WindowTraceObserver(wTolvex &scan, const ImageView &picture, FileBars &bars,
                                         bool copyWhenShown)
    : scan_(scan), picture_(picture), bars_(bars),
      streamCopy_(std::int64_t{4} * picture.width * picture.height > streamedCopyBytes),
      copyWhenShown_(copyWhenShown) {
    if (samplesToThumbnail(picture.width, picture.height, ThumbnailSize)) {
        thumbnail_ = QImage(ThumbnailSize, ThumbnailSize, QImage::Format_RGB32);
        streamedThumbnail_.emplace(picture.width, picture.height, mutableViewOf(thumbnail_));
    }
}

QImage WindowTraceObserver::thumbnail(const LineTrace &trace, Color colour) {
    if (!streamedThumbnail_ || !streamedThumbnail_->complete())
        return {};
    drawDotsOnThumbnail(picture_, trace.dots, colour, mutableViewOf(thumbnail_));
    return thumbnail_;
}

// Asked at every row: should the window appear during the trace, the copy catches up from
// the first row.
bool WindowTraceObserver::copyWanted() const {
    return !copyWhenShown_ || wAreaSelect::instance()->isVisible();
}

bool WindowTraceObserver::cancelRequested() { return UserCancelled(); }

void WindowTraceObserver::rowDone(int row) {
    if (!detected_) {
        if (streamedThumbnail_)
            streamedThumbnail_->row(row, picture_.row(row));
        if (copyWanted())
            copyRowsUpTo(row);
    }
    // A row takes well under a microsecond, so asking the clock at every eighth row still
    // pumps within microseconds of when a pump is due.
    if (row % rowsPerYield == rowsPerYield - 1)
        yieldToEvents();
}

void WindowTraceObserver::progress(int row) { bars_.setValue(row + 1); }

void WindowTraceObserver::lineTraced(const LineTrace &trace) {
    detected_ = true;
    if (copyWanted()) {
        copyRowsUpTo(picture_.height - 1); // the rows below a cancel
        drawDots(trace, true);
        madeCopy_ = true;
    } else {
        drawDots(trace, false);
    }
    bars_.fill();
}

// The traced copy is filled row by row as the detection pass finishes each row, while its
// pixels are still at hand: a separate copy would read the whole picture once more. The copy
// is fetched at every row, since a yield may have replaced it.
void WindowTraceObserver::copyRowsUpTo(int last) {
    const MutableImageView copy = mutableViewOf(scan_.BigBuffer);
    if (copy.width != picture_.width || copy.height != picture_.height) {
        copiedRows_ = std::max(copiedRows_, last + 1);
        return;
    }
    for (; copiedRows_ <= last; ++copiedRows_)
        copyRow(picture_.row(copiedRows_), picture_.width, copy.row(copiedRows_), streamCopy_);
    finishCopies();
}

// Drawn in steps, the area-selection canvas showing the dots so far after each. Without the
// copy nothing is drawn, but the canvas is told at the same steps and the trace yields as often.
void WindowTraceObserver::drawDots(const LineTrace &trace, bool onCopy) {
    const std::span<const TraceDot> dots = trace.dots;
    std::size_t first = 0;
    while (first < dots.size()) {
        std::size_t end = first;
        while (end < dots.size() && !dots[end++].refreshCanvas) {
        }
        if (onCopy)
            drawTraceDots(mutableViewOf(scan_.BigBuffer), dots.subspan(first, end - first),
                          scan_.TraceColour);
        first = end;
        showTraceOnAreaCanvas();
        yieldToEvents();
    }
    showTraceOnAreaCanvas();
}

void WindowTraceObserver::recordMarkers(const LineTrace &trace) {
    const std::vector<HeightMarker> &markers = trace.markers;
    scan_.LineTop.assign(markers.size() + 1, 0);
    scan_.LineTopX.assign(markers.size() + 1, 0);
    for (std::size_t m = 0; m < markers.size(); ++m) {
        scan_.LineTop[m + 1] = markers[m].row;
        scan_.LineTopX[m + 1] = markers[m].x;
    }
    scan_.TotalHeights = static_cast<int>(markers.size());
    scan_.ObjectHeight = objectHeight(markers);
    wPreview::instance()->fillMarkerLists(scan_.TotalHeights);
}
