#include "app/wabout.h"

#include "platform/windowregistry.h"

#include <QCloseEvent>

wAbout *wAbout::instance() { return WindowRegistry<wAbout>::instance(); }

wAbout::wAbout()
{
    setWindowTitle("About");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(300, 340);
}

void wAbout::closeEvent(QCloseEvent *event)
{
    WindowRegistry<wAbout>::forget();
    QWidget::closeEvent(event);
}
