#pragma once

// File names of a folder of photographs, for the tests of their numbered series.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

using Names = std::vector<std::string>;

// <before><number><after> for the numbers from..to by `step`, padded to `width` digits.
inline Names numberedNames(const std::string &before, int from, int to, const std::string &after,
                           int width = 0, int step = 1) {
    Names names;
    for (int n = from; n <= to; n += step) {
        std::string digits = std::to_string(n);
        if (std::ssize(digits) < width)
            digits.insert(0, width - digits.size(), '0');
        names.push_back(before + digits + after);
    }
    return names;
}

// step_num<from>.png .. step_num<to>.png, as a capture script names them, without the numbers
// `gone`.
inline Names captureNames(int from, int to, const std::vector<int> &gone = {}) {
    Names names;
    for (int n = from; n <= to; ++n)
        if (std::find(gone.begin(), gone.end(), n) == gone.end())
            names.push_back("step_num" + std::to_string(n) + ".png");
    return names;
}

inline Names without(Names names, const Names &gone) {
    for (const std::string &name : gone)
        std::erase(names, name);
    return names;
}

// `name` put in at place `at`.
inline Names with(Names names, std::size_t at, const std::string &name) {
    names.insert(names.begin() + static_cast<std::ptrdiff_t>(at), name);
    return names;
}

// Names of photographs taken every `tenths` of a second from `hour`:`minute`:`second` on, as a
// camera writes the second each was taken in, across minutes and midnight (the date goes from
// 2026-12-16 to 2026-12-17). `name` makes one from the date (YYYYMMDD) and the hour, minute and
// second.
template <typename MakeName>
Names timedNames(int count, int hour, int minute, int second, int tenths, MakeName name) {
    Names names;
    for (int i = 0; i < count; ++i) {
        const int at = ((hour * 60 + minute) * 60 + second) + i * tenths / 10;
        const int date = at >= 24 * 3600 ? 20261217 : 20261216;
        const int t = at % (24 * 3600);
        names.push_back(name(date, t / 3600, t / 60 % 60, t % 60));
    }
    return names;
}

inline std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// IMG_20261216_235930.jpg, as phones name photographs.
inline std::string phoneName(int date, int h, int m, int s) {
    return "IMG_" + std::to_string(date) + "_" + twoDigits(h) + twoDigits(m) + twoDigits(s) +
           ".jpg";
}

// WIN_20261217_12_00_10_Pro.jpg, as a laptop's camera app names them.
inline std::string laptopName(int date, int h, int m, int s) {
    return "WIN_" + std::to_string(date) + "_" + twoDigits(h) + "_" + twoDigits(m) + "_" +
           twoDigits(s) + "_Pro.jpg";
}

// 2026-12-16 12.03.52.png, as other tools name them.
inline std::string dottedName(int date, int h, int m, int s) {
    const std::string d = std::to_string(date);
    return d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + " " + twoDigits(h) + "." +
           twoDigits(m) + "." + twoDigits(s) + ".png";
}
