#include "areaselect/wareaselect.h"

#include "platform/cancelkey.h"
#include "platform/windowregistry.h"
#include "scanwindow/wtolvex.h"

#include <QApplication>
#include <QCloseEvent>

namespace {

// Notes a request to quit the program; the application turns it down while a window refuses
// to close.
class QuitWatch : public QObject {
  public:
    explicit QuitWatch(bool &asked) : asked_(asked) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            asked_ = true;
        return false;
    }

  private:
    bool &asked_;
};

} // namespace

wAreaSelect::LongOperation::LongOperation(wAreaSelect &window)
    : window_(window), quitWatch_(std::make_unique<QuitWatch>(window.quitRequested_)) {
    ++window_.operations_;
}

wAreaSelect::LongOperation::~LongOperation() {
    quitWatch_.reset();
    if (--window_.operations_ == 0 && window_.closeRequested_)
        window_.closeAfterOperation();
}

void wAreaSelect::requestClose() {
    closeRequested_ = true;
    setCancelLatch(true);
}

void wAreaSelect::closeAfterOperation() {
    closeRequested_ = false;
    const bool quit = quitRequested_;
    quitRequested_ = false;
    // The operation was stopped by the window itself; nothing of that cancel is left to stop
    // the next one.
    setCancelLatch(false);
    wTolvex::instance()->Cancelled = false;
    close();
    returnToMainWindow();
    if (quit) {
        QApplication::closeAllWindows();
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    }
}

void wAreaSelect::returnToMainWindow() {
    wTolvex::instance()->show();
    wAreaSelect::instance()->FirstTime = false;
}

void wAreaSelect::pbClose_Action() {
    if (operations_ > 0) {
        requestClose();
        return;
    }
    close();
    returnToMainWindow();
}

void wAreaSelect::closeEvent(QCloseEvent *event) {
    if (operations_ > 0) {
        requestClose();
        event->ignore();
        return;
    }
    WindowRegistry<wAreaSelect>::forget();
    // Not the dialog's own close handling, which would go through reject().
    event->accept();
    // The window has no close box, but the window system can still close it: the main window
    // must not stay hidden behind it.
    if (event->spontaneous())
        returnToMainWindow();
}
