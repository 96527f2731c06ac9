#pragma once

#include "model/vertexrings.h"

#include <span>

class QImage;
struct LineTrace;
struct TraceObserver;

// One step of a model run, as the window around it shows it.
struct RunStep {
    enum class Kind {
        Asking,      // nothing new: only whether to stop
        ListingRead, // the pass over the listing begins; `number` is the total bar's maximum
        FileReached, // file `number` of the listing (from 1) is next; it may pass the maximum
        Between,     // between two files: the window takes its events
        Traced,      // segment photograph `number` is traced; `trace` holds its line
        Analysing,   // the pass is over; the model of `segments` segments is to be built
        RingBuilt,   // a ring of the model is built; `outline` is its outline
        RingsBuilt,  // the rings are built
    };
    Kind kind = Kind::Asking;
    int number = 0;
    double segments = 0.0; // the run's segment count (the model's, from Analysing on)
    const LineTrace *trace = nullptr;
    std::span<const OutlineLine> outline;

    static RunStep of(Kind kind, int number = 0) {
        RunStep step;
        step.kind = kind;
        step.number = number;
        return step;
    }
    static RunStep traced(int number, const LineTrace &trace) {
        RunStep step = of(Kind::Traced, number);
        step.trace = &trace;
        return step;
    }
    static RunStep analysing(double segments) {
        RunStep step = of(Kind::Analysing);
        step.segments = segments;
        return step;
    }
    static RunStep ringBuilt(std::span<const OutlineLine> outline) {
        RunStep step = of(Kind::RingBuilt);
        step.outline = outline;
        return step;
    }
};

// What a model run tells the window around it, and the one question it asks back: each report
// also asks whether to stop, and true ends the run with no model written. A stop, once asked
// for, holds for the rest of the run.
class RunProgress {
  public:
    virtual ~RunProgress() = default;

    virtual bool report(const RunStep &step) = 0;

    // Segment photograph `number` is about to be traced: the observer the window shows the
    // trace with (its rows, its dots). `picture` stays alive until Traced. The run asks this
    // observer nothing: the trace's stop is asked through report(), once per row.
    virtual TraceObserver &tracing(const QImage &picture, int number) = 0;
};
