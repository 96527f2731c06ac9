#pragma once

#include <string>
#include <string_view>

// Number text, the same whatever the user's locale: always a decimal point on output.

// Plain text of a number: whole values as digits ("24"), others in their shortest exact form
// ("0.15"); never an exponent for ordinary magnitudes, never "-0".
std::string Str(double value);

// Text through a mask: "#" (whole number), "#.00" (two decimals), "#.0#" (one or two decimals),
// "-####0.0####" (at least one, at most five decimals, a leading zero, a minus sign when
// negative). Halves round away from zero; a value that rounds to zero has no minus sign.
std::string Format(double value, std::string_view mask);

// The leading number of a text read with a decimal point; 0 when there is none.
// No "inf", "nan" or hex.
double Val(std::string_view text);

// A field's number for the settings rules; reads a decimal point, and also a decimal comma
// so a user who types "0,5" is understood. 0 when the text holds no number.
double CDbl(std::string_view text);
