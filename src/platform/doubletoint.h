#pragma once

// The one conversion from a computed Double to an Integer used everywhere:
// halves round away from zero, values beyond the Integer range saturate, NaN gives 0.
int toInteger(double value);
