#pragma once

#include "platform/imageview.h"
#include "tracing/littest.h"
#include "tracing/selectionrect.h"

#include <span>

// True when a calibration trace cannot tell the laser line from the rest of its area: in most of
// `rows` (image rows) that hold a lit pixel, nine in ten or more of the area's columns are lit.
// The line finder then takes the middle of each row as the line. It happens when the channel
// tested is not the laser's (a green laser tested in red) or the colour range is too wide.
bool areaLitAcross(const ImageView &image, const SelectionRect &rect, const LitTest &lit,
                   std::span<const int> rows);
