#pragma once

#include "app/app.h"
#include "app/startup.h"

#include <QCoreApplication>

// Starts the program as main() does and lets the event loop run until the application's first
// activation has done its work.
inline App *startAndActivate() {
    startTolvex();
    App *app = App::instance();
    for (int pump = 0; pump < 100 && !app->startupDone; ++pump)
        QCoreApplication::processEvents();
    return app;
}
