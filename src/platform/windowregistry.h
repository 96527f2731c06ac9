#pragma once

#include "platform/longoperation.h"

#include <QPointer>
#include <QWidget>

// One open instance per window class. instance() returns the open window or builds a fresh one
// (shown at once when its layout says visible). A window's close event begins with closing(),
// so the next reference creates a new instance even before Qt's deferred delete has run.
template <typename Window> class WindowRegistry {
  public:
    static Window *instance() {
        if (open().isNull()) {
            auto *window = new Window();
            open() = window;
            window->setAttribute(Qt::WA_DeleteOnClose);
            if (Window::visibleWhenCreated)
                window->show();
        }
        return open().data();
    }

    static bool isOpen() { return !open().isNull(); }
    static void forget() { open().clear(); }

    // True when the window closes now and has been forgotten; false when the close waits for a
    // running long operation (the event is ignored, see longoperation.h).
    static bool closing(QWidget *window, QCloseEvent *event) {
        if (!closeNowOrAfterWork(window, event))
            return false;
        forget();
        return true;
    }

  private:
    static QPointer<Window> &open() {
        static QPointer<Window> pointer;
        return pointer;
    }
};
