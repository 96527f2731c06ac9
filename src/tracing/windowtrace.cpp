#include "tracing/windowtrace.h"

#include "areaselect/wareaselect.h"
#include "platform/longoperation.h"
#include "platform/pictureviews.h"
#include "platform/progressbars.h"
#include "platform/yield.h"
#include "scanwindow/wtolvex.h"
#include "tracing/linefinder.h"
#include "tracing/tracedcopy.h"
#include "tracing/tracethumbnail.h"
#include "tracing/wpreview.h"

#include <span>

namespace {

void showTraceOnAreaCanvas() { wAreaSelect::instance()->showTrace(); }

// The file bars emptied and set to the picture's rows; the scan's BigBuffer given the picture's
// size.
ProgressBars barsForTrace(wTolvex &scan, const QImage &picture) {
    // A buffer of the right size is reused, which spares a fresh allocation for every image of
    // a run.
    QImage &buffer = scan.BigBuffer;
    if (buffer.size() != picture.size() || buffer.format() != QImage::Format_RGB32)
        buffer = QImage(picture.size(), QImage::Format_RGB32);
    ProgressBars bars = scan.progressBars();
    bars.startFile(picture.height());
    return bars;
}

} // namespace

WindowTraceObserver::WindowTraceObserver(ProgressBars &bars, TracedCopyFill &copy,
                                         TraceThumbnail &thumbnail, Color traceColour)
    : bars_(bars), copy_(copy), thumbnail_(thumbnail), traceColour_(traceColour) {}

bool WindowTraceObserver::cancelRequested() { return UserCancelled(); }

void WindowTraceObserver::rowDone(int row) {
    if (!detected_) {
        thumbnail_.rowScanned(row);
        copy_.rowScanned(row);
    }
    yieldToEvents();
}

void WindowTraceObserver::progress(int row) { bars_.setFile(row + 1); }

// The dots go on in steps, the area-selection canvas showing the dots so far after each.
// Without the copy nothing is drawn, but the canvas is told at the same steps and the trace
// yields as often.
void WindowTraceObserver::lineTraced(const LineTrace &trace) {
    detected_ = true;
    copy_.completeRows();
    const std::span<const TraceDot> dots = trace.dots;
    std::size_t first = 0;
    while (first < dots.size()) {
        std::size_t end = first;
        while (end < dots.size() && !dots[end++].refreshCanvas) {
        }
        copy_.drawDots(dots.subspan(first, end - first), traceColour_);
        first = end;
        showTraceOnAreaCanvas();
        yieldToEvents();
    }
    showTraceOnAreaCanvas();
    bars_.fillFile();
}

WindowTrace::WindowTrace(wTolvex &scan, const QImage &picture, bool copyWhenShown)
    : scan_(scan), bars_(barsForTrace(scan, picture)),
      copy_(scan.BigBuffer, viewOf(picture),
            [copyWhenShown] { return !copyWhenShown || wAreaSelect::instance()->isVisible(); }),
      thumbnail_(picture), observer_(bars_, copy_, thumbnail_, scan.TraceColour) {}

void WindowTrace::keepThumbnail(const LineTrace &trace, int frame) {
    if (trace.stop == TraceStop::CancelledInDetection)
        return;
    std::vector<QImage> &frames = scan_.AnimatedPreview;
    if (static_cast<std::size_t>(frame) >= frames.size())
        frames.resize(static_cast<std::size_t>(frame) + 1);
    frames[static_cast<std::size_t>(frame)] =
        thumbnail_.make(trace, scan_.TraceColour, copy_.made() ? &scan_.BigBuffer : nullptr);
}

void recordMarkers(wTolvex &scan, const LineTrace &trace) {
    const std::vector<HeightMarker> &markers = trace.markers;
    scan.LineTop.assign(markers.size() + 1, 0);
    scan.LineTopX.assign(markers.size() + 1, 0);
    for (std::size_t m = 0; m < markers.size(); ++m) {
        scan.LineTop[m + 1] = markers[m].row;
        scan.LineTopX[m + 1] = markers[m].x;
    }
    scan.TotalHeights = static_cast<int>(markers.size());
    scan.ObjectHeight = objectHeight(markers);
    wPreview::instance()->fillMarkerLists(scan.TotalHeights);
}
