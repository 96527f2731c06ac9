#pragma once

#include <string>

// Whether a built model is worth saving over whatever the output file holds. A model without a
// surface, or one whose traced line lies mostly right of the axis (photographs mirrored against
// their calibration), is no model of the object: it is not saved and the user is told why.
enum class ModelVerdict { Save, LineRightOfAxis, NoSurface };

// tracedPoints: segment and grid-row points where a line was traced; rightOfAxis: those of them
// right of the rotation axis; hasFaces: the model file would hold a surface.
ModelVerdict judgeModel(long long tracedPoints, long long rightOfAxis, bool hasFaces);

// The message for a model that is not saved; empty for Save.
std::string modelVerdictText(ModelVerdict verdict);
