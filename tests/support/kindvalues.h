#pragma once

#include "scanwindow/wtolvex.h"

// An image kind's three recognition values, as a test sets them up.
struct KindValues {
    int colourRange;
    int gapValue;
    int smoothing;
};

// Sets them in the main window through its one table of each kind's fields (kind 1 centre, 2
// edge, 3 segments). Tests check the fields by name, so that the table is checked too.
inline void setKindValues(wTolvex &main, int kind, const KindValues &values) {
    main.recognitionValue(kind, SettingPair::ColourRange) = values.colourRange;
    main.recognitionValue(kind, SettingPair::GapJoin) = values.gapValue;
    main.recognitionValue(kind, SettingPair::Smoothing) = values.smoothing;
}
