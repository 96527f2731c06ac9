#pragma once

#include <string>

// Whether a trace found a line or only an area lit from side to side. The line finder takes the
// middle of the first and last lit pixels of each row as the line, so a row whose lit pixels
// reach across nine tenths of the area's width or more gives the area's middle, not the laser.
// This happens when the colour range is too wide for a dim laser (a line of red 100 with a range
// of 100 lights every pixel above red 0) or the channel tested is not the laser's.
//
// The row is judged by the reach of its lit pixels, not by how many are lit: on a black backdrop
// many pixels stay at red 0, yet the trace is still the middle. Measured on dim-laser photographs
// (bench/measure_litacross): where a range traces the line, at most 1 row in 1000 of a
// photograph reaches across; a range 10 to 15 wider lights most rows across.
struct LitRows {
    long long lit = 0;    // rows of the area that hold a lit pixel
    long long across = 0; // of them, rows lit nearly from side to side

    // A row whose first and last lit pixels are `left` and `right` (-1 when none is lit) in an
    // area `width` columns wide.
    void add(int left, int right, int width) {
        if (left < 0)
            return;
        ++lit;
        across += 10LL * (right - left + 1) >= 9LL * width ? 1 : 0;
    }

    LitRows &operator+=(const LitRows &other) {
        lit += other.lit;
        across += other.across;
        return *this;
    }
    bool operator==(const LitRows &) const = default;
};

// True when most of the rows that hold a lit pixel are lit nearly from side to side.
bool mostRowsLitAcross(const LitRows &rows);

// The area whose trace was lit across, for the message.
enum class TracedArea { Centre, Edge, Segments };

// What the user is told: the whole area counts as lit, and how to set the recognition right.
std::string litAcrossText(TracedArea area);

// The same for one segment photograph lit across among others that are not (a lamp left on for
// it), naming it.
std::string litAcrossPhotographText(const std::string &path);

// The note under the area-selection window's canvas after a test scan of an area lit across.
std::string litAcrossNote();
