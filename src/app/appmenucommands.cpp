/*
 * Menu handlers for About and Status: each shows its single window and brings it to the front.
 */
#include "app/app.h"

#include "app/wabout.h"
#include "scanwindow/wstatus.h"

void App::_AppleAbout_Action() {
    wAbout *about = wAbout::instance();
    about->show();
    about->raise();
    about->activateWindow();
}

void App::_WindowStatus_Action() {
    wStatus *status = wStatus::instance();
    status->placeBesideMainWindow();
    status->raise();
}
