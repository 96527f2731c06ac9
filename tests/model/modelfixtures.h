#pragma once

// Fixtures of the model tests: ring parameters, and reading back the text the model code writes
// (lines, and the three numbers of a vertex line).

#include "model/vertexrings.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

struct ParsedVertex {
    double x = 0.0, y = 0.0, z = 0.0;
    std::string xText, yText, zText;
};

inline std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// "v x y z" with a decimal point whatever the locale; a malformed line leaves NaN in place.
inline ParsedVertex parseVertexLine(std::string_view line) {
    ParsedVertex v;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        parts.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    const auto number = [](const std::string &text) {
        double value = std::numeric_limits<double>::quiet_NaN();
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size())
            return std::numeric_limits<double>::quiet_NaN();
        return value;
    };
    if (parts.size() != 4 || parts[0] != "v") {
        v.x = v.y = v.z = std::numeric_limits<double>::quiet_NaN();
        return v;
    }
    v.xText = parts[1];
    v.yText = parts[2];
    v.zText = parts[3];
    v.x = number(v.xText);
    v.y = number(v.yText);
    v.z = number(v.zText);
    return v;
}

inline std::vector<ParsedVertex> parseVertexLines(std::string_view text) {
    std::vector<ParsedVertex> vertices;
    for (const std::string &line : splitLines(text))
        vertices.push_back(parseVertexLine(line));
    return vertices;
}

// Rings of `ringSize` segments `step` degrees apart over `gridRows` rows: one pixel per
// millimetre, one millimetre per grid row, written in metres.
inline RingParameters millimetreRings(int gridRows, int ringSize, double step) {
    RingParameters p;
    p.gridRows = gridRows;
    p.ringSize = ringSize;
    p.step = step;
    p.unit = 1;
    p.metresPerUnit = 0.001;
    p.heightScale = 1;
    p.imageSpan = 1000;
    return p;
}
