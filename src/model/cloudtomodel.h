#pragma once

#include "model/runresult.h"
#include "model/vertexrings.h"
#include "platform/arrays.h"

#include <QString>
#include <span>

class RunProgress;

// The last stage of a run: the traced cloud becomes vertex rings, the rings are judged, and the
// model's text replaces the file at `output`. Stopped as soon as `progress` asks for it, which
// leaves an earlier file whole.
RunResult writeModelFromCloud(const Array2D &cloud, std::span<const double> axis,
                              const RingParameters &parameters, bool closed, const QString &output,
                              RunProgress &progress);
