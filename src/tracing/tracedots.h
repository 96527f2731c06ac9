#pragma once

#include "platform/imageview.h"
#include "tracing/linefinder.h"

#include <span>

// Draws each trace dot as a filled circle of its size in its bounding box, clipped to the
// picture: the pixels whose centres lie within the circle take the colour.
void drawTraceDots(MutableImageView picture, std::span<const TraceDot> dots, Color colour);
