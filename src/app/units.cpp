/*
 * Handles lengths in the three display units (mm, m, inch) and the scale readout. A typed length
 * is read as a number followed by an optional unit word or sign, which is looked up in a wider
 * table of six named units. Only three of those units have a code that links them to the
 * display-unit table. Conversions between display units always pass through metres, and each step
 * is rounded to single precision by single. typedLengthRefusal, convertTypedLength and
 * convertScale all compare units through these two tables.
 */
#include "app/units.h"

#include "platform/numbertext.h"
#include "platform/textcase.h"

#include <algorithm>
#include <limits>

namespace {

// FieldChanger keeps its own factors; they equal the table's.
constexpr double millimetresPerMetre = 1000.0;
constexpr double metresPerInch = 0.0254;

// Rounded to single precision; beyond its range held at the largest single, so an absurd length
// stays a number instead of becoming infinite.
float single(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    // The clamp comes before the cast because converting a double outside float's range is
    // undefined. For example, 1e40 becomes the largest float.
    return static_cast<float>(std::clamp(value, -largest, largest));
}

// Any code other than "inch" or "mm" leaves the value unchanged, so an unknown code counts as
// metres. For example, 120 with "mm" gives 0.12.
float toMetres(float value, std::string_view code) {
    if (equalsIgnoringCase(code, "inch"))
        return single(static_cast<double>(value) * metresPerInch);
    if (equalsIgnoringCase(code, "mm"))
        return single(static_cast<double>(value) / millimetresPerMetre);
    return value;
}

// clang-format off
constexpr NamedUnit namedUnits[] = {
    {"millimetres", 0.001, "mm"}, {"centimetres", 0.01, ""}, {"metres", 1.0, "m"},
    {"inches", 0.0254, "inch"},   {"feet", 0.3048, ""},       {"yards", 0.9144, ""},
};
// clang-format on

struct UnitSpelling {
    std::string_view text;
    int unit; // index in namedUnits
};

// Words, matched whole and letter case ignored.
constexpr UnitSpelling unitWords[] = {
    {"mm", 0},   {"millimetre", 0}, {"millimetres", 0}, {"millimeter", 0}, {"millimeters", 0},
    {"cm", 1},   {"centimetre", 1}, {"centimetres", 1}, {"centimeter", 1}, {"centimeters", 1},
    {"m", 2},    {"metre", 2},      {"metres", 2},      {"meter", 2},      {"meters", 2},
    {"in", 3},   {"inch", 3},       {"inches", 3},      {"ft", 4},         {"foot", 4},
    {"feet", 4}, {"yd", 5},         {"yard", 5},        {"yards", 5},
};

// Signs, matched at the start: the longer first, so '' is an inch and not a foot.
constexpr UnitSpelling unitSigns[] = {
    {"''", 3}, {"\"", 3}, {"\u2033", 3}, {"'", 4}, {"\u2032", 4},
};

// Only ASCII letters form a word. Signs such as the multi-byte double prime therefore fall through
// to the sign table.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

const NamedUnit *unitNamedBy(std::string_view rest) {
    // When the rest is all blanks, find_first_not_of returns npos; the min limits it to the size,
    // so the rest becomes empty.
    const std::size_t start = std::min(rest.find_first_not_of(" \t"), rest.size());
    rest.remove_prefix(start);
    std::size_t letters = 0;
    while (letters < rest.size() && isLetter(rest[letters]))
        ++letters;
    if (letters > 0) {
        const std::string_view word = rest.substr(0, letters);
        for (const UnitSpelling &spelling : unitWords)
            if (equalsIgnoringCase(spelling.text, word))
                return &namedUnits[spelling.unit];
        // A word that is not a unit ends the search without trying the signs. "0.12 tall" and "12
        // mmx" both name nothing.
        return nullptr;
    }
    for (const UnitSpelling &spelling : unitSigns)
        if (rest.starts_with(spelling.text))
            return &namedUnits[spelling.unit];
    return nullptr;
}

// Codes are compared only for units that have one. An empty code therefore never matches
// centimetres, feet or yards, and yields nullptr.
const NamedUnit *namedUnitOfCode(std::string_view code) {
    for (const NamedUnit &unit : namedUnits)
        if (!unit.code.empty() && equalsIgnoringCase(unit.code, code))
            return &unit;
    return nullptr;
}

// This is the mirror of toMetres. 0.11938 m to "mm" gives about 119.38.
float fromMetres(float value, std::string_view code) {
    if (equalsIgnoringCase(code, "inch"))
        return single(static_cast<double>(value) / metresPerInch);
    if (equalsIgnoringCase(code, "mm"))
        return single(static_cast<double>(value) * millimetresPerMetre);
    return value;
}

} // namespace

const std::array<LengthUnit, 3> &lengthUnits() {
    static const std::array<LengthUnit, 3> table = {{
        {"mm", 0.001, "UnitsMillimetres", "Millimetres", "1 Millimetre = "},
        {"m", 1.0, "UnitsMetres", "Metres", "1 Metre = "},
        {"inch", 0.0254, "UnitsInches", "Inches", "1 Inch = "},
    }};
    return table;
}

const LengthUnit *findLengthUnit(std::string_view code) {
    for (const LengthUnit &unit : lengthUnits())
        if (equalsIgnoringCase(unit.code, code))
            return &unit;
    return nullptr;
}

std::string convertLengthText(std::string_view text, std::string_view fromCode,
                              std::string_view toCode) {
    // Example: "4.7" from "inch" to "mm" goes through 0.11938 m and comes out as about 119.38.
    const float value = single(readLength(text));
    return Str(fromMetres(toMetres(value, fromCode), toCode));
}

std::string convertTypedLength(std::string_view text, std::string_view fromCode,
                               std::string_view toCode) {
    const NamedUnit *named = readTypedLength(text).named;
    // Text naming any unit other than the former one is returned as typed. This includes a unit
    // with no code, such as "12 cm", which namedUnitOfCode can never return.
    if (named && named != namedUnitOfCode(fromCode))
        return std::string(text);
    std::string converted = convertLengthText(text, fromCode, toCode);
    if (named)
        converted += " " + std::string(toCode);
    return converted;
}

TypedLength readTypedLength(std::string_view text) {
    const std::string pointed = pointedLength(text);
    return {Val(pointed), unitNamedBy(textAfterNumber(pointed))};
}

std::optional<std::string> typedLengthRefusal(std::string_view what, std::string_view text,
                                              std::string_view unitCode) {
    const TypedLength typed = readTypedLength(text);
    const std::string field = "The " + std::string(what);
    // Written as !(value > 0) so that a NaN value is refused as well.
    if (!(typed.value > 0))
        return field + " must be a number greater than 0.";
    const NamedUnit *inForce = namedUnitOfCode(unitCode);
    // The length is accepted when it names no unit, when the unit in force has no named-unit row,
    // or when the two units match.
    if (!typed.named || !inForce || typed.named == inForce)
        return std::nullopt;
    const std::string inForceName(inForce->name);
    // Example: "12 cm" with "m" in force gives 12 × 0.01 / 1 = 0.12, so the message suggests
    // typing "0.12".
    const double converted = typed.value * typed.named->metresPerUnit / inForce->metresPerUnit;
    std::string message = field + " \"" + std::string(text) + "\" is in " +
                          std::string(typed.named->name) + ", but the unit in force is " +
                          inForceName + " (Units menu). Type it in " + inForceName + ": \"" +
                          Str(single(converted)) + "\"";
    // Only the table's units can be put in force.
    if (const LengthUnit *row = findLengthUnit(typed.named->code))
        message += ", or choose " + std::string(row->menuCaption) + " in the Units menu";
    return message + ".";
}

double convertScale(double pixelsPerUnit, std::string_view fromCode, std::string_view toCode) {
    const LengthUnit *from = findLengthUnit(fromCode);
    const LengthUnit *to = findLengthUnit(toCode);
    if (!from || !to)
        return pixelsPerUnit;
    // Pixels per unit scale with the size of the new unit. For example, 500 pixels per metre
    // becomes 500 × 0.001 / 1 = 0.5 pixels per millimetre.
    return pixelsPerUnit * to->metresPerUnit / from->metresPerUnit;
}

std::optional<std::string> unitReadoutText(std::string_view code, double pixelsPerUnit) {
    const LengthUnit *unit = findLengthUnit(code);
    if (!unit)
        return std::nullopt;
    // Only an exact 0 shows "?"; any other value, however small, is formatted.
    const std::string scale = pixelsPerUnit == 0.0 ? "?" : Format(pixelsPerUnit, "#.00");
    return std::string(unit->readoutWord) + scale + " Pixels";
}
