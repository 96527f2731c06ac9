/*
 * Checks that asking the area-selection window to close while one of its long operations runs
 * leaves it open and current until that operation returns. Only then does it hide, the main window
 * come back, and wAreaSelect::instance() hand out a fresh window while the old one goes on the
 * deferred-delete pass. The fixture hooks the progress bar's valueChanged signal, so the close
 * request fires from inside the running scan or preview load and what it left behind is recorded
 * at that moment. whenTheBarPasses must be called before the operation starts, and
 * expectClosedAfterwards after it has returned.
 */
#include "areawindowfixture.h"

#include "app/app.h"
#include "app/menubar1.h"
#include "platform/arrays.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"

#include <QAction>
#include <QCloseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QtTest/qtestspontaneevent.h>
#include <algorithm>
#include <functional>
#include <string>

namespace {

// Ways the window is asked to close while one of its long operations runs.
enum class Way { Done, ProgramClose, WindowSystemClose };

struct WayCase {
    const char *name;
    Way way;
};

// Done clicks the button, ProgramClose calls close(), and WindowSystemClose delivers a QCloseEvent
// marked spontaneous, as one from the window system would be, straight to the window through
// notify.
void askToClose(wAreaSelect *area, Way way) {
    switch (way) {
    case Way::Done:
        QTest::mouseClick(area->pbClose, Qt::LeftButton);
        break;
    case Way::ProgramClose:
        area->close();
        break;
    case Way::WindowSystemClose: {
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::instance()->notify(area, &close);
        break;
    }
    }
}

class ClosingDuringAnOperation : public AreaWindowTest {
  protected:
    QPointer<wAreaSelect> window;
    bool aliveAfterTheRequest = false;
    bool openAfterTheRequest = false;

    // Runs `request` once, from inside the operation, when the window's progress bar first
    // moves past `value`.
    void whenTheBarPasses(int value, std::function<void()> request) {
        // A QPointer turns null when the window is deleted, so the later checks can tell deletion
        // apart from a dangling pointer.
        window = area;
        QObject::connect(area->ProgFile, &QProgressBar::valueChanged, area,
                         [this, value, request, done = false](int now) mutable {
                             // The mutable `done` makes the request fire once only: with value 0
                             // the first change to 1 or more triggers it, and every later change
                             // returns here.
                             if (done || now <= value)
                                 return;
                             done = true;
                             request();
                             // Flushing deferred deletes while the operation is still inside its
                             // own loop shows whether the request destroyed the window too early;
                             // aliveAfterTheRequest then records the answer.
                             QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                             aliveAfterTheRequest = !window.isNull();
                             openAfterTheRequest = aliveAfterTheRequest && window->isVisible() &&
                                                   wAreaSelect::instance() == window.data();
                         });
    }

    // The window is still there when the operation has returned; it goes from the event loop,
    // and the main window is back.
    void expectClosedAfterwards() {
        EXPECT_TRUE(aliveAfterTheRequest);
        EXPECT_TRUE(openAfterTheRequest);
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
        // Draining every posted event lets the put-off close go ahead now that the operation has
        // returned.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(main->isVisible());
        ASSERT_FALSE(window.isNull());
        EXPECT_FALSE(window->isVisible());
        // The window handed out now is a new one, hidden and with kindShown still false.
        wAreaSelect *next = wAreaSelect::instance();
        EXPECT_NE(next, window.data());
        EXPECT_FALSE(next->isVisible());
        EXPECT_FALSE(next->kindShown);
        // Only this deferred-delete pass frees the old window, turning the QPointer null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
        // The stop was the window's own: nothing is left to stop the next operation.
        EXPECT_FALSE(UserCancelled());
        EXPECT_FALSE(main->Cancelled);
        EXPECT_FALSE(LongOperation::running());
    }
};

class CloseDuringAScan : public ClosingDuringAnOperation,
                         public ::testing::WithParamInterface<WayCase> {};

TEST_P(CloseDuringAScan, StopsTheTraceAndClosesWhenItHasReturned) {
    main->SegmentsColourRange = 100;
    openTestImage(linePicture(200, 300, 120));
    drawRectangle({2, 2}, {398, 398});
    pickColour({240, 200}, {203, 203});
    // Threshold 0 fires the close on the scan's first progress step, before any sample is stored.
    whenTheBarPasses(0, [this] { askToClose(area, GetParam().way); });
    click(area->pbScan);
    expectClosedAfterwards();
    // The trace stopped at the request: no sample was taken.
    EXPECT_TRUE(std::all_of(main->Line.begin(), main->Line.end(), [](double v) { return v == 0; }));
}

// Runs the scan test once for each way of closing; each case's name becomes the test's name
// suffix.
INSTANTIATE_TEST_SUITE_P(Ways, CloseDuringAScan,
                         ::testing::Values(WayCase{"done", Way::Done},
                                           WayCase{"closed_by_the_program", Way::ProgramClose},
                                           WayCase{"closed_by_the_window_system",
                                                   Way::WindowSystemClose}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClosingDuringAnOperation, DonePressedWhileThePreviewsLoad) {
    for (int i = 1; i <= 5; ++i)
        save(QString("img%1.png").arg(i), linePicture(400, 400, 300));
    main->efSegments->setText("5");
    dialogs.folders.push_back(dir.path());
    // While the second image loads, the user works on the first one and leaves with Done.
    whenTheBarPasses(1, [this] {
        drawRectangle({2, 2}, {398, 398});
        pickColour({300, 200}, {203, 203});
        click(area->pbClose);
    });
    main->pbFolder_Action();
    expectClosedAfterwards();
    EXPECT_EQ(main->ImageColour, 0xFF0000u);
}

TEST_F(ClosingDuringAnOperation, LoadingStopsAtTheRequest) {
    for (int i = 1; i <= 5; ++i)
        save(QString("img%1.png").arg(i), linePicture(40, 40, 3));
    main->ImageFolder = dir.path();
    main->efSegments->setText("5");
    area->Process = ProcessSegments;
    area->show();
    // Threshold 1 lets the bar pass 1 before the close, which here leaves two previews loaded out
    // of five.
    whenTheBarPasses(1, [this] { area->close(); });
    area->LoadPreviews();
    ASSERT_FALSE(window.isNull());
    int loaded = 0;
    // Slot 0 is skipped because a new window's SmallPreviews holds a single null entry there, so
    // loaded previews start at index 1.
    for (std::size_t i = 1; i < window->SmallPreviews.size(); ++i)
        loaded += !window->SmallPreviews[i].isNull();
    EXPECT_EQ(loaded, 2);
    expectClosedAfterwards();
}

TEST_F(ClosingDuringAnOperation, QuitDuringAScanQuitsOnceTheScanHasReturned) {
    main->SegmentsColourRange = 100;
    openTestImage(linePicture(200, 300, 120));
    drawRectangle({2, 2}, {398, 398});
    pickColour({240, 200}, {203, 203});
    // Quit is triggered through the menu's FileQuit action, from inside the scan, rather than by
    // closing the area window.
    whenTheBarPasses(0, [] { App::instance()->MenuBar->item("FileQuit")->trigger(); });
    click(area->pbScan);
    EXPECT_TRUE(aliveAfterTheRequest);
    EXPECT_TRUE(openAfterTheRequest);
    EXPECT_TRUE(std::all_of(main->Line.begin(), main->Line.end(), [](double v) { return v == 0; }));
    // Once the scan is over the quit goes on: no window is left open.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_NE(wAreaSelect::instance(), window.data());
    EXPECT_FALSE(UserCancelled());
}

} // namespace
