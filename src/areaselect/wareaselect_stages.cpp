#include "areaselect/wareaselect.h"

// The set-up stages, the stage buttons, the test trace and the canvas's mouse work; built with
// the second part of the window.
void wAreaSelect::Activate() {}
void wAreaSelect::Initiate() {}
void wAreaSelect::pbArea_Action() {}
void wAreaSelect::pbColour_Action() {}
void wAreaSelect::pbZoom_Action() {}
void wAreaSelect::pbSelectImage_Action() {}
void wAreaSelect::pbScan_Action() {}
void wAreaSelect::pbClose_Action() {}
void wAreaSelect::Canvas1_MouseMove(int, int) {}
void wAreaSelect::Canvas1_MouseUp(int, int) {}
void wAreaSelect::Canvas1_MouseDrag(int, int) {}
bool wAreaSelect::Canvas1_MouseDown(int, int) { return true; }
