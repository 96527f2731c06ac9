#include "app/prefsformat.h"

#include "app/settinglimits.h"
#include "app/units.h"
#include "model/runplan.h"
#include "platform/doubletoint.h"
#include "platform/numbertext.h"
#include "platform/textcase.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

std::vector<std::string_view> splitLines(std::string_view text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom))
        text.remove_prefix(bom.size());
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7f; }

// Well-formed UTF-8: no stray or missing continuation byte, no overlong form, no surrogate, nothing
// past U+10FFFF. Such a text comes back from a window's field byte for byte.
bool isUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int more = 0;
        unsigned lowest = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xc2 && lead <= 0xdf) {
            more = 1;
            lowest = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            more = 2;
            lowest = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            more = 3;
            lowest = 0x10000;
        } else {
            return false;
        }
        if (text.size() - i <= static_cast<std::size_t>(more))
            return false;
        unsigned code = lead & (0x3fu >> more);
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3fu);
        }
        if (code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

// A field's text as the file may give it back to the field: what the writer can write.
bool isFieldText(std::string_view text) {
    return isUtf8(text) && std::none_of(text.begin(), text.end(), [](char c) {
               return isControl(static_cast<unsigned char>(c));
           });
}

// A number line: empty reads as 0 (older writers left 0 as an empty line); otherwise the line
// must hold exactly one number.
std::optional<double> numberLine(std::string_view line) {
    if (trimmed(line).empty())
        return 0.0;
    if (!isNumberText(line))
        return std::nullopt;
    return CDbl(line);
}

std::optional<int> integerLine(std::string_view line) {
    const std::optional<double> value = numberLine(line);
    if (!value)
        return std::nullopt;
    return toInteger(*value);
}

// The file's lines by number, from 1; a line past the end is missing.
class Lines {
  public:
    explicit Lines(std::string_view text) : lines_(splitLines(text)) {}
    std::optional<std::string_view> at(int line) const {
        const auto index = static_cast<std::size_t>(line - 1);
        if (line < 1 || index >= lines_.size())
            return std::nullopt;
        return lines_[index];
    }

  private:
    std::vector<std::string_view> lines_;
};

// The lines of the current layout besides the recognition values' (recognitionRows).
constexpr int headerLine = 1;
constexpr int unitLine = 2;
constexpr int heightLine = 3;
constexpr int calDistanceLine = 4;
constexpr int segmentsLine = 14;
constexpr int colourLine = 15; // red, then green and blue on the two lines after it
// The first layout kept three lines where the recognition values are and no colour.
constexpr int version1SegmentsLine = 8;

class Loader {
  public:
    explicit Loader(PrefsReading &reading) : reading_(reading) {}

    void unit(std::optional<std::string_view> line) {
        const LengthUnit *unit = line ? findLengthUnit(trimmed(*line)) : nullptr;
        if (unit)
            take(PrefsItem::UnitText, reading_.values.UnitText, std::string(unit->code));
    }

    // A length keeps the text as typed when Start reads a number above 0 from it; a unit named
    // after the number is Start's to judge against the unit then in force.
    void length(std::optional<std::string_view> line, PrefsItem item, std::string &field) {
        if (!line || !isFieldText(*line) || !(readTypedLength(*line).value > 0))
            return;
        take(item, field, std::string(*line));
    }

    // A recognition value must be one the area-selection window can store: a gap join of 0 or
    // 5000 typed there is the user's, not damage.
    void count(std::optional<std::string_view> line, PrefsItem item, int &setting,
               SettingPair pair) {
        const std::optional<int> value = line ? integerLine(*line) : std::nullopt;
        if (value && isStorable(pair, *value))
            take(item, setting, *value);
    }

    void segments(std::optional<std::string_view> line) {
        if (!line || !isFieldText(*line))
            return;
        const double value = readSegmentCount(*line);
        if (!(value >= 1 && value <= maximumRunSegments))
            return;
        take(PrefsItem::TotalSegments, reading_.TotalSegments, toInteger(value));
        reading_.values.SegmentsText = std::string(*line);
    }

    void colour(std::optional<std::string_view> red, std::optional<std::string_view> green,
                std::optional<std::string_view> blue) {
        std::array<int, 3> parts{};
        const std::array<std::optional<std::string_view>, 3> lines = {red, green, blue};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::optional<int> value = lines[i] ? integerLine(*lines[i]) : std::nullopt;
            if (!value || *value < 0 || *value > 255)
                return;
            parts[i] = *value;
        }
        take(PrefsItem::TraceColour, reading_.values.TraceColour,
             rgb(parts[0], parts[1], parts[2]));
    }

  private:
    template <typename T> void take(PrefsItem item, T &setting, T value) {
        setting = std::move(value);
        reading_.fromFile[static_cast<int>(item)] = true;
    }

    PrefsReading &reading_;
};

// Control characters would break the one-value-per-line layout; tabs are kept.
std::string fieldLine(std::string_view text) {
    std::string line(text);
    for (char &c : line)
        if (isControl(static_cast<unsigned char>(c)))
            c = ' ';
    return line;
}

} // namespace

PrefsReading readPreferences(std::string_view fileText) {
    PrefsReading reading;
    Preferences &v = reading.values;
    const Lines lines(fileText);
    Loader load(reading);

    const std::string_view header = trimmed(lines.at(headerLine).value_or(std::string_view{}));
    if (equalsIgnoringCase(header, prefsHeaderVersion1))
        reading.layout = PrefsLayout::Version1;
    else if (equalsIgnoringCase(header, prefsHeaderVersion15))
        reading.layout = PrefsLayout::Version15;
    else if (!equalsIgnoringCase(header, prefsHeader))
        reading.layout = PrefsLayout::Unknown;
    if (reading.layout == PrefsLayout::Unknown)
        return reading;

    load.unit(lines.at(unitLine));
    load.length(lines.at(heightLine), PrefsItem::HeightText, v.HeightText);
    load.length(lines.at(calDistanceLine), PrefsItem::CalDistanceText, v.CalDistanceText);
    if (reading.layout == PrefsLayout::Version1) {
        load.segments(lines.at(version1SegmentsLine));
    } else if (reading.layout == PrefsLayout::Version16) {
        for (const RecognitionRow &row : recognitionRows)
            load.count(lines.at(row.line), row.item, v.*row.member, row.pair);
        load.segments(lines.at(segmentsLine));
        load.colour(lines.at(colourLine), lines.at(colourLine + 1), lines.at(colourLine + 2));
    }
    return reading;
}

std::string preferencesText(const Preferences &prefs) {
    std::array<std::string, prefsLineCount> lines;
    const auto line = [&lines](int number) -> std::string & { return lines.at(number - 1); };
    line(headerLine) = prefsHeader;
    line(unitLine) = fieldLine(prefs.UnitText);
    line(heightLine) = fieldLine(prefs.HeightText);
    line(calDistanceLine) = fieldLine(prefs.CalDistanceText);
    for (const RecognitionRow &row : recognitionRows)
        line(row.line) = Format(prefs.*row.member, "#");
    line(segmentsLine) = fieldLine(prefs.SegmentsText);
    line(colourLine) = Str(redOf(prefs.TraceColour));
    line(colourLine + 1) = Str(greenOf(prefs.TraceColour));
    line(colourLine + 2) = Str(blueOf(prefs.TraceColour));
    std::string text;
    for (const std::string &each : lines) {
        text += each;
        text += '\n';
    }
    return text;
}

std::string unreadablePreferencesText(std::string_view path) {
    return "The preferences file\n" + std::string(path) +
           "\nis not a Tolvex preferences file, so Tolvex starts with its default settings. The "
           "file will be replaced by one that holds them.";
}
