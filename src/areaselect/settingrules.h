#pragma once

#include "app/settinglimits.h"

struct PairValues {
    int slider; // where the slider goes (it stops at its own ends besides)
    int stored; // what the main window keeps for the kind
};

// The values that the number typed into a pair's field gives; the stored one is always within
// the pair's storedLimits, so the preferences file takes it back.
PairValues pairValues(SettingPair pair, double number);
