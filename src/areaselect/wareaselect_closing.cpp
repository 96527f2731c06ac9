#include "areaselect/wareaselect.h"

#include "platform/windowregistry.h"
#include "scanwindow/wtolvex.h"

#include <QCloseEvent>

void wAreaSelect::returnToMainWindow() {
    wTolvex::instance()->show();
    wAreaSelect::instance()->kindShown = false;
}

// While a preview load or a test scan runs, Done only stops it; the window closes once the
// operation has returned (longoperation.h).
void wAreaSelect::pbClose_Action() {
    if (close())
        returnToMainWindow();
}

void wAreaSelect::closeEvent(QCloseEvent *event) {
    const bool waited = closeWaiting(this);
    if (!WindowRegistry<wAreaSelect>::closing(this, event))
        return;
    // Not the dialog's own close handling, which would go through reject().
    event->accept();
    // The window has no close box, but the window system can still close it, and Done may
    // have waited for an operation: the main window must not stay hidden behind it. Quit
    // closes that too.
    if ((event->spontaneous() || waited) && !quitting())
        returnToMainWindow();
}
