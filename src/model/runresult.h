#pragma once

#include "model/skippedimages.h"
#include "tracing/heightgrid.h"

#include <QString>
#include <optional>

// How a model run ended, and why.
struct RunResult {
    enum class End {
        Written, // the model file was written
        Stopped, // the user stopped the run: nothing to tell
        Failed,  // no model was written, for the reason in `message` (none for a run with
                 // nowhere to write)
    };
    End end = End::Failed;
    QString message;
    SkippedImages skipped; // the files of the listing left out
    // The height grid of the last photograph traced, as the window keeps it.
    std::optional<HeightGridLayout> grid;

    static RunResult failed(QString why) { return {End::Failed, std::move(why), {}, {}}; }
};
