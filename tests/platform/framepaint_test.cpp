// Widgets driven by long operations: a change is painted at a pump of the event loop, at most
// once a screen frame for all of them together, and the last change is always painted.

#include "platform/framepaint.h"
#include "platform/yield.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QEvent>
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
        // A frame after any earlier request, so the next one is painted at once.
        QTest::qWait(40);
        firstPaints.paints = secondPaints.paints = 0;
    }

    std::unique_ptr<QWidget> window;
    QProgressBar *first = nullptr;
    QProgressBar *second = nullptr;
    PaintCounter firstPaints;
    PaintCounter secondPaints;
};

TEST_F(ProgressBars, AChangeIsPaintedAtThePumpNotAtOnce) {
    setBarValueQuietly(first, 500);
    EXPECT_EQ(firstPaints.paints, 0);
    EXPECT_EQ(first->value(), 500);

    QCoreApplication::processEvents();
    EXPECT_EQ(firstPaints.paints, 1);
}

TEST_F(ProgressBars, ChangesWithinAFrameArePaintedOnceAndTheLastOneShows) {
    QElapsedTimer clock;
    clock.start();
    setBarValueQuietly(first, 100);
    setBarValueQuietly(second, 100);
    yieldNow();
    // Both bars go in the same pump.
    EXPECT_EQ(firstPaints.paints, 1);
    EXPECT_EQ(secondPaints.paints, 1);

    for (int value = 101; value <= 400; ++value) {
        setBarValueQuietly(first, value);
        yieldNow();
    }
    const qint64 took = clock.elapsed();
    // Far fewer paints than changes: one a frame (about 17 ms at 60 Hz) at most.
    EXPECT_LE(firstPaints.paints, 2 + took / 10);
    EXPECT_LT(firstPaints.paints, 300);

    // The last value is painted once the frame is over, with no further change.
    QTest::qWait(60);
    EXPECT_EQ(firstPaints.paintedValue, 400);
}

TEST_F(ProgressBars, AMaximumChangesQuietlyToo) {
    setBarMaximumQuietly(first, 0);
    setBarMaximumQuietly(first, 480);
    EXPECT_EQ(firstPaints.paints, 0);
    EXPECT_EQ(first->maximum(), 480);
    QTest::qWait(60);
    EXPECT_GE(firstPaints.paints, 1);
}

TEST_F(ProgressBars, ABarWithItsUpdatesSwitchedOffStaysSo) {
    first->setUpdatesEnabled(false);
    setBarValueQuietly(first, 300);
    EXPECT_FALSE(first->updatesEnabled());
    first->setUpdatesEnabled(true);
}

TEST_F(ProgressBars, ABarDeletedWhileItsPaintWaitsIsLeftAlone) {
    setBarValueQuietly(first, 10);
    QCoreApplication::processEvents();
    setBarValueQuietly(second, 20); // within the frame: waits for the timer
    delete second;
    second = nullptr;
    QTest::qWait(60);
    EXPECT_EQ(first->value(), 10);
    // The pacing goes on for the bars still there.
    setBarValueQuietly(first, 11);
    QTest::qWait(60);
    EXPECT_EQ(firstPaints.paintedValue, 11);
}

TEST_F(ProgressBars, ALabelTextIsPaintedAtThePumpAndAnUnchangedTextNotAgain) {
    auto *label = new QLabel("Image 1 of 9", window.get());
    label->show();
    QTest::qWait(40);
    PaintCounter labelPaints;
    label->installEventFilter(&labelPaints);

    setLabelTextQuietly(label, "Image 2 of 9");
    EXPECT_EQ(label->text(), "Image 2 of 9");
    EXPECT_EQ(labelPaints.paints, 0);
    yieldNow();
    EXPECT_EQ(labelPaints.paints, 1);

    QTest::qWait(40);
    setLabelTextQuietly(label, "Image 2 of 9");
    yieldNow();
    EXPECT_EQ(labelPaints.paints, 1);
}

} // namespace
