/*
 * Checks several things. One is what activation does to the main window's selection rectangles,
 * once and on repeats. Others are how the windows' instance() accessors reuse, replace and
 * recreate windows, and where the status window is placed at the main window's first activation.
 * The last is that the shared menu bar finds its items by name and is reachable from each window.
 * All tests share one application and its windows, so the first two put back the values they
 * change.
 */
#include "app/app.h"
#include "app/menubar1.h"
#include "app/wabout.h"
#include "areaselect/wareaselect.h"
#include "scanwindow/wstatus.h"
#include "scanwindow/wtolvex.h"
#include "tracing/wpreview.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(Startup, FirstActivationGivesEveryKindTheWholeImageOnce) {
    App *app = App::instance();
    app->Activate();
    wTolvex *main = wTolvex::instance();
    // Kinds 1 to 4 start with the whole image, from 0,0 to 1,1; kind 0 is left with a finish of
    // 0,0.
    for (int kind = 1; kind <= 4; ++kind) {
        EXPECT_EQ(main->StartX[kind], 0.0f);
        EXPECT_EQ(main->StartY[kind], 0.0f);
        EXPECT_EQ(main->FinishX[kind], 1.0f);
        EXPECT_EQ(main->FinishY[kind], 1.0f);
    }
    EXPECT_EQ(main->FinishX[0], 0.0f);
    EXPECT_EQ(main->FinishY[0], 0.0f);

    // A later activation (another application and back) keeps what the user selected.
    main->StartX[3] = 0.25f;
    app->Activate();
    // processEvents lets anything the activation queued run before the check.
    QApplication::processEvents();
    EXPECT_EQ(main->StartX[3], 0.25f);
    // Put back so later tests in this program see the whole image again.
    main->StartX[3] = 0.0f;
}

TEST(Startup, QueuedActivationsAfterTheFirstChangeNothing) {
    // Qt may report activation late or twice; those reports find the work done.
    App *app = App::instance();
    app->Activate();
    ASSERT_TRUE(app->startupDone);
    wTolvex *main = wTolvex::instance();
    main->FinishY[2] = 0.5f;
    const QString unit = app->UnitText;
    // Two zero-delay timers post Activate twice, as late or repeated reports from Qt would, and
    // processEvents runs both.
    QTimer::singleShot(0, app, &App::Activate);
    QTimer::singleShot(0, app, &App::Activate);
    QApplication::processEvents();
    EXPECT_EQ(main->FinishY[2], 0.5f);
    EXPECT_EQ(app->UnitText, unit);
    main->FinishY[2] = 1.0f;
}

TEST(Accessors, TwoReferencesReturnOneInstance) {
    EXPECT_EQ(wTolvex::instance(), wTolvex::instance());
    EXPECT_EQ(wStatus::instance(), wStatus::instance());
    EXPECT_EQ(wPreview::instance(), wPreview::instance());
    EXPECT_EQ(wAreaSelect::instance(), wAreaSelect::instance());
    EXPECT_EQ(App::instance(), App::instance());
}

TEST(Accessors, VisibilityFollowsTheLayout) {
    EXPECT_TRUE(wTolvex::instance()->isVisible());
    EXPECT_TRUE(wStatus::instance()->isVisible());
    EXPECT_FALSE(wPreview::instance()->isVisible());
    EXPECT_FALSE(wAreaSelect::instance()->isVisible());
    wAbout *about = wAbout::instance();
    // The about window is open after start; it is closed once checked so later tests do not find
    // it open.
    EXPECT_TRUE(about->isVisible());
    about->close();
}

TEST(Accessors, ClosedWindowIsReplacedByAFreshOneBeforeItsDeferredDelete) {
    wStatus *first = wStatus::instance();
    first->stStatus->setText("Complete");
    QPointer<wStatus> closed(first);
    first->close();
    ASSERT_FALSE(closed.isNull()); // deferred delete has not run yet
    // instance() builds a new window while the closed one still waits for deletion, and the new
    // one's empty status text shows nothing carried over.
    wStatus *second = wStatus::instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->stStatus->text(), "");
    // Runs the pending deferred deletes; afterwards the accessor keeps returning the second
    // window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(wStatus::instance(), second);
}

TEST(Accessors, AHiddenWindowRecreatedAfterCloseStaysHidden) {
    wPreview *first = wPreview::instance();
    first->show();
    first->close();
    wPreview *second = wPreview::instance();
    EXPECT_NE(second, first);
    // The first window was shown before its close, yet the new one starts hidden as the layout
    // gives it.
    EXPECT_FALSE(second->isVisible());
}

TEST(MainWindow, FirstActivationPlacesTheStatusWindowOnce) {
    // A main window not yet activated: the one before is closed, which quits as Quit does.
    const QPointer<wTolvex> earlier(wTolvex::instance());
    // The earlier main window is closed and both the posted events and its deferred delete are
    // run, so instance() below has to build a new one.
    earlier->close();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(earlier.isNull());
    QPointer<wStatus> status(wStatus::instance());
    // A known position, so the placement made at the new main window's activation can be seen.
    status->move(5, 5);

    wTolvex *main = wTolvex::instance(); // shown as it is created: its first activation
    ASSERT_TRUE(main->statusWindowPlaced);
    ASSERT_FALSE(status.isNull());
    EXPECT_TRUE(status->isVisible());
    // 20 pixels right of the main window, tops aligned (the frames may still be settling).
    const QRect frame = main->frameGeometry();
    // QRect::right() is the last column inside the frame, so right() + 1 is the first column
    // outside it and 20 more give the gap.
    EXPECT_NEAR(status->x(), frame.right() + 1 + 20, 4);
    EXPECT_NEAR(status->y(), frame.top(), 4);

    // Later activations leave it where the user put it.
    status->move(5, 5);
    main->hide();
    main->show();
    // Hiding, showing and an explicit Activate all count as later activations here.
    main->Activate();
    EXPECT_EQ(status->pos(), QPoint(5, 5));
}

TEST(MenuBar, EveryItemIsFoundByName) {
    const char *names[] = {"FileMenu",      "FileQuit",      "EditMenu",   "EditUndo",
                           "UntitledMenu0", "EditCut",       "EditCopy",   "EditPaste",
                           "EditClear",     "EditSelectAll", "UnitsMenu",  "UnitsMillimetres",
                           "UnitsMetres",   "UnitsInches",   "WindowMenu", "WindowStatus",
                           "AppleAbout"};
    for (const char *name : names)
        EXPECT_NE(App::instance()->MenuBar->item(name), nullptr) << name;
    // An unknown name yields a null pointer, not some other item.
    EXPECT_EQ(App::instance()->MenuBar->item("NoSuchItem"), nullptr);
    EXPECT_EQ(EditSelectAll(), App::instance()->MenuBar->item("EditSelectAll"));
    EXPECT_EQ(UnitsInches()->text(), "Inches");
    EXPECT_TRUE(UnitsMetres()->isCheckable());
    EXPECT_EQ(App::instance()->MenuBar->item("FileQuit")->shortcut(), QKeySequence("Ctrl+Q"));
}

TEST(MenuBar, QuitIsReachableFromTheWindowsShownWhileTheMainWindowIsHidden) {
    for (QWidget *window : std::initializer_list<QWidget *>{
             wTolvex::instance(), wPreview::instance(), wAreaSelect::instance()}) {
        QMenuBar *bar = window->findChild<QMenuBar *>();
        ASSERT_NE(bar, nullptr) << window->windowTitle().toStdString();
        // Each of the three windows has its own QMenuBar holding the one shared File menu action.
        EXPECT_TRUE(bar->actions().contains(App::instance()->MenuBar->item("FileMenu")));
    }
}

} // namespace
