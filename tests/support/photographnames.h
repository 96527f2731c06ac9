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
