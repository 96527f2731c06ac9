#pragma once

#include "platform/arrays.h"

#include <optional>
#include <span>
#include <string>

// Pieces of the pass over the segment images that do not touch a window.

// Copies a traced line into the cloud's column for the segment: line holds the laser x per grid
// row from element 1 on (element 0 unused, 0 = no line); grid rows 1 to gridRows are copied.
// Rows or a segment the cloud has no element for are left out, so a taller image never writes
// past the cloud.
void storeTracedLine(Array2D &cloud, int segment, std::span<const double> line, int gridRows);

// The larger side of a picture; the ring outlines are scaled by it.
double imageSpan(int width, int height);

// "Image 3 of 24": the image in work.
std::string imageStatusText(int imageNumber, double segments);

// The time-remaining text at file index k (from 1), given the ticks elapsed since Start read
// twice; nothing in the first two iterations, when the text stays as it is.
std::optional<std::string> timeRemainingText(double segments, int k, int elapsedTicks1,
                                             int elapsedTicks2);
