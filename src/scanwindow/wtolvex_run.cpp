#include "scanwindow/wtolvex.h"

// Start: built with the run driver.
void wTolvex::pbStart_Action() {}
