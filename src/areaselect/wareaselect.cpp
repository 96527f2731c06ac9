#include "areaselect/wareaselect.h"

#include "platform/windowcontent.h"
#include "platform/windowregistry.h"

#include <QCloseEvent>

wAreaSelect *wAreaSelect::instance() { return WindowRegistry<wAreaSelect>::instance(); }

wAreaSelect::wAreaSelect()
{
    setWindowTitle("Area Selection");
    content_ = installWindowContent(this, QSize(842, 527), true);
}

void wAreaSelect::closeEvent(QCloseEvent *event)
{
    WindowRegistry<wAreaSelect>::forget();
    QDialog::closeEvent(event);
}
