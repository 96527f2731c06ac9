#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The numbered names of a folder of photographs: the series a capture script or a camera
// writes (step_num1.png .. step_num36.png, IMG_0012.JPG ..), and the names that leave it.

// Names that a message tells: the first few and how many there are in all, so that no list as
// long as a typed count is ever built.
struct ToldNames {
    static constexpr std::size_t shown = 3;
    std::vector<std::string> first; // at most `shown`
    unsigned long long count = 0;

    void add(std::string name);
    bool empty() const { return count == 0; }
    bool operator==(const ToldNames &) const = default;
};

// A name read as runs of digits and the text around them: texts[0] digits[0] texts[1] ...
// texts.back(), the file type's ending left in the last text.
struct NameRuns {
    std::vector<std::string> texts, digits; // texts.size() == digits.size() + 1
};
NameRuns nameRuns(const std::string &name);

// Which of a name's runs of digits are a date and the time of day after it, as cameras, phones
// and capture apps write them: 20261216_235930 (a phone's time may carry milliseconds),
// 20261217_12_00_10, 2024-05-01 12.03.52, 20240501120310.
std::vector<bool> clockRuns(const std::vector<std::string> &digits);

// What makes names one series: the text around their numbers, letter case and the file type's
// ending ignored (IMG_0001.JPG and img_0002.jpg, IMG_20261216_235930.jpg and
// IMG_20261217_000001.jpg are each one series).
std::vector<std::string> seriesForm(const std::string &name);

// The series more than half of `names` share (at least two of them); nothing when none is
// shared that widely (names without numbers, two series of half each).
std::optional<std::vector<std::string>> sharedSeries(const std::vector<std::string> &names);

// The numbers skipped by the count of `names`, all of one series (see seriesFaults), as the
// series names them (step_num17.jpg among step_num1..36, seg0016.png among seg0000..0035);
// empty when the names are not all of one series, when no run of digits counts them, or when
// more than `most` numbers are skipped (more gaps than photographs missing means the names are
// no such series). `accounted`: names that are no photographs of the scan yet hold their number
// in the series (the centre or edge image chosen from inside the numbering).
ToldNames seriesGaps(const std::vector<std::string> &names, unsigned long long most,
                     const std::vector<std::string> &accounted = {});

// What the names of the photographs a run takes (in name order) tell against the series that
// more than half of them share. A series is judged only where its names count: exactly one run
// of digits changes from name to name in steps of one (step_num1, IMG_0012, the 001 of
// scan_20240501_001). Runs of a date and a time of day (IMG_20261216_235930,
// WIN_20261217_12_00_10_Pro, 2024-05-01 12.03.52) are no count: they judge no gap and no copy,
// and neither do numbers that skip more than a quarter as many as there are photographs (time
// in seconds, degrees).
struct SeriesFaults {
    std::string example;  // the series' first name; empty when the names form no series
    ToldNames offSeries;  // named otherwise, among the series: another text, or no number
    ToldNames numberedAs; // carrying a number that another one carries too (seg_7, seg_007)
    // Numbers skipped between the series' first and last, as the series names them.
    ToldNames skipped;
    // Names of other series after the series' last: the count reaches past the series' end
    // into the next series of the folder (step_num_table1.jpg after step_num36.jpg).
    ToldNames after;
};
// `accounted`: as for seriesGaps.
SeriesFaults seriesFaults(const std::vector<std::string> &taken,
                          const std::vector<std::string> &accounted = {});
