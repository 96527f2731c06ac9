#pragma once

#include "platform/imageview.h"
#include "tracing/traceobserver.h"

class FileBars;
class TraceThumbnail;
class TracedCopyFill;
class wTolvex;
struct LineTrace;

// The window side of a trace, handing each step to the job it concerns: the cancel test to the
// cancel key (UserCancelled), the yields to platform/yield, the row values to the file bars, each
// scanned row to the traced copy and the Status thumbnail, and the finished dots to the traced
// copy, shown on the area-selection canvas as they are drawn.
class WindowTraceObserver final : public TraceObserver {
  public:
    WindowTraceObserver(FileBars &bars, TracedCopyFill &copy, TraceThumbnail &thumbnail,
                        Color traceColour);

    bool cancelRequested() override;
    void rowDone(int row) override;
    void progress(int row) override;
    void lineTraced(const LineTrace &trace) override;

  private:
    FileBars &bars_;
    TracedCopyFill &copy_;
    TraceThumbnail &thumbnail_;
    Color traceColour_;
    bool detected_ = false; // the rows after detection are the sampling pass's
};

// In height mode: the markers of a whole trace, for the main window and the preview window's
// lists.
void recordMarkers(wTolvex &scan, const LineTrace &trace);
