#pragma once

#include "app/settinglimits.h"
#include "platform/imageview.h"

#include <array>
#include <string>
#include <string_view>

// The settings that the preferences file keeps, as the windows hold them. The member values are
// the defaults used for a missing file and for every line that is missing or not valid.
struct Preferences {
    std::string UnitText = "m";
    std::string HeightText = "0.2";       // efHeight, as typed
    std::string CalDistanceText = "0.15"; // efCalDistance, as typed
    int CentreColourRange = 100;
    int EdgeColourRange = 100;
    int SegmentsColourRange = 100;
    int CentreGapValue = 40;
    int EdgeGapValue = 40;
    int SegmentsGapValue = 40;
    int CentreSmoothing = 0;
    int EdgeSmoothing = 0;
    int SegmentsSmoothing = 0;
    std::string SegmentsText = "24"; // efSegments, as typed; read back as TotalSegments
    Color TraceColour = 0xffffff;

    bool operator==(const Preferences &) const = default;
};

inline constexpr std::string_view prefsHeader = "Tolvex Version 1.6 Preferences";
inline constexpr std::string_view prefsHeaderVersion1 = "Tolvex Version 1 Preferences";
inline constexpr std::string_view prefsHeaderVersion15 = "Tolvex Version 1.5 Preferences";

// Unknown: the first line is none of the three headers, so the file holds no settings of ours.
enum class PrefsLayout { Version1, Version15, Version16, Unknown };

// Each setting of the file, for telling which came from it.
enum class PrefsItem {
    UnitText,
    HeightText,
    CalDistanceText,
    CentreColourRange,
    EdgeColourRange,
    SegmentsColourRange,
    CentreGapValue,
    EdgeGapValue,
    SegmentsGapValue,
    CentreSmoothing,
    EdgeSmoothing,
    SegmentsSmoothing,
    TotalSegments,
    TraceColour,
};
inline constexpr int prefsItemCount = static_cast<int>(PrefsItem::TraceColour) + 1;

// The lines of the current layout: the header, the items in order, the colour on three lines.
inline constexpr int prefsLineCount = prefsItemCount + 3;

// One of the nine recognition values: which item it is, its line in the current layout (the
// header is line 1), where Preferences holds it, the image kind (numbered as the windows number
// them: 1 centre, 2 edge, 3 segments) and the setting pair it belongs to, whose stored limits are
// the values a file may give it. The one table of them: reading, writing and the windows' copies
// go through it.
struct RecognitionRow {
    PrefsItem item;
    int line;
    int Preferences::*member;
    int kind;
    SettingPair pair;
};
// clang-format off
inline constexpr std::array<RecognitionRow, 9> recognitionRows = {{
    {PrefsItem::CentreColourRange, 5, &Preferences::CentreColourRange, 1, SettingPair::ColourRange},
    {PrefsItem::EdgeColourRange, 6, &Preferences::EdgeColourRange, 2, SettingPair::ColourRange},
    {PrefsItem::SegmentsColourRange, 7, &Preferences::SegmentsColourRange, 3, SettingPair::ColourRange},
    {PrefsItem::CentreGapValue, 8, &Preferences::CentreGapValue, 1, SettingPair::GapJoin},
    {PrefsItem::EdgeGapValue, 9, &Preferences::EdgeGapValue, 2, SettingPair::GapJoin},
    {PrefsItem::SegmentsGapValue, 10, &Preferences::SegmentsGapValue, 3, SettingPair::GapJoin},
    {PrefsItem::CentreSmoothing, 11, &Preferences::CentreSmoothing, 1, SettingPair::Smoothing},
    {PrefsItem::EdgeSmoothing, 12, &Preferences::EdgeSmoothing, 2, SettingPair::Smoothing},
    {PrefsItem::SegmentsSmoothing, 13, &Preferences::SegmentsSmoothing, 3, SettingPair::Smoothing},
}};
// clang-format on

struct PrefsReading {
    PrefsLayout layout = PrefsLayout::Version16;
    Preferences values;
    int TotalSegments = 24;                      // the segment count of SegmentsText
    std::array<bool, prefsItemCount> fromFile{}; // false: the setting holds its default

    bool isFromFile(PrefsItem item) const { return fromFile[static_cast<int>(item)]; }
};

// Reads the whole text of a preferences file, line by line (LF, CRLF or CR). The first line
// chooses the layout by its header (letter case and blanks around it ignored); a file with any
// other first line is not read at all: every setting keeps its default. A setting whose line is
// missing or not valid for it keeps its default: a unit that is not in the unit table, a length
// that Start would not read as a number above 0 (readTypedLength), a number line that is not one
// number, a range, gap or smoothing that the area-selection window cannot store (storedLimits: a
// colour range above 255, a smoothing outside 0 to 10), a segment count that Start reads as
// below 1 or above the most a run may build (readSegmentCount), or a colour component outside 0
// to 255 (the whole trace colour then). An empty number line reads as 0. Lengths and the segment
// field keep their text as the file holds it, when it is UTF-8 without control characters, so
// that Start reads the same after a restart ("0.12 m", "36 photos"); the unit code is stored as
// the table writes it.
PrefsReading readPreferences(std::string_view fileText);

// The message of a preferences file that is not one (PrefsLayout::Unknown), at `path`.
std::string unreadablePreferencesText(std::string_view path);

// The exact text of the file: the prefsLineCount lines of the current layout, each ending in LF.
// Numbers are written with Format "#", colour components with Str; line breaks and other
// control characters inside a field's text become blanks so the layout cannot shift.
std::string preferencesText(const Preferences &prefs);
