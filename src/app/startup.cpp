#include "app/startup.h"

#include "app/app.h"
#include "platform/longoperation.h"
#include "scanwindow/wtolvex.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

void startTolvex() {
    QApplication::setApplicationName("Tolvex");
    QApplication::setApplicationVersion(TOLVEX_VERSION);
    QApplication::setQuitOnLastWindowClosed(false);
    installCancelKeyFilter();
    App *app = App::instance();
    wTolvex::instance();
    // The first activation comes after the event loop has started; Qt may report activation
    // late, twice or (offscreen) never, so both paths lead to the same one-time work.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, app,
                     [app](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             app->Activate();
                     });
    QTimer::singleShot(0, app, &App::Activate);
}
