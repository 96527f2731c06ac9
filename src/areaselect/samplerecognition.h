#pragma once

#include "platform/imageview.h"
#include "tracing/linefinder.h"
#include "tracing/selectionrect.h"

#include <vector>

// The live preview of the line recognition on the 50 x 50 sample: the line finder's own lit
// test, row detection, smoothing and gap join, run on the whole sample.
struct SampleRecognition {
    std::vector<double> centres;    // the raw line position of each row, 0 for none
    std::vector<double> smoothed;   // after the smoothing
    std::vector<double> joined;     // after the gap join
    std::vector<IndexRange> spans;  // each row's lit span, empty without a line
    std::vector<IndexRange> pieces; // the rows of each joined part of the line, top down
};

// Recognises the line in `sample` with `settings` (laser colour, colour range, gap value,
// smoothing and the channels tested) and draws the result into `work`, a picture of the
// sample's size: every pixel reduced to the tested channels, each row's lit span in the trace
// colour and the joined line through the smoothed positions in the inverse trace colour.
SampleRecognition recogniseSample(const ImageView &sample, const RecognitionSettings &settings,
                                  Color traceColour, MutableImageView work);
