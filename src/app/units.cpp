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
    return static_cast<float>(std::clamp(value, -largest, largest));
}

float toMetres(float value, std::string_view code) {
    if (equalsIgnoringCase(code, "inch"))
        return single(static_cast<double>(value) * metresPerInch);
    if (equalsIgnoringCase(code, "mm"))
        return single(static_cast<double>(value) / millimetresPerMetre);
    return value;
}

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
    const float value = single(readLength(text));
    return Str(fromMetres(toMetres(value, fromCode), toCode));
}

double convertScale(double pixelsPerUnit, std::string_view fromCode, std::string_view toCode) {
    const LengthUnit *from = findLengthUnit(fromCode);
    const LengthUnit *to = findLengthUnit(toCode);
    if (!from || !to)
        return pixelsPerUnit;
    return pixelsPerUnit * to->metresPerUnit / from->metresPerUnit;
}

std::optional<std::string> unitReadoutText(std::string_view code, double pixelsPerUnit) {
    const LengthUnit *unit = findLengthUnit(code);
    if (!unit)
        return std::nullopt;
    const std::string scale = pixelsPerUnit == 0.0 ? "?" : Format(pixelsPerUnit, "#.00");
    return std::string(unit->readoutWord) + scale + " Pixels";
}
