#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// One row of the LengthUnit table: the display units of every length the user sees or types.
struct LengthUnit {
    std::string_view code;         // "mm", "m", "inch": the unit line of the preferences file
    double metresPerUnit;          // App.UnitMultiply while the unit is in force
    std::string_view menuItemName; // item of the Units menu that carries the check mark
    std::string_view menuCaption;
    std::string_view readoutWord; // start of the scale readout, "1 Metre = "
};

// The three rows in menu order: millimetres, metres, inches.
const std::array<LengthUnit, 3> &lengthUnits();

// The row of a unit code, letter case ignored; none for any other text.
const LengthUnit *findLengthUnit(std::string_view code);

// A unit a typed length may name after its number: the three of the table and a few more that a
// user may reach for ("12 cm", "2 ft").
struct NamedUnit {
    std::string_view name; // "centimetres", as messages name it
    double metresPerUnit;
    std::string_view code; // its row of the table ("mm", "m", "inch"); empty for the others
};

// A length as the user types it in a field: its number (a comma is a decimal mark; 0 when there
// is none), and the unit named right after it, if any: "120 mm", "4.7in", "4.7\"", "12 cm".
// Other text after the number ("0.12 tall") names nothing and is passed over.
struct TypedLength {
    double value = 0.0;
    const NamedUnit *named = nullptr;
};
TypedLength readTypedLength(std::string_view text);

// Start's verdict on a typed length, `what` naming the field ("object height"): nothing when it
// is a number above 0 that names no unit or the unit in force (`unitCode`), else the message.
std::optional<std::string> typedLengthRefusal(std::string_view what, std::string_view text,
                                              std::string_view unitCode);

// FieldChanger's conversion of one length field: the text read as a typed length (a comma is a
// decimal mark) and rounded to single precision, into metres by the former code and out of
// metres by the new code (a code that is not in the table counts as metres), each step rounded
// to single precision; the result is the single-precision value's Str. "0.2" from "m" to "mm"
// gives "200".
std::string convertLengthText(std::string_view text, std::string_view fromCode,
                              std::string_view toCode);

// The same for a field as typed: a length that names the former unit is converted and names the
// new one ("120 mm" to "0.12 m"); one that names another unit is left as typed, since its number
// is not in the former unit.
std::string convertTypedLength(std::string_view text, std::string_view fromCode,
                               std::string_view toCode);

// The scale in pixels per display unit after a change of unit, so the readout stays true until
// the next calibration. A code that is not in the table leaves the scale as it is.
double convertScale(double pixelsPerUnit, std::string_view fromCode, std::string_view toCode);

// The text of the scale readout: "1 Metre = ? Pixels" while the scale is exactly 0, otherwise
// "1 Metre = ", the scale under "#.00" and " Pixels" (word by unit). None for a code that is not
// in the table: the readout then keeps its text.
std::optional<std::string> unitReadoutText(std::string_view code, double pixelsPerUnit);
