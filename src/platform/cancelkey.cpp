/*
 * One static filter on the application object sets a file-level latch, and UserCancelled reads and
 * clears it, so each Escape press cancels at most one check.
 */
#include "platform/cancelkey.h"

#include "platform/busyguard.h"
#include "platform/windowclosing.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace {
bool latched = false;

class CancelKeyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    // The press is only observed: returning the base result lets Escape still reach its target
    // widget.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && BusyGuard::busy() &&
            QApplication::activeModalWidget() == nullptr)
            latched = true;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void installCancelKeyFilter() {
    static CancelKeyFilter *filter = nullptr;
    // Repeat calls, or calls before the application object exists, install nothing.
    if (filter == nullptr && QCoreApplication::instance() != nullptr) {
        filter = new CancelKeyFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

bool UserCancelled() {
    const bool was = latched;
    latched = false;
    return was || stopRequested();
}

void setCancelLatch(bool pressed) { latched = pressed; }
