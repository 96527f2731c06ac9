#pragma once

#include "platform/imageview.h"
#include "tracing/linefinder.h"
#include "tracing/thumbnail.h"
#include "tracing/traceobserver.h"

#include <QImage>
#include <QPointer>
#include <array>
#include <optional>
#include <span>

class QProgressBar;
class wTolvex;

// The traced copy as the Status window's thumbnail, ThumbnailSize pixels square.
QImage thumbnailOf(const QImage &traced);

// The same thumbnail of `picture` with the trace dots drawn on it in `colour`, drawn on a copy:
// for a picture too small for the observer to sample its rows as the trace passes them.
QImage thumbnailOf(const QImage &picture, std::span<const TraceDot> dots, Color colour);

// The two file progress bars a trace drives: the main window's first, then the
// area-selection window's. Either window may go away during a yield.
class FileBars {
  public:
    explicit FileBars(QProgressBar *main);

    void setMaximum(int maximum);
    void setValue(int value);
    void fill();
    void refresh();

  private:
    std::array<QPointer<QProgressBar>, 2> bars_;
};

// The window side of a trace: the cancel key, the bars, the yields, the traced copy with its
// dots on the area-selection canvas and, in height mode, the markers handed to the preview
// window.
class WindowTraceObserver final : public TraceObserver {
  public:
    // `picture` must stay alive for the trace; the main window's BigBuffer must already have
    // its size. With `copyWhenShown`, the traced copy is made only while the area-selection
    // window is visible, the one window that shows it during a run.
    WindowTraceObserver(wTolvex &scan, const ImageView &picture, FileBars &bars,
                        bool copyWhenShown = false);

    bool cancelRequested() override;
    void rowDone(int row) override;
    void progress(int row) override;
    void lineTraced(const LineTrace &trace) override;

    // In height mode: the markers of a whole trace, for the preview window's lists.
    void recordMarkers(const LineTrace &trace);

    // Whether BigBuffer holds this trace's copy with its dots.
    bool madeTracedCopy() const { return madeCopy_; }
    // The Status window's thumbnail of the traced copy, made from the rows as the detection
    // passed them and the trace's dots; a null picture when the detection did not pass every
    // row or the picture is too small to be sampled.
    QImage thumbnail(const LineTrace &trace, Color colour);

  private:
    bool copyWanted() const;
    void copyRowsUpTo(int last);
    void drawDots(const LineTrace &trace, bool onCopy);

    wTolvex &scan_;
    ImageView picture_;
    FileBars &bars_;
    bool streamCopy_;
    bool copyWhenShown_;
    bool detected_ = false;
    bool madeCopy_ = false;
    QImage thumbnail_;
    std::optional<StreamedThumbnail> streamedThumbnail_;
    int copiedRows_ = 0;
};
