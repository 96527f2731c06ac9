#pragma once

#include "model/runplan.h"
#include "model/runresult.h"
#include "model/runsettings.h"
#include "platform/arrays.h"
#include "tracing/heightgrid.h"

#include <QImage>
#include <vector>

class RunProgress;

// What a model run works from, taken once: the settings read when Start was pressed, the plan
// made from them, and what the calibrations left.
struct ModelRunInputs {
    const RunSettings &settings;
    const RunPlan &plan;
    HeightGridLayout grid;    // laid on the centre picture
    double unit = 0.0;        // image pixels per display unit, from the edge calibration
    std::vector<double> axis; // the centre calibration: the axis per grid row
};

// The model run: every segment photograph of the folder traced into `cloud`, a column each, and
// the model written from it. Photographs are decoded into `picture`, which holds the last one
// traced at the end. `cloud` must have a column per planned segment and a row per grid row.
RunResult runModel(const ModelRunInputs &in, Array2D &cloud, QImage &picture,
                   RunProgress &progress);
