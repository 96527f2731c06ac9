#pragma once

#include <string>

// The 360-degree rule of an incomplete scan: segments times degrees per segment may not exceed a
// full turn. Each of the two fields is held to it against the other.

// The text that stands in for a value of one field that breaks the rule: a full turn over the
// other field's value, with one or two decimals (what the degrees field shows for a count).
std::string fullTurnCorrection(double otherValue);

// Whether a field's value breaks the rule against the other field's. A value is rejected only
// when it is greater than its own correction read back, so the two-decimal rounding of a
// correction (7 x 51.43) never rejects it again.
bool breaksFullTurn(double value, double otherValue);
