#pragma once

#include <string_view>

// The counts and angles a model run settles from the main window's settings before and between
// its stages. Plain values in, plain values out.

// The segment field's number, read one way wherever it is read (Start's checks, the run, the
// folder step, the previews): a decimal comma counts as a point.
double readSegmentCount(std::string_view fieldText);

// The settings fields as the run reads them.
struct ScanSettings {
    double segmentsField = 0.0; // readSegmentCount of the segment field
    double degreesField = 0.0;  // CDbl of the degrees-per-segment field
    bool lathe = false;
    bool incomplete = false;
};

// Segments x grid rows beyond which a run could not hold its data (the cloud in doubles, the
// model text at about 30 bytes a vertex line and up to 32 more for its faces).
constexpr double maxModelCells = 20'000'000.0;

// Set-up of a run.
struct RunPlan {
    double segments = 0.0;   // the run's segment count: the segment field, also in lathe mode
    int capacity = 0;        // upper bound of every per-segment array (columns of the cloud)
    int progressMaximum = 0; // maximum of the progress bar over the images
    // False when the capacity is no array bound the run can size (negative, infinite, NaN, or
    // too large to hold): the run then goes straight to its end.
    bool usable = false;

    // The image pass ends when the image number passes the segment count; that image is
    // neither announced nor traced.
    bool endsPassAt(int imageNumber) const { return segments < imageNumber; }
};

// gridRows: the grid rows the calibration left, the second bound of the cloud.
RunPlan planRun(const ScanSettings &settings, int gridRows);

// The segment count of the model: 360 / degrees for a lathe model (one profile swept round a
// full turn), else the segment field.
double modelSegments(const ScanSettings &settings);

// Vertices per ring: the whole numbers 1, 2, ... up to the segment count; 0 below 1.
int ringSize(double segments);

// Degrees from one segment to the next: the typed degrees for an incomplete scan, else a full
// turn shared by the segments (for a lathe model that is the typed degrees again).
double stepDegrees(const ScanSettings &settings, double segments);

// Angle of segment s (from 1): segment 1 lies at 90 degrees, each next one step lower.
double segmentAngleDegrees(double step, int segment);

// Only closed scans (full turns and lathe models) join a ring's last vertex to its first.
bool isClosedScan(bool lathe, bool incomplete);

// Display units per grid row: the object's real height over its height in image rows, times
// the image rows per grid row.
double heightScale(double realHeight, double objectHeightRows, int gap);
