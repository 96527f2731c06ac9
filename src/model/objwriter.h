#pragma once

#include "model/vertexrings.h"

#include <string>

// The model file: a Wavefront OBJ text of the kept vertex lines and four-sided faces joining
// each kept ring to the next. Lines end with "\n".
struct ModelFileText {
    std::string text;
    bool hasFaces = false; // false: the file holds no surface
};

// closedScan: faces also join each ring's last vertex to its first (rings of three or more).
// The text takes over the model's vertex lines.
ModelFileText modelFileText(KeptModel model, bool closedScan);
