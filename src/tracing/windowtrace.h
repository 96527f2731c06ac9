#pragma once

#include "platform/imageview.h"
#include "platform/progressbars.h"
#include "tracing/tracedcopy.h"
#include "tracing/traceobserver.h"
#include "tracing/tracethumbnail.h"

class QImage;
class wTolvex;
struct LineTrace;

// The window side of a trace, handing each step to the job it concerns: the cancel test to the
// cancel key (UserCancelled), the yields to platform/yield, the row values to the file bars, each
// scanned row to the traced copy and the Status thumbnail, and the finished dots to the traced
// copy, shown on the area-selection canvas as they are drawn.
class WindowTraceObserver final : public TraceObserver {
  public:
    WindowTraceObserver(ProgressBars &bars, TracedCopyFill &copy, TraceThumbnail &thumbnail,
                        Color traceColour);

    bool cancelRequested() override;
    void rowDone(int row) override;
    void progress(int row) override;
    void lineTraced(const LineTrace &trace) override;

  private:
    ProgressBars &bars_;
    TracedCopyFill &copy_;
    TraceThumbnail &thumbnail_;
    Color traceColour_;
    bool detected_ = false; // the rows after detection are the sampling pass's
};

// The window work around one trace of `picture`, which must stay alive for the trace: the file
// bars set to its rows, the traced copy in the main window's BigBuffer (made only while the
// area-selection window shows it when `copyWhenShown`), the Status window's thumbnail, and the
// observer that feeds them.
class WindowTrace {
  public:
    WindowTrace(wTolvex &scan, const QImage &picture, bool copyWhenShown);
    WindowTrace(const WindowTrace &) = delete;
    WindowTrace &operator=(const WindowTrace &) = delete;

    TraceObserver &observer() { return observer_; }
    // The finished trace as the Status window's frame `frame`; none for a trace stopped before
    // its line was found.
    void keepThumbnail(const LineTrace &trace, int frame);

  private:
    wTolvex &scan_;
    ProgressBars bars_;
    TracedCopyFill copy_;
    TraceThumbnail thumbnail_;
    WindowTraceObserver observer_;
};

// In height mode: the markers of a whole trace, for the main window and the preview window's
// lists.
void recordMarkers(wTolvex &scan, const LineTrace &trace);
