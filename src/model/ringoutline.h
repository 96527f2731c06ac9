#pragma once

#include "model/vertexrings.h"

#include <QImage>
#include <span>

// The colour of the ring outline the Status window shows while the model is built.
constexpr QRgb ringOutlineColour = 0xFF0900;

// One ring's outline as a new white 150 x 150 picture: its lines in the outline colour, 2 pixels
// wide; a line that starts and ends on one point is a 2 x 2 dot.
QImage ringOutlinePicture(std::span<const OutlineLine> outline);
