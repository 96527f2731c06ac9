#pragma once

struct LineTrace;

// What a trace tells the window around it. Called per row, never per column: the window's
// yield is throttled, so one call per row keeps it responsive at no measurable cost.
struct TraceObserver {
    virtual ~TraceObserver() = default;

    // Once per row inside the selection rectangle, before that row is scanned (detection) or
    // sampled (sampling). True stops the pass; the rows not yet reached keep 0.
    virtual bool cancelRequested() = 0;

    // After every row of the detection and sampling passes, inside the rectangle or not.
    virtual void rowDone(int row) = 0;

    // Detection only: before scanning a row inside the rectangle whose number is a multiple
    // of 100 (the progress bars then show row + 1).
    virtual void progress(int /*row*/) {}

    // Once the line is found, smoothed and joined and its dots are laid out, before the
    // sampling pass; also after a cancel in detection, when no sampling follows.
    virtual void lineTraced(const LineTrace & /*trace*/) {}
};

// For callers that neither cancel nor show progress.
struct NullTraceObserver final : TraceObserver {
    bool cancelRequested() override { return false; }
    void rowDone(int) override {}
};
