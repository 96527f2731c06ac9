#include "scanwindow/wtolvex.h"

// The six guided steps and Calibrate; built with the guided workflow.
void wTolvex::pbCentre_Action() {}
void wTolvex::pbHeight_Action() {}
void wTolvex::pbEdge_Action() {}
void wTolvex::pbFolder_Action() {}
void wTolvex::pbOutput_Action() {}
void wTolvex::pbScan_Action() {}
