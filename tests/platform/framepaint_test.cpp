// Widgets driven by long operations: a change is painted from the event loop, at most once a
// screen frame for all of them together, and the last change is always painted. The tests run
// the event loop until the paints are done instead of waiting on the clock.

#include "platform/framepaint.h"
#include "platform/yield.h"
#include "support/eventloop.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

class PaintCounter : public QObject {
  public:
    int paints = 0;
    int paintedValue = -1;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            if (const auto *bar = qobject_cast<QProgressBar *>(watched))
                paintedValue = bar->value();
        }
        return QObject::eventFilter(watched, event);
    }
};

class ProgressBars : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        first = new QProgressBar;
        second = new QProgressBar;
        layout->addWidget(first);
        layout->addWidget(second);
        first->setMaximum(1000);
        second->setMaximum(1000);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        first->installEventFilter(&firstPaints);
        second->installEventFilter(&secondPaints);
        untilPaintsDone();
        firstPaints.paints = secondPaints.paints = 0;
    }

    std::unique_ptr<QWidget> window;
    QProgressBar *first = nullptr;
    QProgressBar *second = nullptr;
    PaintCounter firstPaints;
    PaintCounter secondPaints;
};

TEST_F(ProgressBars, AChangeIsPaintedFromTheEventLoopNotAtOnce) {
    setBarValueAtNextFrame(first, 500);
    EXPECT_EQ(firstPaints.paints, 0);
    EXPECT_EQ(first->value(), 500);
    EXPECT_TRUE(paintsWaiting());

    untilPaintsDone();
    EXPECT_EQ(firstPaints.paints, 1);
    EXPECT_EQ(firstPaints.paintedValue, 500);
}

TEST_F(ProgressBars, ChangesWithinAFrameArePaintedOnceAndTheLastOneShows) {
    setBarValueAtNextFrame(first, 100);
    setBarValueAtNextFrame(second, 100);
    untilPaintsDone();
    // Both bars go in the same paint.
    EXPECT_EQ(firstPaints.paints, 1);
    EXPECT_EQ(secondPaints.paints, 1);

    // Every pump until the frame is over leaves the new values unpainted; the paint that ends
    // the frame shows the last one.
    int changes = 1;
    int value = 101;
    setBarValueAtNextFrame(first, value);
    while (paintsWaiting()) {
        EXPECT_EQ(firstPaints.paints, 1) << changes;
        value = 101 + changes++ % 800;
        setBarValueAtNextFrame(first, value);
        yieldNow();
    }
    EXPECT_GT(changes, 1);
    EXPECT_EQ(firstPaints.paints, 2);
    EXPECT_EQ(firstPaints.paintedValue, value);
    EXPECT_EQ(secondPaints.paints, 1);
}

TEST_F(ProgressBars, AMaximumIsPaintedAtTheNextFrameToo) {
    setBarMaximumAtNextFrame(first, 0);
    setBarMaximumAtNextFrame(first, 480);
    EXPECT_EQ(firstPaints.paints, 0);
    EXPECT_EQ(first->maximum(), 480);
    untilPaintsDone();
    EXPECT_EQ(firstPaints.paints, 1);
}

TEST_F(ProgressBars, ABarWithItsUpdatesSwitchedOffStaysSo) {
    first->setUpdatesEnabled(false);
    setBarValueAtNextFrame(first, 300);
    EXPECT_FALSE(first->updatesEnabled());
    first->setUpdatesEnabled(true);
}

TEST_F(ProgressBars, ABarDeletedWhileItsPaintWaitsIsLeftAlone) {
    setBarValueAtNextFrame(first, 10);
    QCoreApplication::processEvents();
    setBarValueAtNextFrame(second, 20); // within the frame: waits for the timer
    delete second;
    second = nullptr;
    untilPaintsDone();
    EXPECT_EQ(first->value(), 10);
    // The pacing goes on for the bars still there.
    setBarValueAtNextFrame(first, 11);
    untilPaintsDone();
    EXPECT_EQ(firstPaints.paintedValue, 11);
}

TEST_F(ProgressBars, ALabelTextIsPaintedAtThePumpAndAnUnchangedTextNotAgain) {
    auto *label = new QLabel("Image 1 of 9", window.get());
    label->show();
    backToTheEventLoop();
    PaintCounter labelPaints;
    label->installEventFilter(&labelPaints);

    setLabelTextAtNextFrame(label, "Image 2 of 9");
    EXPECT_EQ(label->text(), "Image 2 of 9");
    EXPECT_EQ(labelPaints.paints, 0);
    untilPaintsDone();
    EXPECT_EQ(labelPaints.paints, 1);

    setLabelTextAtNextFrame(label, "Image 2 of 9");
    EXPECT_FALSE(paintsWaiting());
    QCoreApplication::processEvents();
    EXPECT_EQ(labelPaints.paints, 1);
}

} // namespace
