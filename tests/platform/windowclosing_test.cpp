// The one lifetime rule of every window: a close or Quit during a long operation stops it and
// is carried out from the event loop once the operation has returned.

#include "platform/longoperation.h"
#include "platform/windowregistry.h"
#include "support/eventloop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Windows that follow the rule as the program's windows do.
template <int Kind> class Ruled : public QWidget {
  public:
    static constexpr bool visibleWhenCreated = true;
    static Ruled *instance() { return WindowRegistry<Ruled>::instance(); }

  protected:
    void closeEvent(QCloseEvent *event) override {
        if (!WindowRegistry<Ruled>::closing(this, event))
            return;
        QWidget::closeEvent(event);
    }
};
using RuledWindow = Ruled<1>;
using OtherWindow = Ruled<2>; // a window whose close does not concern the work (Status, About)

class WindowClosing : public ::testing::Test {
  protected:
    void SetUp() override {
        backToTheEventLoop();
        LongOperation::clearStopRequest();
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

TEST_F(WindowClosing, DuringAnOperationTheCloseOfItsWindowStopsItAndWaitsUntilItHasReturned) {
    const QPointer<RuledWindow> window(RuledWindow::instance());
    {
        LongOperation operation(window);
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

TEST_F(WindowClosing, DuringAnOperationAnotherWindowClosesAtOnceAndTheWorkGoesOn) {
    const QPointer<RuledWindow> itsWindow(RuledWindow::instance());
    const QPointer<OtherWindow> other(OtherWindow::instance());
    {
        LongOperation operation(itsWindow);
        EXPECT_TRUE(other->close());
        EXPECT_FALSE(other->isVisible());
        EXPECT_FALSE(closeWaiting(other));
        EXPECT_NE(OtherWindow::instance(), other.data()) << "the next reference makes a new one";
        EXPECT_FALSE(UserCancelled());
        EXPECT_TRUE(operation.finished());
    }
    backToTheEventLoop();
    EXPECT_FALSE(itsWindow.isNull());
    EXPECT_TRUE(other.isNull());
    OtherWindow::instance()->close();
    RuledWindow::instance()->close();
}

TEST_F(WindowClosing, CommandsThatWaitForTheWorkAreCarriedOutInTurnAfterIt) {
    std::vector<int> done;
    afterWork([&] { done.push_back(1); }); // nothing runs: at once
    {
        LongOperation operation;
        afterWork([&] { done.push_back(2); });
        afterWork([&] { done.push_back(3); });
        backToTheEventLoop(); // the operation's yields
        EXPECT_EQ(done, std::vector<int>{1});
        EXPECT_TRUE(operation.finished()) << "a waiting command does not stop the work";
    }
    EXPECT_EQ(done, std::vector<int>{1}) << "not under the handler that ran the work";
    backToTheEventLoop();
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3}));
}

TEST_F(WindowClosing, AnOperationStartedBeforeTheCloseIsCarriedOutKeepsItWaiting) {
    const QPointer<RuledWindow> window(RuledWindow::instance());
    { // the first operation, its window closed during it
        LongOperation operation(window);
        window->close();
    }
    {
        LongOperation next;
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
        LongOperation operation;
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
