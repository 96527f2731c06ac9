#pragma once

#include <string>
#include <string_view>
#include <type_traits>

// Number text, the same whatever the process locale: always a decimal point on output, and
// Val reads only a decimal point. Infinite and NaN values are written as zero ("0", "0.0", ...)
// so every text we write reads back as a finite number.

// Plain text of a number: whole values as digits ("24", "-3"), others in their shortest exact
// form ("0.15", "0.2"); never "-0". Magnitudes from 1e-6 up to 1e15 never use an exponent;
// outside that range the shortest form with an exponent ("1e+15", "1e-07") is written.
std::string Str(double value);

// The same for a single-precision value: its shortest text as a float ("7.874016").
std::string Str(float value);

// Whole numbers of any integer type, without the int-to-float/double ambiguity.
template <typename T>
requires std::is_integral_v<T> std::string Str(T value) { return Str(static_cast<double>(value)); }

// Text through a mask: "#" (whole number; zero gives "0"), "#.00" (two decimals), "#.0#" (one or
// two decimals), "-####0.0####" (at least one, at most five decimals). The whole part always has
// at least one digit ("0.5"), and negative values carry a minus sign under every mask. Halves
// round away from zero, judged on the shortest decimal text of the value: 2.675 counts as a half
// ("2.68") although the double lies just below it. A value that rounds to zero has no minus sign.
std::string Format(double value, std::string_view mask);

// The same text added to the end of `out`: a model's coordinates go straight into its text.
void appendFormat(std::string &out, double value, std::string_view mask);

// The leading number of a text: blanks, an optional sign, digits with an optional decimal point,
// an optional exponent. 0 when there is none ("abc", "", "."); no "inf", "nan" or hex ("0x10"
// gives 0). Values beyond the double range give the largest finite value of that sign or 0.
double Val(std::string_view text);

// A field's number for the settings rules: like Val, and when the text holds no decimal point
// its commas count as decimal points, so a user who types "0,5" is understood.
double CDbl(std::string_view text);

// A length the user typed (object height, calibration distance): a comma is a decimal mark
// exactly where a point would be, so "0,12" and "0.12" are the same length everywhere it is read.
double readLength(std::string_view text);

// What follows the number that Val reads at the start of the text ("12 cm" gives " cm"); nothing
// when there is none.
std::string_view textAfterNumber(std::string_view text);

// The same length text with every comma made a point, as the preferences file holds it.
std::string pointedLength(std::string_view text);

// True when the text, blanks around it allowed, is exactly one number as CDbl reads it.
bool isNumberText(std::string_view text);
