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

// FieldChanger's conversion of one length field: the text read as a typed length (a comma is a
// decimal mark) and rounded to single
// precision, into metres by the former code and out of metres by the new code (a code that is
// not in the table counts as metres), each step rounded to single precision; the result is the
// single-precision value's Str. "0.2" from "m" to "mm" gives "200".
std::string convertLengthText(std::string_view text, std::string_view fromCode,
                              std::string_view toCode);

// The scale in pixels per display unit after a change of unit, so the readout stays true until
// the next calibration. A code that is not in the table leaves the scale as it is.
double convertScale(double pixelsPerUnit, std::string_view fromCode, std::string_view toCode);

// The text of the scale readout: "1 Metre = ? Pixels" while the scale is exactly 0, otherwise
// "1 Metre = ", the scale under "#.00" and " Pixels" (word by unit). None for a code that is not
// in the table: the readout then keeps its text.
std::optional<std::string> unitReadoutText(std::string_view code, double pixelsPerUnit);
