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
//
// A lamp or daylight lighting part of the area (half its width, from one side or as a gradient)
// reaches across no row, yet its trace is the middle of the lamp's light and the line: such a
// row's lit pixels reach over a quarter of the width. A laser line, wide or saturated, stays far
// narrower, and a bright band lit across (a turntable's edge) holds few rows. Measured
// (bench/measure_litacross): where a sound scan traces the line, at most 8 rows in 100 of a
// photograph are that wide; where a lamp or daylight over half the width moves the trace, 63 in
// 100 or more.
struct LitRows {
    long long lit = 0;    // rows of the area that hold a lit pixel
    long long across = 0; // of them, rows lit nearly from side to side
    long long wide = 0;   // of them, rows lit over a quarter of the width or more (across too)

    // A row whose first and last lit pixels are `left` and `right` (-1 when none is lit) in an
    // area `width` columns wide.
    void add(int left, int right, int width) {
        if (left < 0)
            return;
        ++lit;
        const long long span = right - left + 1;
        across += 10 * span >= 9LL * width ? 1 : 0;
        wide += 4 * span >= width ? 1 : 0;
    }

    LitRows &operator+=(const LitRows &other) {
        lit += other.lit;
        across += other.across;
        wide += other.wide;
        return *this;
    }
    bool operator==(const LitRows &) const = default;
};

// True when most of the rows that hold a lit pixel are lit nearly from side to side.
bool mostRowsLitAcross(const LitRows &rows);

// True when most of the rows that hold a lit pixel are lit over a quarter of the width or more:
// something besides the laser lights part of the area.
bool mostRowsLitWide(const LitRows &rows);

// The area whose trace was lit across, for the message.
enum class TracedArea { Centre, Edge, Segments };

// What the user is told: the whole area counts as lit, and how to set the recognition right.
std::string litAcrossText(TracedArea area);

// The same for one segment photograph lit across among others that are not (a lamp left on for
// it), naming it.
std::string litAcrossPhotographText(const std::string &path);

// The same for one segment photograph whose rows are lit over part of the area, not across: a
// lamp or daylight lit it. Names it.
std::string litPartPhotographText(const std::string &path);

// The note under the area-selection window's canvas after a test scan of an area lit across.
std::string litAcrossNote();
