/*
 * Creates the one App and runs its first activation. The App is built on first request, given the
 * shared menu bar and bound to its items; Activate reads the preferences, shows the unit and sets
 * the main window's four start and finish areas once.
 */
#include "app/app.h"

#include "app/menubar1.h"
#include "platform/prefsfolder.h"
#include "platform/yield.h"
#include "scanwindow/wtolvex.h"

#include <QAction>
#include <QCoreApplication>

App *App::instance() {
    static App *app = nullptr;
    if (app == nullptr) {
        app = new App();
        // The menu bar must be in place before bindMenuHandlers, which looks items up by name.
        app->MenuBar = MenuBar1::instance();
        app->bindMenuHandlers();
    }
    return app;
}

// Parented to the application object, which deletes it on teardown.
App::App() : QObject(QCoreApplication::instance()) {}

void App::bindMenuHandlers() {
    const std::pair<const char *, void (App::*)()> bindings[] = {
        {"AppleAbout", &App::_AppleAbout_Action},
        {"UnitsMillimetres", &App::_UnitsMillimetres_Action},
        {"UnitsMetres", &App::_UnitsMetres_Action},
        {"UnitsInches", &App::_UnitsInches_Action},
        {"WindowStatus", &App::_WindowStatus_Action},
    };
    for (const auto &[name, handler] : bindings)
        connect(MenuBar->item(name), &QAction::triggered, this, handler);
}

void App::Activate() {
    // Marked before anything that can yield, so an activation during the yields returns.
    if (startupDone || activationBegun_)
        return;
    activationBegun_ = true;
    OpenPrefs();
    UpdateUnitDisplay();
    startupDone = true;
    wTolvex *main = wTolvex::instance();
    // Kinds 1 to 4 each get the area from (0,0) to (1,1), with events handled between them.
    for (int kind = 1; kind <= 4; ++kind) {
        main->StartX[kind] = 0;
        main->StartY[kind] = 0;
        main->FinishX[kind] = 1;
        main->FinishY[kind] = 1;
        yieldToEvents();
    }
    ensurePreferencesFolder();
    wTolvex::instance()->ChangeFigures();
}
