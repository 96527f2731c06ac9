#include "scanwindow/wtolvex.h"

// The scan settings rules; built with the settings work.
void wTolvex::efCalDistance_TextChange() {}
void wTolvex::efSegments_TextChange() {}
void wTolvex::efVertical_TextChange() {}
void wTolvex::efHeight_TextChange() {}
void wTolvex::efDegrees_TextChange() {}
void wTolvex::cbIncomplete_Action() {}
void wTolvex::cbLathe_Action() {}
void wTolvex::BevelButton1_Action() {}
void wTolvex::BevelButton2_Action() {}
void wTolvex::BevelButton3_Action() {}
void wTolvex::ChangeFigures() {}
