// Every long operation met, from inside it, by everything a user can do while it runs (Start's
// check of the photographs too, which counts them on the total bar and takes events). Quit (from
// the menu, or Ctrl+Q in the Status or the About window), a close of the main window, a close of
// the operation's own window (the area-selection window of a test scan or a preview load) and the
// cancel key stop it, and a stopped step changes nothing: the step state, the height, the
// markers, the line, the previews, the windows and the earlier model stay as they were. A close
// of the Status or the About window, the Escapes that close a menu opened from the menu bar and
// then leave the bar, and an Escape from before the work do not stop it: it ends as an untouched
// one does, to the model's bytes. No window is deleted while the handler that runs the operation
// is on the stack, and the preferences file stays valid.

#include "e2e/roadfixture.h"

#include "app/menubar1.h"
#include "app/prefsformat.h"
#include "app/wabout.h"
#include "platform/longoperation.h"
#include "platform/prefsfolder.h"
#include "platform/windowregistry.h"
#include "platform/yield.h"
#include "support/eventloop.h"
#include "support/filebytes.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <functional>
#include <string>
#include <tuple>

namespace {

enum class Operation {
    Run,
    EdgeCalibration,
    RunLastStage,
    RunLateRings,
    HeightTrace,
    TestScan,
    PreviewLoading,
    StartsCheck
};
enum class Ending {
    Quit,
    QuitKeyInStatus,
    QuitKeyInAbout,
    CloseItsWindow,
    CloseMainWindow,
    EscapeBefore,
    EscapeDuring,
    EscapeClosingAMenu,
    CloseStatus,
    CloseAbout
};

bool quits(Ending ending) {
    return ending == Ending::Quit || ending == Ending::QuitKeyInStatus ||
           ending == Ending::QuitKeyInAbout || ending == Ending::CloseMainWindow;
}

bool stopsTheWork(Ending ending) {
    return quits(ending) || ending == Ending::CloseItsWindow || ending == Ending::EscapeDuring;
}

// The area-selection window's own work, during which the main window is hidden.
bool ownsAWindow(Operation operation) {
    return operation == Operation::TestScan || operation == Operation::PreviewLoading;
}

// The menu bar of the window the user works in.
QMenuBar *menuBarOf(QWidget *window) {
    if (auto *main = qobject_cast<QMainWindow *>(window))
        return main->menuBar();
    return window->findChild<QMenuBar *>();
}

bool writesAModel(Operation operation) {
    return operation == Operation::Run || operation == Operation::EdgeCalibration ||
           operation == Operation::RunLastStage || operation == Operation::RunLateRings ||
           operation == Operation::StartsCheck;
}

// The run's pass over the photographs, not Start's check before it, which counts the same bar.
bool tracingTheImages() { return wStatus::instance()->stStatus->text().startsWith("Image "); }

// The step state as the main window's controls hold it.
struct StepState {
    std::vector<bool> enabled;
    int defaultStep = 0;
    int boldStep = 0;
    bool operator==(const StepState &) const = default;
};

StepState stepStateOf(const wTolvex *main) {
    const QPushButton *steps[] = {main->pbCentre, main->pbHeight, main->pbEdge,
                                  main->pbFolder, main->pbOutput, main->pbStart};
    const QLabel *numbers[] = {main->st1, main->st2, main->st3, main->st4, main->st5, main->st6};
    StepState state;
    for (int i = 0; i < 6; ++i) {
        state.enabled.push_back(steps[i]->isEnabled());
        if (steps[i]->isDefault())
            state.defaultStep = i + 1;
        if (numbers[i]->font().bold())
            state.boldStep = i + 1;
    }
    return state;
}

// What a Set Height leaves behind.
struct HeightState {
    StepState steps;
    double objectHeight = 0.0;
    std::vector<int> lineTop;
    std::vector<int> lineTopX;
    bool heightMode = false;
    QString centreReadout;
    bool operator==(const HeightState &) const = default;
};

HeightState heightStateOf(const wTolvex *main) {
    return {stepStateOf(main), main->ObjectHeight, main->LineTop,
            main->LineTopX,    main->GetHeight,    main->stCentre->text()};
}

const Road fullTurn{"full", false, false, "24", nullptr, 24, true};
const QByteArray earlierModel = "# an earlier model\nv 1.0 2.0 3.0\n";

// The area-selection window's set-up stage: area, zoom, colour, tuning.
std::array<bool, 4> stageOf(const wAreaSelect *area) {
    return {area->SelectArea, area->SelectPixel, area->SelectColour, area->ColourRange};
}

int loadedPreviews(const wAreaSelect *area) {
    int loaded = 0;
    for (std::size_t i = 1; i < area->SmallPreviews.size(); ++i)
        loaded += !area->SmallPreviews[i].isNull();
    return loaded;
}

class LongOperationEnding : public ScanRoad,
                            public ::testing::WithParamInterface<std::tuple<Operation, Ending>> {
  protected:
    Operation operation = Operation::Run;
    Ending ending = Ending::Quit;
    QPointer<wTolvex> mainWindow;
    QPointer<QWidget> itsWindow;
    QPointer<QWidget> closedWindow; // the Status or About window closed during the work
    bool requested = false;
    bool landedInTheWork = false;
    bool aliveDuringTheRequest = false;
    bool posted = false;
    int ringsBuilt = 0;
    // What a test scan had from the scan before it.
    std::vector<double> earlierLine;
    int earlierGrid = 0;
    std::array<bool, 4> earlierStage{};
    // What a stopped check of the photographs leaves.
    QString stageBeforeStart, readoutBeforeStart;
    int checkedUpTo = 0; // the last photograph Start's check reached

    void SetUp() override {
        ScanRoad::SetUp();
        std::tie(operation, ending) = GetParam();
        installCancelKeyFilter(); // as the program's start-up does
        LongOperation::clearStopRequest();
        main->efVertical->setText("200");
        writeFile(outputFile(), earlierModel);
    }
    void TearDown() override {
        leaveTheMainWindowAlone();
        LongOperation::clearStopRequest();
    }

    // The road walked up to the operation.
    void prepare() {
        switch (operation) {
        case Operation::Run:
        case Operation::EdgeCalibration:
        case Operation::RunLastStage:
        case Operation::RunLateRings:
        case Operation::StartsCheck:
            walkToStart(fullTurn);
            stageBeforeStart = wStatus::instance()->stStatus->text();
            readoutBeforeStart = main->stUnit->text();
            break;
        case Operation::HeightTrace:
            // A height set before, which a stopped Set Height keeps.
            centreAndHeight(dir.path());
            break;
        case Operation::TestScan:
            dialogs.files.push_back(dir.filePath("centre.png"));
            main->pbCentre->click();
            tuneAreaSelection();
            // Back to tuning with a zoom click: the stage a stopped scan leaves.
            QTest::mouseClick(wAreaSelect::instance()->Canvas1, Qt::LeftButton, {},
                              QPoint(200, 200));
            // The line of the scan before is what a stopped scan leaves; with another grid, a
            // scan that runs is told from it.
            earlierLine = main->Line;
            earlierGrid = main->HeightGrid;
            earlierStage = stageOf(wAreaSelect::instance());
            ASSERT_TRUE(wAreaSelect::instance()->ColourRange);
            main->efVertical->setText("100");
            break;
        case Operation::PreviewLoading:
            main->efSegments->setText("24");
            break;
        }
        if (ending == Ending::CloseAbout || ending == Ending::QuitKeyInAbout)
            App::instance()->MenuBar->item("AppleAbout")->trigger();
    }

    // The window the user works in while the operation runs: the one whose close stops the work
    // besides the main window's, where it has one.
    QWidget *windowOfTheOperation() const {
        return ownsAWindow(operation) ? static_cast<QWidget *>(wAreaSelect::instance())
                                      : static_cast<QWidget *>(main);
    }

    // Where the request lands: the signal that reports the work under way, from inside it.
    QMetaObject::Connection armRequest() {
        auto once = [this] {
            if (requested)
                return;
            requested = true;
            landedInTheWork = LongOperation::running();
            request();
            // What a yield of the work would then do: deferred deletes run.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            aliveDuringTheRequest = !mainWindow.isNull() && !itsWindow.isNull();
        };
        if (operation == Operation::RunLastStage || operation == Operation::RunLateRings) {
            // The rings yield only at a pump that is due. The request is posted at a ring, which
            // is held until its pump is due: the pump delivers the request. At the first ring
            // the rings built have no faces; late, those before the stop would make a model.
            return QObject::connect(wStatus::instance(), &wStatus::stageWritten, main,
                                    [this, once](const QString &stage) {
                                        if (stage != "Building 3D model" || posted)
                                            return;
                                        ++ringsBuilt;
                                        if (operation == Operation::RunLateRings &&
                                            ringsBuilt < main->HeightGrid - 2)
                                            return;
                                        posted = true;
                                        QMetaObject::invokeMethod(qApp, once, Qt::QueuedConnection);
                                        while (!pumpDue()) {
                                        }
                                    });
        }
        QProgressBar *bar = nullptr;
        std::function<bool(int)> due;
        switch (operation) {
        case Operation::Run:
            bar = main->ProgTotal;
            due = [](int file) { return file == 2 && tracingTheImages(); };
            break;
        case Operation::StartsCheck:
            // Start reads the photographs before anything is traced: the first time the total
            // bar reaches 2 is the check's second photograph.
            bar = main->ProgTotal;
            due = [this](int file) {
                if (tracingTheImages())
                    return false;
                checkedUpTo = std::max(checkedUpTo, file);
                return file == 2;
            };
            break;
        case Operation::EdgeCalibration:
            bar = main->ProgFile;
            due = [](int row) {
                return row > 20 && wStatus::instance()->stStatus->text() == "Locating Edge";
            };
            break;
        case Operation::HeightTrace:
            bar = main->ProgFile;
            due = [](int row) { return row > 20; };
            break;
        case Operation::TestScan:
            bar = wAreaSelect::instance()->ProgFile;
            due = [](int row) { return row > 20; };
            break;
        case Operation::PreviewLoading:
            bar = wAreaSelect::instance()->ProgFile;
            due = [](int image) { return image == 3; };
            break;
        case Operation::RunLastStage:
        case Operation::RunLateRings:
            break;
        }
        return QObject::connect(bar, &QProgressBar::valueChanged, bar, [once, due](int value) {
            if (due(value))
                once();
        });
    }

    void request() {
        switch (ending) {
        case Ending::Quit:
            App::instance()->MenuBar->item("FileQuit")->trigger();
            break;
        case Ending::QuitKeyInStatus:
            pressIn(wStatus::instance(), Qt::Key_Q, Qt::ControlModifier);
            break;
        case Ending::QuitKeyInAbout:
            pressIn(wAbout::instance(), Qt::Key_Q, Qt::ControlModifier);
            break;
        case Ending::CloseItsWindow:
            itsWindow->close();
            break;
        case Ending::CloseMainWindow:
            ASSERT_TRUE(main->isVisible()) << "only a window on the screen can be closed";
            main->close();
            break;
        case Ending::EscapeDuring:
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : itsWindow.data(),
                            Qt::Key_Escape);
            break;
        case Ending::EscapeClosingAMenu: {
            // Units opened by a click on its title in the menu bar of the window in front and
            // closed with Escape, which leaves the bar holding the keyboard; a second Escape
            // ends that.
            QWidget *front = windowOfTheOperation();
            front->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(front));
            QMenuBar *bar = menuBarOf(front);
            ASSERT_NE(bar, nullptr);
            QAction *title = App::instance()->MenuBar->item("UnitsMenu");
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
            QMenu *units = title->menu();
            ASSERT_EQ(QApplication::activePopupWidget(), units);
            // The popup takes the activation through a window-system event; on a loaded machine
            // it can arrive after the Escape and leave the closed popup the active window.
            (void)QTest::qWaitForWindowActive(units, 2000);
            QTest::keyClick(units, Qt::Key_Escape);
            EXPECT_FALSE(units->isVisible()) << "the Escape closed the menu";
            // The window's activation comes back from the closed popup as a window-system
            // event; under the offscreen platform it sometimes never comes (seen under the
            // checked build, after 30 s). Where it comes, the bar holds the keyboard and a second
            // Escape ends that; either way neither Escape may stop the work, which the table
            // checks afterwards.
            if (QTest::qWaitFor([bar] { return QApplication::focusWidget() == bar; }, 5000)) {
                QTest::keyClick(bar, Qt::Key_Escape);
                EXPECT_NE(QApplication::focusWidget(), bar) << "the second Escape left the bar";
            }
            break;
        }
        case Ending::CloseStatus:
            closedWindow = wStatus::instance();
            EXPECT_TRUE(closedWindow->close());
            break;
        case Ending::CloseAbout:
            closedWindow = wAbout::instance();
            EXPECT_TRUE(closedWindow->close());
            break;
        case Ending::EscapeBefore:
            break;
        }
    }

    void start() {
        switch (operation) {
        case Operation::Run:
        case Operation::EdgeCalibration:
        case Operation::RunLastStage:
        case Operation::RunLateRings:
        case Operation::StartsCheck:
            main->pbStart->click();
            break;
        case Operation::HeightTrace:
            main->pbHeight->click();
            break;
        case Operation::TestScan:
            QTest::keyClick(wAreaSelect::instance()->efSmoothing, Qt::Key_Return);
            break;
        case Operation::PreviewLoading:
            dialogs.folders.push_back(dir.path() + "/segments");
            main->pbFolder_Action(); // the button itself is enabled by the steps before
            break;
        }
    }

    // The whole outcome, read while every window is still there.
    void expectOutcome(const HeightState &before, bool stopped) {
        switch (operation) {
        case Operation::Run:
        case Operation::EdgeCalibration:
        case Operation::RunLastStage:
        case Operation::RunLateRings:
            // The model file is checked once the program is back in its loop.
            if (stopped) {
                EXPECT_EQ(wStatus::instance()->stStatus->text(), "");
                EXPECT_EQ(main->stUnit->text(), "1 Metre = ? Pixels");
            } else {
                EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
            }
            break;
        case Operation::StartsCheck:
            if (stopped) {
                // Nothing was traced or calibrated: the Status window and the readout stay.
                if (ending != Ending::CloseStatus) {
                    EXPECT_EQ(wStatus::instance()->stStatus->text(), stageBeforeStart);
                }
                EXPECT_EQ(main->stUnit->text(), readoutBeforeStart);
                EXPECT_FALSE(QDir(dir.path() + "/segments/Output").exists()) << "no run began";
                EXPECT_EQ(checkedUpTo, 2) << "the check stopped where it was";
            } else {
                if (ending != Ending::EscapeBefore) { // the bar is watched from the request on
                    EXPECT_EQ(checkedUpTo, 24);
                }
                EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
            }
            break;
        case Operation::HeightTrace:
            if (stopped) {
                EXPECT_EQ(heightStateOf(main), before) << "a stopped Set Height changes nothing";
                EXPECT_FALSE(WindowRegistry<wPreview>::isOpen() &&
                             wPreview::instance()->isVisible())
                    << "no preview window opens";
                EXPECT_TRUE(main->isVisible() || ending == Ending::CloseMainWindow ||
                            ending == Ending::Quit);
            } else {
                EXPECT_EQ(stepStateOf(main).defaultStep, 3);
                EXPECT_TRUE(main->pbEdge->isEnabled());
                EXPECT_TRUE(main->GetHeight);
                EXPECT_TRUE(wPreview::instance()->isVisible());
                EXPECT_FALSE(main->isVisible());
                EXPECT_DOUBLE_EQ(main->ObjectHeight, scan.objectBottom - scan.objectTop);
            }
            break;
        case Operation::TestScan:
            if (stopped) {
                EXPECT_EQ(main->Line, earlierLine) << "a stopped scan keeps the earlier line";
                EXPECT_EQ(main->HeightGrid, earlierGrid);
                EXPECT_EQ(stageOf(wAreaSelect::instance()), earlierStage) << "the stage stays";
            } else {
                EXPECT_NE(main->HeightGrid, earlierGrid) << "the scan laid its own grid";
                expectTheAxisTraced();
                EXPECT_TRUE(wAreaSelect::instance()->SelectPixel) << "the after-scan stage";
            }
            EXPECT_TRUE(wAreaSelect::instance()->pbScan->isEnabled());
            break;
        case Operation::PreviewLoading: {
            const wAreaSelect *area = wAreaSelect::instance();
            // The stop comes while the third is loaded: those three stay, and no more.
            EXPECT_EQ(loadedPreviews(area), stopped ? 3 : 24);
            for (int i = 1; i <= loadedPreviews(area); ++i)
                EXPECT_FALSE(area->SmallPreviews[std::size_t(i)].isNull()) << i;
            EXPECT_TRUE(area->SelectArea) << "the window waits for the area, as before";
            if (ending != Ending::CloseStatus) {
                EXPECT_EQ(wStatus::instance()->stStatus->text(), "24 Images");
            }
            break;
        }
        }
    }

    // A work that went on ends as an untouched one does: the same once more, untouched.
    void expectAsUntouched() {
        switch (operation) {
        case Operation::Run:
        case Operation::EdgeCalibration:
        case Operation::RunLastStage:
        case Operation::RunLateRings:
        case Operation::StartsCheck: {
            const QByteArray model = fileBytes(outputFile());
            ASSERT_NE(model, earlierModel);
            main->pbStart->click();
            EXPECT_EQ(fileBytes(outputFile()), model) << "the model of an untouched run";
            break;
        }
        case Operation::HeightTrace: {
            const HeightState traced = heightStateOf(main);
            wPreview::instance()->pbOK->click();
            main->pbHeight->click();
            EXPECT_EQ(heightStateOf(main).lineTop, traced.lineTop);
            EXPECT_EQ(heightStateOf(main).objectHeight, traced.objectHeight);
            break;
        }
        case Operation::TestScan: {
            const std::vector<double> line = main->Line;
            main->Line.assign(line.size(), 0.0);
            start();
            EXPECT_EQ(main->Line, line) << "the line of an untouched scan";
            break;
        }
        case Operation::PreviewLoading:
            break;
        }
    }

    // The preferences file whole and readable, the user's lengths and unit as they were.
    void expectPreferencesKept(const QByteArray &before) const {
        const QByteArray text = fileBytes(preferencesFilePath());
        ASSERT_TRUE(text.startsWith(QByteArray(prefsHeader.data(), prefsHeader.size()) + "\n"));
        const PrefsReading now = readPreferences(text.toStdString());
        const PrefsReading earlier = readPreferences(before.toStdString());
        EXPECT_TRUE(now.isFromFile(PrefsItem::TraceColour)) << "the last line is there";
        EXPECT_EQ(now.values.UnitText, earlier.values.UnitText);
        EXPECT_EQ(now.values.HeightText, earlier.values.HeightText);
        EXPECT_EQ(now.values.CalDistanceText, earlier.values.CalDistanceText);
        EXPECT_EQ(now.values.SegmentsText, earlier.values.SegmentsText);
    }
};

TEST_P(LongOperationEnding, OnlyAStopStopsTheWorkAndAStoppedStepChangesNothing) {
    prepare();
    ASSERT_FALSE(HasFatalFailure());
    mainWindow = main;
    itsWindow = windowOfTheOperation();
    const QByteArray preferences = fileBytes(preferencesFilePath());
    const HeightState before = heightStateOf(main);
    QMetaObject::Connection armed;
    if (ending == Ending::EscapeBefore) {
        // Pressed in the window in front before the work: no work to stop, nothing kept.
        pressIn(itsWindow->isVisible() ? itsWindow.data() : main, Qt::Key_Escape);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(UserCancelled()) << "an Escape outside work is no stop";
    } else
        armed = armRequest();
    start();
    QObject::disconnect(armed);
    EXPECT_EQ(dialogs.messages, QStringList{});

    ASSERT_NE(requested, ending == Ending::EscapeBefore) << "the request landed in the work";
    if (requested) {
        EXPECT_TRUE(landedInTheWork) << "the request came after the work";
        EXPECT_TRUE(aliveDuringTheRequest) << "a window was deleted inside the operation";
    }
    // The handler has returned; nothing it used has gone yet.
    ASSERT_FALSE(mainWindow.isNull());
    ASSERT_FALSE(itsWindow.isNull());
    EXPECT_FALSE(LongOperation::running());
    const bool stopped = stopsTheWork(ending);
    expectOutcome(before, stopped);
    if (closedWindow) {
        EXPECT_FALSE(closedWindow->isVisible()) << "closed at once, during the work";
    }

    // Back in the event loop: what waited for the operation is carried out.
    const bool quit = quits(ending);
    if (quit) {
        EXPECT_EQ(runUntilQuit(), 0);
    }
    backToTheEventLoop();
    EXPECT_FALSE(quitting());
    if (quit) {
        // Every window was closed; one hidden at the time (the main window behind the area
        // selection) is left to the program's end.
        for (QWidget *window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    } else {
        EXPECT_FALSE(mainWindow.isNull());
        EXPECT_EQ(itsWindow.isNull(), ending == Ending::CloseItsWindow);
        if (ending == Ending::CloseItsWindow && itsWindow.isNull()) {
            EXPECT_TRUE(mainWindow->isVisible()) << "back to the main window";
        }
    }
    EXPECT_TRUE(closedWindow.isNull()) << "the closed window is gone once the work has returned";
    // Nothing of the stop is left to stop the next operation.
    EXPECT_FALSE(UserCancelled());

    main = wTolvex::instance();
    if (writesAModel(operation) && stopped) {
        EXPECT_EQ(fileBytes(outputFile()), earlierModel) << "the earlier model stays whole";
    }
    if (!stopped && !quit)
        expectAsUntouched();
    expectPreferencesKept(preferences);
}

const char *operationName(Operation operation) {
    const char *names[] = {"run",          "edge_calibration", "run_last_stage",  "run_late_rings",
                           "height_trace", "test_scan",        "preview_loading", "starts_check"};
    return names[int(operation)];
}

const char *endingName(Ending ending) {
    const char *names[] = {"quit",
                           "quit_key_in_status",
                           "quit_key_in_about",
                           "close_its_window",
                           "close_main_window",
                           "escape_before",
                           "escape_during",
                           "escape_closing_a_menu",
                           "close_status",
                           "close_about"};
    return names[int(ending)];
}

// Every operation with every ending that can meet it: only the area-selection window's own work
// has a window of its own to close, and hides the main window meanwhile.
std::vector<std::tuple<Operation, Ending>> everyCase() {
    std::vector<std::tuple<Operation, Ending>> cases;
    for (Operation operation :
         {Operation::Run, Operation::EdgeCalibration, Operation::RunLastStage,
          Operation::RunLateRings, Operation::HeightTrace, Operation::TestScan,
          Operation::PreviewLoading, Operation::StartsCheck})
        for (Ending ending :
             {Ending::Quit, Ending::QuitKeyInStatus, Ending::QuitKeyInAbout, Ending::CloseItsWindow,
              Ending::CloseMainWindow, Ending::EscapeBefore, Ending::EscapeDuring,
              Ending::EscapeClosingAMenu, Ending::CloseStatus, Ending::CloseAbout})
            if ((ending == Ending::CloseItsWindow) == ownsAWindow(operation) ||
                (ending != Ending::CloseItsWindow && ending != Ending::CloseMainWindow))
                cases.emplace_back(operation, ending);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, LongOperationEnding, ::testing::ValuesIn(everyCase()),
                         [](const auto &info) {
                             return std::string(operationName(std::get<0>(info.param))) + "_" +
                                    endingName(std::get<1>(info.param));
                         });

} // namespace
