/*
 * Checks a segment field against the other under the 360-degree rule and gives its corrected text.
 */
#include "scanwindow/fullturn.h"

#include "platform/numbertext.h"

std::string fullTurnCorrection(double otherValue) { return Format(360.0 / otherValue, "#.0#"); }

bool breaksFullTurn(double value, double otherValue) {
    return value * otherValue > 360.0 && value > CDbl(fullTurnCorrection(otherValue));
}
