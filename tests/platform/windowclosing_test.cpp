// The one lifetime rule of every window: a close or Quit during a long operation stops it and
// is carried out from the event loop once the operation has returned.

#include "platform/busyguard.h"
#include "platform/cancelkey.h"
#include "platform/windowclosing.h"
#include "platform/windowregistry.h"
#include "support/eventloop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window that follows the rule as the program's windows do.
class RuledWindow : public QWidget {
  public:
    static constexpr bool visibleWhenCreated = true;
    static RuledWindow *instance() { return WindowRegistry<RuledWindow>::instance(); }

  protected:
    void closeEvent(QCloseEvent *event) override {
        if (!WindowRegistry<RuledWindow>::closing(this, event))
            return;
        QWidget::closeEvent(event);
    }
};

class WindowClosing : public ::testing::Test {
  protected:
    void SetUp() override {
        backToTheEventLoop();
        setCancelLatch(false);
    }
};

TEST_F(WindowClosing, WithoutAnOperationAWindowClosesAtOnce) {
    const QPointer<RuledWindow> window(RuledWindow::instance());
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(RuledWindow::instance(), window.data());
    EXPECT_FALSE(UserCancelled());
    RuledWindow::instance()->close();
}

TEST_F(WindowClosing, DuringAnOperationTheCloseStopsItAndWaitsUntilItHasReturned) {
    const QPointer<RuledWindow> window(RuledWindow::instance());
    {
        BusyGuard operation;
        ASSERT_TRUE(operation.acquired());
        EXPECT_FALSE(window->close());
        EXPECT_TRUE(window->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // a yield
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(RuledWindow::instance(), window.data());
        EXPECT_TRUE(closeWaiting(window));
        // Every test of the cancel key stops it, not only the first.
        EXPECT_TRUE(UserCancelled());
        EXPECT_TRUE(UserCancelled());
    }
    // The handler that held the guard has not returned yet.
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(UserCancelled());
    backToTheEventLoop();
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(closeWaiting(RuledWindow::instance()));
    EXPECT_TRUE(RuledWindow::instance()->isVisible());
    RuledWindow::instance()->close();
}

TEST_F(WindowClosing, AnOperationStartedBeforeTheCloseIsCarriedOutKeepsItWaiting) {
    const QPointer<RuledWindow> window(RuledWindow::instance());
    { // the first operation, closed during it
        BusyGuard operation;
        window->close();
    }
    {
        BusyGuard next;
        ASSERT_TRUE(next.acquired());
        backToTheEventLoop(); // its yields
        EXPECT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
    }
    backToTheEventLoop();
    EXPECT_TRUE(window.isNull());
    RuledWindow::instance()->close();
}

TEST_F(WindowClosing, QuitDuringAnOperationClosesEveryWindowAndQuitsAfterIt) {
    const QPointer<RuledWindow> window(RuledWindow::instance());
    QWidget other; // a window outside the rule closes with the rest
    other.show();
    {
        BusyGuard operation;
        quitProgram();
        EXPECT_FALSE(quitting());
        EXPECT_TRUE(UserCancelled());
        backToTheEventLoop(); // the operation's yields
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(other.isVisible());
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(runUntilQuit(), 0);
    EXPECT_FALSE(other.isVisible());
    backToTheEventLoop();
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(quitting());
    EXPECT_FALSE(UserCancelled());
}

TEST_F(WindowClosing, QuitWithoutAnOperationClosesEveryWindowThenQuits) {
    const QPointer<RuledWindow> window(RuledWindow::instance());
    quitProgram();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(quitting());
    EXPECT_EQ(runUntilQuit(), 0);
    EXPECT_FALSE(quitting());
}

} // namespace
