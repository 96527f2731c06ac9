/*
 * Fuzzes the preferences reader and writer with two checks on each input. The raw bytes are first
 * read as a preferences file: whatever the reader keeps must pass each value's limits, and writing
 * it and reading it again must give the same values, segment count and text. The same bytes then
 * feed a FuzzedDataProvider that builds arbitrary Preferences, which are written and read back.
 * That check requires each valid value to survive, each other one to fall back to its default, and
 * the text to keep its line count. The recognitionRows and lengthFields tables let both checks
 * walk the fields through member pointers.
 */
#include "app/prefsformat.h"
#include "app/settinglimits.h"
#include "app/units.h"
#include "fuzzcheck.h"
#include "model/runplan.h"
#include "platform/doubletoint.h"
#include "platform/numbertext.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// A recognition value counts as valid when isStorable accepts it for the row's pair; both checks
// use this same test.
bool allows(const RecognitionRow &row, int value) { return isStorable(row.pair, value); }

// Pairs a text member of Preferences with the PrefsItem that tells whether the reader took it from
// the file, so both length fields can be checked in one loop.
struct TextField {
    std::string Preferences::*field;
    PrefsItem item;
};

// SegmentsText is not listed here because it also yields TotalSegments and is checked on its own.
constexpr TextField lengthFields[] = {
    {&Preferences::HeightText, PrefsItem::HeightText},
    {&Preferences::CalDistanceText, PrefsItem::CalDistanceText},
};

// Control means bytes below 0x20 other than tab, and 0x7f; bytes from 0x80 up are not control.
bool isControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t') || u == 0x7f;
}

// Tab and 0x20 to 0x7e only; an empty text passes.
bool isPrintableAscii(const std::string &text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == '\t' || (u >= 0x20 && u < 0x7f);
    });
}

// The text as the check below expects the writer to store it: each control character becomes a
// space, so "12\n5" becomes "12 5".
std::string blanked(std::string text) {
    std::replace_if(text.begin(), text.end(), isControl, ' ');
    return text;
}

// As Start reads the fields: the number at the start, whatever follows it.
bool isLength(const std::string &text) { return readTypedLength(text).value > 0; }

// Valid counts run from 1 to maximumRunSegments inclusive; 0 or a negative count fails.
bool isSegmentCount(const std::string &text) {
    const double count = readSegmentCount(text);
    return count >= 1 && count <= maximumRunSegments;
}

// Whatever a file holds, what the reader makes of it is written and read back unchanged.
void anyFileReadsBackAsWritten(std::string_view fileText) {
    const PrefsReading first = readPreferences(fileText);
    // An unrecognised layout must yield only defaults, with no item marked as read from the file.
    if (first.layout == PrefsLayout::Unknown) {
        FUZZ_CHECK(first.values == Preferences{});
        FUZZ_CHECK(std::none_of(first.fromFile.begin(), first.fromFile.end(),
                                [](bool fromFile) { return fromFile; }));
    }
    // Whatever the input, each kept value must pass the limits the writer's check uses, and the
    // unit must be a known one.
    for (const RecognitionRow &row : recognitionRows)
        FUZZ_CHECK(allows(row, first.values.*row.member));
    for (const TextField &t : lengthFields)
        FUZZ_CHECK(isLength(first.values.*t.field));
    FUZZ_CHECK(isSegmentCount(first.values.SegmentsText));
    FUZZ_CHECK(first.TotalSegments >= 1 && first.TotalSegments <= maximumRunSegments);
    FUZZ_CHECK(findLengthUnit(first.values.UnitText) != nullptr);

    // Round trip: the reader's own values, once written, must read back in the Version16 layout
    // with every item from the file, and writing them again must give identical text.
    const std::string written = preferencesText(first.values);
    const PrefsReading second = readPreferences(written);
    FUZZ_CHECK(second.layout == PrefsLayout::Version16);
    FUZZ_CHECK(second.values == first.values);
    FUZZ_CHECK(second.TotalSegments == first.TotalSegments);
    FUZZ_CHECK(std::all_of(second.fromFile.begin(), second.fromFile.end(),
                           [](bool fromFile) { return fromFile; }));
    FUZZ_CHECK(preferencesText(second.values) == written);
}

// Any settings, also ones no window would hold, keep the file's layout; each valid value
// comes back as it was, each other one as its default.
void anySettingsKeepTheLayout(FuzzedDataProvider &in) {
    // Fields are filled in a fixed order from the provider, so one input always builds the same
    // settings.
    Preferences p;
    p.UnitText = in.ConsumeRandomLengthString(12);
    p.HeightText = in.ConsumeRandomLengthString(24);
    p.CalDistanceText = in.ConsumeRandomLengthString(24);
    for (const RecognitionRow &row : recognitionRows)
        p.*row.member = in.ConsumeIntegral<int>();
    p.SegmentsText = in.ConsumeRandomLengthString(16);
    p.TraceColour = in.ConsumeIntegral<Color>();

    const std::string text = preferencesText(p);
    // Whatever the strings hold, newlines included, the text has exactly prefsLineCount newlines,
    // so no value can split a line or add one.
    FUZZ_CHECK(std::count(text.begin(), text.end(), '\n') == prefsLineCount);
    const PrefsReading r = readPreferences(text);
    const Preferences defaults;
    FUZZ_CHECK(r.layout == PrefsLayout::Version16);

    // A known unit must be kept as its code; any unit not taken from the file must be the default.
    const LengthUnit *unit = findLengthUnit(p.UnitText);
    if (unit)
        FUZZ_CHECK(r.isFromFile(PrefsItem::UnitText) && r.values.UnitText == unit->code);
    if (!r.isFromFile(PrefsItem::UnitText))
        FUZZ_CHECK(r.values.UnitText == defaults.UnitText);

    for (const TextField &t : lengthFields) {
        // Control characters are written as blanks, and what stands then is read back when Start
        // reads a length from it; a text past ASCII only when it is well-formed.
        const std::string written = blanked(p.*t.field);
        // Only printable ASCII that reads as a positive length is required to be kept; other texts
        // may be dropped, but a kept one must equal its blanked form.
        if (isPrintableAscii(written) && isLength(written))
            FUZZ_CHECK(r.isFromFile(t.item));
        if (r.isFromFile(t.item))
            FUZZ_CHECK(isLength(written) && r.values.*t.field == written);
        else
            FUZZ_CHECK(r.values.*t.field == defaults.*t.field);
    }

    // A recognition value is marked as read exactly when it is valid.
    for (const RecognitionRow &row : recognitionRows) {
        const bool valid = allows(row, p.*row.member);
        FUZZ_CHECK(r.isFromFile(row.item) == valid);
        FUZZ_CHECK(r.values.*row.member == (valid ? p.*row.member : defaults.*row.member));
    }

    const std::string &segments = p.SegmentsText;
    if (isPrintableAscii(segments) && isSegmentCount(segments)) {
        FUZZ_CHECK(r.isFromFile(PrefsItem::TotalSegments));
        FUZZ_CHECK(r.TotalSegments == toInteger(readSegmentCount(segments)));
    }
    // A kept count is stored blanked and gives TotalSegments; otherwise the default text and 24
    // segments stand.
    if (r.isFromFile(PrefsItem::TotalSegments)) {
        FUZZ_CHECK(r.values.SegmentsText == blanked(segments));
        FUZZ_CHECK(isSegmentCount(blanked(segments)));
        FUZZ_CHECK(r.TotalSegments == toInteger(readSegmentCount(blanked(segments))));
    } else {
        FUZZ_CHECK(r.values.SegmentsText == defaults.SegmentsText);
        FUZZ_CHECK(r.TotalSegments == 24);
    }

    FUZZ_CHECK(r.isFromFile(PrefsItem::TraceColour));
    // The colour is always read back, with only its low 24 bits: 0xff123456 comes back as
    // 0x123456.
    FUZZ_CHECK(r.values.TraceColour == (p.TraceColour & 0xffffffu));
}

} // namespace

// Each input runs both checks, first as file text and then as a source of settings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    anyFileReadsBackAsWritten(std::string_view(reinterpret_cast<const char *>(data), size));
    FuzzedDataProvider in(data, size);
    anySettingsKeepTheLayout(in);
    return 0;
}
