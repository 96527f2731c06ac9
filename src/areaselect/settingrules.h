#pragma once

#include "app/settinglimits.h"

struct PairValues {
    int slider; // where the slider goes (it stops at its own ends besides)
    int stored; // what the main window keeps for the kind
};

// The values that the number typed into a pair's field gives.
PairValues pairValues(SettingPair pair, double number);
