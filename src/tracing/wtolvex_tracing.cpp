#include "scanwindow/wtolvex.h"

// Tracing and calibration; built with the line finder's window side.
void wTolvex::FindLine(int, int) {}
void wTolvex::FindHeightGrid() {}
void wTolvex::CentreCalibrate() {}
void wTolvex::NewCentreCalib() {}
bool wTolvex::EdgeCalibrate() { return false; }
