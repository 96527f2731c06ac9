#pragma once

#include <cstddef>
#include <optional>
#include <set>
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

// A name read at its last run of digits: the text around it and its number.
struct NumberedName {
    std::string before, after;
    unsigned long long number = 0;
    std::size_t width = 0; // digits of a zero-padded number; 0 when it is not padded
};
// Nothing for a name without digits, or whose last number is too long to be a count.
std::optional<NumberedName> numberedName(const std::string &name);
// The name the series of `pattern` gives `number`, padded to the pattern's width.
std::string seriesName(const NumberedName &pattern, unsigned long long number);

// The numbers between the first and last of `numbers` that are none of them, as the series of
// `pattern` names them; empty when there are more than `most` of them.
ToldNames skippedNames(const NumberedName &pattern, const std::set<unsigned long long> &numbers,
                       unsigned long long most);

// What the names of the photographs a run takes (in name order) tell against the numbered
// series that more than half of them share: the same text around the number, letter case and
// the file type's ending ignored. Nothing is told when no series is shared that widely (names
// without numbers, two series of half each).
struct SeriesFaults {
    std::string example;  // the series' first name; empty when the names form no series
    ToldNames offSeries;  // named otherwise: another text around the number, or no number
    ToldNames numberedAs; // carrying a number that another one carries too (seg_7, seg_007)
    // Numbers skipped between the series' first and last, as the series names them. Only told
    // when they are few against the photographs, so that names numbered by time or by degree
    // (IMG_20240501_120301, angle_010) are no series with gaps.
    ToldNames skipped;
};
SeriesFaults seriesFaults(const std::vector<std::string> &taken);
