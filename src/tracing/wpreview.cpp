#include "tracing/wpreview.h"

#include "platform/windowcontent.h"
#include "platform/windowregistry.h"

#include <QCloseEvent>

wPreview *wPreview::instance() { return WindowRegistry<wPreview>::instance(); }

wPreview::wPreview()
{
    setWindowTitle("Centre Calibration");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    content_ = installWindowContent(this, QSize(440, 569), true);
}

void wPreview::closeEvent(QCloseEvent *event)
{
    WindowRegistry<wPreview>::forget();
    QDialog::closeEvent(event);
}
