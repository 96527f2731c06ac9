// What the user asks for around long work, besides the stops of the lifetime table: Ctrl+Q from
// every window of the program at rest, and from a message or dialog in front; a Quit or a close
// of the main window while Start checks the photographs, or as it reads the last one, when the
// check ends in a refusal; the check counted on the total bar, events taken meanwhile, and step
// 4's reading of the headers alike, stopped by Escape, Quit or a close; a Quit, a close or Escape
// while the model is saved, when a note would follow or the save fails; a Start pressed before a
// waiting Quit is carried out; a unit chosen during Set Height, and during a run then stopped;
// help and the trace colour pressed during work; Select Area or Select Color pressed during a
// test scan.

#include "e2e/roadfixture.h"

#include "app/menubar1.h"
#include "app/wabout.h"
#include "platform/longoperation.h"
#include "platform/rectanglecontrol.h"
#include "platform/windowregistry.h"
#include "platform/yield.h"
#include "support/eventloop.h"
#include "support/filebytes.h"

#include <QAction>
#include <QBuffer>
#include <QMessageBox>
#include <QPointer>
#include <functional>
#include <numeric>
#include <optional>
#include <string>

namespace {

const Road fullTurn{"full", false, false, "24", nullptr, 24, true};
const QByteArray earlierModel = "# an earlier model\nv 1.0 2.0 3.0\n";

class UserRequests : public ScanRoad {
  protected:
    void SetUp() override {
        ScanRoad::SetUp();
        installCancelKeyFilter(); // as the program's start-up does
        main->efVertical->setText("200");
        App::instance()->MenuBar->item("UnitsMetres")->trigger();
    }
    void TearDown() override {
        // A call still queued by a test that failed early would outlive what it refers to.
        QCoreApplication::removePostedEvents(&calls);
        leaveTheMainWindowAlone();
        App::instance()->MenuBar->item("UnitsMetres")->trigger();
    }

    QString model() const { return dir.filePath("scanned object.obj"); }

    // What the total bar showed while `counting(value)` held, from a press of `button` that checks
    // the photographs.
    struct FilesCounted {
        std::vector<int> counted;
        int maximum = 0;
        int whenEventTaken = 0; // the bar when an event posted at the first file came through
    };
    FilesCounted countedOnTheTotalBar(QPushButton *button,
                                      const std::function<bool(int file)> &counting) {
        FilesCounted check;
        QMetaObject::Connection armed =
            QObject::connect(main->ProgTotal, &QProgressBar::valueChanged, main, [&](int file) {
                if (!counting(file))
                    return;
                check.counted.push_back(file);
                check.maximum = main->ProgTotal->maximum();
                if (file != 1)
                    return;
                QMetaObject::invokeMethod(
                    qApp, [&] { check.whenEventTaken = main->ProgTotal->value(); },
                    Qt::QueuedConnection);
                // The pump comes once its interval is over.
                while (!pumpDue()) {
                }
            });
        button->click();
        QObject::disconnect(armed);
        return check;
    }

    // Each of the 24 photographs counted in turn, and the window's events taken meanwhile.
    static void expectEachPhotographCounted(const FilesCounted &check) {
        std::vector<int> each(24);
        std::iota(each.begin(), each.end(), 1);
        EXPECT_EQ(check.counted, each);
        EXPECT_EQ(check.maximum, 24);
        EXPECT_EQ(check.whenEventTaken, 1) << "the event came through while the files were read";
    }

    // Start pressed, and `action` done once the run traces its second photograph (Start's check
    // counts the photographs on the same bar before). True when it was done.
    bool startAndAtTheSecondImage(const std::function<void()> &action) {
        bool done = false;
        QMetaObject::Connection armed =
            QObject::connect(main->ProgTotal, &QProgressBar::valueChanged, main, [&](int file) {
                const bool tracing = wStatus::instance()->stStatus->text().startsWith("Image ");
                if (file != 2 || !tracing || done)
                    return;
                done = true;
                action();
            });
        main->pbStart->click();
        QObject::disconnect(armed);
        return done;
    }

    // The centre image open in the area selection and tuned, then a zoom click after the colour
    // was picked: back to tuning, where Scan, Select Area and Select Color are offered.
    void openTheCentreForATestScan() {
        dialogs.files.push_back(dir.filePath("centre.png"));
        main->pbCentre->click();
        tuneAreaSelection();
        if (!HasFatalFailure())
            QTest::mouseClick(wAreaSelect::instance()->Canvas1, Qt::LeftButton, {},
                              QPoint(200, 200));
    }

    // Scan pressed in the area selection, and `action` done once the test scan has passed row 20.
    // True when it was done.
    static bool testScanAndPastRow20(const std::function<void()> &action) {
        wAreaSelect *area = wAreaSelect::instance();
        bool done = false;
        QMetaObject::Connection armed =
            QObject::connect(area->ProgFile, &QProgressBar::valueChanged, area, [&](int row) {
                if (row > 20 && !done) {
                    done = true;
                    action();
                }
            });
        area->pbScan->click();
        QObject::disconnect(armed);
        return done;
    }

    static bool areaSelectionShown() {
        return WindowRegistry<wAreaSelect>::isOpen() && wAreaSelect::instance()->isVisible();
    }

    // Steps 1 to 3 taken, step 4 about to choose the segment photographs' folder.
    void upToTheFolder() {
        centreAndHeight(dir.path());
        main->efCalDistance->setText(QString::number(scan.edgeDistance));
        dialogs.files.push_back(dir.filePath("edge.png"));
        main->pbEdge->click();
        leaveAreaSelection();
        main->efSegments->setText("24");
        ASSERT_TRUE(main->pbFolder->isEnabled());
        dialogs.folders.push_back(dir.filePath("segments"));
    }

    // The model goes into a folder of its own, which is removed while the model is built, so its
    // save fails. Returns the failure's message.
    QString modelFolderRemovedWhileBuilt(const QString &folder) {
        QDir().mkpath(folder);
        main->OutputLocation = folder + "/scanned object.obj";
        QObject::connect(wStatus::instance(), &wStatus::stageWritten, &calls,
                         [folder](const QString &stage) {
                             if (stage == "Building 3D model")
                                 QDir(folder).removeRecursively();
                         });
        return "The model could not be saved as \"" +
               QDir::toNativeSeparators(main->OutputLocation) +
               "\":\nThe folder it goes in does not exist.";
    }

    // Ctrl+Q pressed in the first modal message or dialog that shows, as the user presses it.
    struct QuitInAModal {
        QString dialogClass;
        QString text; // a message's
        // The key left it open: it is closed here and the program ends with -2, so that the test
        // fails instead of waiting.
        bool stayedOpen = false;
    };
    void quitKeyInTheFirstModal(QuitInAModal &seen) {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            QMetaObject::invokeMethod(
                &calls, [this, &seen] { quitKeyInTheFirstModal(seen); }, Qt::QueuedConnection);
            return;
        }
        seen.dialogClass = modal->metaObject()->className();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            seen.text = box->text();
        QTest::keyClick(modal->focusWidget() != nullptr ? modal->focusWidget() : modal, Qt::Key_Q,
                        Qt::ControlModifier);
        if (QApplication::activeModalWidget() == modal) {
            seen.stayedOpen = true;
            modal->close();
            QCoreApplication::exit(-2);
        }
    }

    QObject calls; // the test's queued calls and connections go with it

    // Up to Start, an earlier model in place, with the last photograph the run takes a camera's
    // JPEG copied only in part: Start's check refuses the run when it reads it. The main window
    // is in front.
    void walkToACheckThatRefuses() {
        walkToStart(fullTurn);
        writeFile(model(), earlierModel);
        QFile::remove(dir.filePath("segments/seg0023.png"));
        QByteArray whole;
        QBuffer buffer(&whole);
        buffer.open(QIODevice::WriteOnly);
        scan.segmentImage(23).save(&buffer, "JPEG", 92);
        writeFile(dir.filePath("segments/seg0023.jpg"), whole.left(whole.size() * 47 / 100));
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }

    // The program has ended as Quit ends it: exit status 0, every window closed.
    void expectQuit() {
        EXPECT_EQ(runUntilQuit(), 0);
        backToTheEventLoop();
        for (QWidget *window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    }
};

// Ctrl+Q at rest, pressed in each window the user can have in front.
struct InFront {
    const char *name;
    std::function<QWidget *(UserRequests &, wTolvex *)> open;
};

class QuitKeyAtRest : public UserRequests, public ::testing::WithParamInterface<InFront> {
  public:
    using ScanRoad::dialogs;
    using ScanRoad::dir;
    using ScanRoad::leaveAreaSelection;
};

TEST_P(QuitKeyAtRest, EndsTheProgram) {
    QWidget *window = GetParam().open(*this, main);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(window->isVisible());
    pressIn(window, Qt::Key_Q, Qt::ControlModifier);
    expectQuit();
}

QWidget *theAreaSelection(wTolvex *main) {
    main->pbScan->click(); // Calibrate
    return wAreaSelect::instance();
}

QWidget *theAbout() {
    App::instance()->MenuBar->item("AppleAbout")->trigger();
    return wAbout::instance();
}

QWidget *theStatus() {
    App::instance()->MenuBar->item("WindowStatus")->trigger();
    return wStatus::instance();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, QuitKeyAtRest,
    ::testing::Values(InFront{"Main", [](UserRequests &,
                                         wTolvex *main) { return static_cast<QWidget *>(main); }},
                      InFront{"Status", [](UserRequests &, wTolvex *) { return theStatus(); }},
                      InFront{"About", [](UserRequests &, wTolvex *) { return theAbout(); }},
                      InFront{"AreaSelection",
                              [](UserRequests &, wTolvex *main) { return theAreaSelection(main); }},
                      // The main window hidden behind the area selection: the Status window is all
                      // the user sees of it.
                      InFront{"StatusOverTheAreaSelection",
                              [](UserRequests &, wTolvex *main) {
                                  theAreaSelection(main);
                                  return theStatus();
                              }},
                      InFront{"AboutOverTheAreaSelection",
                              [](UserRequests &, wTolvex *main) {
                                  theAreaSelection(main);
                                  return theAbout();
                              }},
                      InFront{"Preview",
                              [](UserRequests &test, wTolvex *main) -> QWidget * {
                                  auto &t = static_cast<QuitKeyAtRest &>(test);
                                  t.dialogs.files.push_back(t.dir.filePath("centre.png"));
                                  main->pbCentre->click();
                                  t.leaveAreaSelection();
                                  main->pbHeight->click();
                                  return wPreview::instance();
                              }}),
    [](const auto &info) { return std::string(info.param.name); });

// Ctrl+Q in a message or a dialog in front, the real ones, opened from the event loop as the
// user opens them: it closes them as if cancelled, and Quit goes on as from any window.
struct DialogInFront {
    const char *name;
    const char *dialogClass;
    std::function<void(wTolvex *)> open;
};

class QuitKeyInADialog : public UserRequests,
                         public ::testing::WithParamInterface<DialogInFront> {};

TEST_P(QuitKeyInADialog, ClosesItAndEndsTheProgram) {
    Dialogs::replace(nullptr);
    const QString centreBefore = main->CentreImage;
    QuitInAModal seen;
    QMetaObject::invokeMethod(
        &calls, [this] { GetParam().open(main); }, Qt::QueuedConnection);
    quitKeyInTheFirstModal(seen);

    const QPointer<wTolvex> stillThere(main);
    EXPECT_EQ(runUntilQuit(), 0);
    // Quit may have deleted the main window already; where it stands, the dialog chose nothing.
    const std::optional<QString> centreAfter =
        stillThere ? std::optional<QString>(stillThere->CentreImage) : std::nullopt;
    backToTheEventLoop();
    Dialogs::replace(&dialogs);
    EXPECT_EQ(seen.dialogClass, GetParam().dialogClass);
    EXPECT_FALSE(seen.stayedOpen) << "the key closed the dialog";
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    if (centreAfter) {
        EXPECT_EQ(*centreAfter, centreBefore) << "a file dialog closed by Quit chose nothing";
    }
}

// The real message of a run whose save failed, shown while the run still holds the work: Ctrl+Q
// in it closes it, and the program ends once the run has returned.
TEST_F(UserRequests, QuitKeyInTheMessageOfAFailedSaveEndsTheProgram) {
    walkToStart(fullTurn);
    const QString failure = modelFolderRemovedWhileBuilt(dir.filePath("models"));
    Dialogs::replace(nullptr);
    QuitInAModal seen;
    QMetaObject::invokeMethod(
        &calls, [this] { main->pbStart->click(); }, Qt::QueuedConnection);
    quitKeyInTheFirstModal(seen);

    EXPECT_EQ(runUntilQuit(), 0);
    backToTheEventLoop();
    Dialogs::replace(&dialogs);
    EXPECT_EQ(seen.dialogClass, "QMessageBox");
    EXPECT_EQ(seen.text, failure);
    EXPECT_FALSE(seen.stayedOpen) << "the key closed the message";
    EXPECT_FALSE(LongOperation::running());
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, QuitKeyInADialog,
    ::testing::Values(
        DialogInFront{"HelpMessage", "QMessageBox",
                      [](wTolvex *main) { QTest::mouseClick(main->BevelButton1, Qt::LeftButton); }},
        DialogInFront{"OpenFile", "QFileDialog",
                      [](wTolvex *main) { QTest::mouseClick(main->pbCentre, Qt::LeftButton); }},
        DialogInFront{"TraceColour", "QColorDialog",
                      [](wTolvex *main) {
                          main->pbScan->click(); // Calibrate: the area selection
                          QTest::mouseClick(wAreaSelect::instance()->RectTrace, Qt::LeftButton);
                      }}),
    [](const auto &info) { return std::string(info.param.name); });

// A message that behaves as the real one for what the user presses meanwhile: modal, in front,
// and holding the keyboard until it is closed. Keeps the Status window's stage behind each.
class ModalMessages : public ScriptedDialogs {
  public:
    QStringList stages;

    void message(QWidget *, const QString &text) override {
        messages << text;
        stages << wStatus::instance()->stStatus->text();
        QMessageBox box(QMessageBox::NoIcon, "Tolvex", text, QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        // What waited for the event loop reaches the message, as in its own loop.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        QCoreApplication::processEvents();
        box.close();
    }
};

enum class DuringTheCheck { Nothing, QuitKey, CloseMainWindow, Escape };

bool endsTheProgram(DuringTheCheck request) {
    return request == DuringTheCheck::QuitKey || request == DuringTheCheck::CloseMainWindow;
}

// What the user presses, as the window system delivers it: to the window in front.
void press(DuringTheCheck request, wTolvex *mainWindow) {
    // A modal window in front takes the keys, and Qt drops a close of a window it blocks.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal != nullptr) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
    }
    if (request == DuringTheCheck::QuitKey)
        QTest::keyClick(modal != nullptr ? modal : mainWindow, Qt::Key_Q, Qt::ControlModifier);
    else if (request == DuringTheCheck::Escape)
        QTest::keyClick(modal != nullptr ? modal : mainWindow, Qt::Key_Escape);
    else if (request == DuringTheCheck::CloseMainWindow && modal == nullptr)
        mainWindow->close();
}

class QuitDuringStartsCheck : public UserRequests,
                              public ::testing::WithParamInterface<DuringTheCheck> {};

// What the user presses during the check waits in the window system's queue and is delivered at
// its next pump: the check stops there, or at its end when it took less than a pump's interval,
// here with the last photograph cut short. Either way nothing is said.
TEST_P(QuitDuringStartsCheck, IsCarriedOutWhateverTheCheckFound) {
    walkToACheckThatRefuses();
    ASSERT_FALSE(HasFatalFailure());
    ModalMessages messages;
    const DuringTheCheck request = GetParam();
    QPointer<wTolvex> mainWindow(main);
    QMetaObject::invokeMethod(
        qApp, [request, mainWindow] { press(request, mainWindow); }, Qt::QueuedConnection);

    main->pbStart->click();

    if (request == DuringTheCheck::Nothing) {
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_TRUE(messages.messages[0].contains("seg0023.jpg"))
            << messages.messages[0].toStdString();
        backToTheEventLoop();
        EXPECT_TRUE(main->isVisible()) << "the refusal alone ends nothing";
    } else {
        EXPECT_EQ(messages.messages, QStringList{}) << "a stopped Start says nothing more";
        expectQuit();
    }
    EXPECT_EQ(fileBytes(model()), earlierModel);
}

std::string checkRequestName(const ::testing::TestParamInfo<DuringTheCheck> &info) {
    const char *names[] = {"Nothing", "QuitKey", "CloseMainWindow", "Escape"};
    return names[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Requests, QuitDuringStartsCheck,
                         ::testing::Values(DuringTheCheck::Nothing, DuringTheCheck::QuitKey,
                                           DuringTheCheck::CloseMainWindow),
                         checkRequestName);

class QuitAtTheEndOfStartsCheck : public UserRequests,
                                  public ::testing::WithParamInterface<DuringTheCheck> {};

// A press that reaches the queue only while the check reads its last photograph, after the
// check's last pump: the check takes it before it says anything, and nothing is said.
TEST_P(QuitAtTheEndOfStartsCheck, IsCarriedOutBeforeTheRefusal) {
    walkToACheckThatRefuses();
    ASSERT_FALSE(HasFatalFailure());
    ModalMessages messages;
    const DuringTheCheck request = GetParam();
    QPointer<wTolvex> mainWindow(main);
    bool pressed = false;
    const auto atTheLastPhotograph = QObject::connect(
        main->ProgTotal, &QProgressBar::valueChanged, main,
        [&pressed, request, mainWindow](int file) {
            if (file != 24 || pressed)
                return;
            pressed = true;
            // A pump now leaves none due at the check's yield before the photograph is read:
            // the press waits in the queue past the check's end.
            yieldNow();
            QMetaObject::invokeMethod(
                qApp, [request, mainWindow] { press(request, mainWindow); }, Qt::QueuedConnection);
        });

    main->pbStart->click();
    QObject::disconnect(atTheLastPhotograph);

    ASSERT_TRUE(pressed) << "the check reached its last photograph";
    EXPECT_EQ(messages.messages, QStringList{}) << "a stopped Start says nothing more";
    expectQuit();
    EXPECT_EQ(fileBytes(model()), earlierModel);
}

INSTANTIATE_TEST_SUITE_P(Requests, QuitAtTheEndOfStartsCheck,
                         ::testing::Values(DuringTheCheck::QuitKey,
                                           DuringTheCheck::CloseMainWindow),
                         checkRequestName);

class QuitDuringTheSave : public UserRequests,
                          public ::testing::WithParamInterface<DuringTheCheck> {};

// The model text and its save let no event through: what the user presses meanwhile is delivered
// at the first pump after the save, as here, and a run that leaves a file out has a note to show.
// A Quit or close is carried out, with the new model whole and no note; without one (an Escape
// comes too late to stop anything) the note comes once the Status window says the run is
// complete.
TEST_P(QuitDuringTheSave, IsCarriedOutWithTheModelWhole) {
    walkToStart(fullTurn);
    writeFile(dir.filePath("segments/notes.txt"), "turntable at 15 degrees a step\n");
    ModalMessages messages;
    main->pbStart->click(); // untouched
    const QByteArray untouched = fileBytes(model());
    ASSERT_EQ(messages.messages.size(), 1);
    messages.messages.clear();
    messages.stages.clear();
    writeFile(model(), earlierModel);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    const DuringTheCheck request = GetParam();
    QPointer<wTolvex> mainWindow(main);
    QString stageWhenPressed;
    std::function<void()> pressOnceSaved = [&] {
        if (fileBytes(model()) == earlierModel) {
            QMetaObject::invokeMethod(qApp, pressOnceSaved, Qt::QueuedConnection);
            return;
        }
        stageWhenPressed = wStatus::instance()->stStatus->text();
        press(request, mainWindow);
    };
    QMetaObject::invokeMethod(qApp, pressOnceSaved, Qt::QueuedConnection);

    main->pbStart->click();

    EXPECT_EQ(stageWhenPressed, "Complete");
    EXPECT_TRUE(untouched.startsWith("# Object created by Tolvex\n"));
    EXPECT_EQ(fileBytes(model()), untouched) << "the new model whole";
    if (!endsTheProgram(request)) {
        EXPECT_EQ(messages.messages,
                  QStringList{"1 file of the folder was left out of the model: it is no picture."});
        EXPECT_EQ(messages.stages, QStringList{"Complete"}) << "the note follows the run's end";
        backToTheEventLoop();
        EXPECT_TRUE(main->isVisible());
    } else {
        EXPECT_EQ(messages.messages, QStringList{}) << "a Quit waiting is carried out, no note";
        expectQuit();
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, QuitDuringTheSave,
                         ::testing::Values(DuringTheCheck::Nothing, DuringTheCheck::QuitKey,
                                           DuringTheCheck::CloseMainWindow, DuringTheCheck::Escape),
                         checkRequestName);

class DuringASaveThatFails : public UserRequests,
                             public ::testing::WithParamInterface<DuringTheCheck> {};

// The model's folder removed while the model is built: its save fails. Whatever is pressed during
// the save, the failure is told before anything else happens, a Quit or close is carried out once
// the message is closed, and the program ends with the status of a Quit.
TEST_P(DuringASaveThatFails, TellsTheFailureFirst) {
    walkToStart(fullTurn);
    const QString outputFolder = dir.filePath("models");
    const QString failure = modelFolderRemovedWhileBuilt(outputFolder);
    ModalMessages messages;
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    const DuringTheCheck request = GetParam();
    QPointer<wTolvex> mainWindow(main);
    bool pressed = false;
    // The bars are emptied right after the save, before the next pump.
    std::function<void()> pressOnceSaved = [&] {
        if (QFileInfo::exists(outputFolder) || main->ProgTotal->value() != 0) {
            QMetaObject::invokeMethod(&calls, pressOnceSaved, Qt::QueuedConnection);
            return;
        }
        pressed = true;
        press(request, mainWindow);
    };
    QMetaObject::invokeMethod(&calls, pressOnceSaved, Qt::QueuedConnection);

    main->pbStart->click();

    ASSERT_TRUE(pressed);
    EXPECT_EQ(messages.messages, QStringList{failure});
    EXPECT_FALSE(QFileInfo::exists(outputFolder));
    if (endsTheProgram(request)) {
        expectQuit();
    } else {
        backToTheEventLoop();
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(wStatus::instance()->stStatus->text(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, DuringASaveThatFails,
                         ::testing::Values(DuringTheCheck::Nothing, DuringTheCheck::QuitKey,
                                           DuringTheCheck::CloseMainWindow, DuringTheCheck::Escape),
                         checkRequestName);

// Start's check reads every photograph whole (thousands of camera photographs take seconds): the
// total bar counts them, and the window takes its events while they are read.
TEST_F(UserRequests, StartsCheckCountsThePhotographsAndTakesEvents) {
    walkToStart(fullTurn);
    bool checking = true;
    const QMetaObject::Connection stages = QObject::connect(
        wStatus::instance(), &wStatus::stageWritten, main,
        [&](const QString &stage) { checking = checking && stage != "Locating Edge"; });
    const FilesCounted check = countedOnTheTotalBar(
        main->pbStart, [&](int) { return checking && LongOperation::running(); });
    QObject::disconnect(stages);

    expectEachPhotographCounted(check);
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    EXPECT_EQ(dialogs.messages, QStringList{});
}

// Step 4 reads every photograph's header (thousands of camera photographs take seconds): the
// total bar counts them, and the window takes its events while they are read. Then the area
// selection opens on the segments.
TEST_F(UserRequests, StepFourCountsThePhotographsAndTakesEvents) {
    upToTheFolder();
    ASSERT_FALSE(HasFatalFailure());
    // The bar is emptied at the end of the count, and once the folder is taken its previews load.
    expectEachPhotographCounted(countedOnTheTotalBar(main->pbFolder, [](int file) {
        return file != 0 && wStatus::instance()->stStatus->text() != "24 Images";
    }));
    EXPECT_EQ(main->ProgTotal->value(), 0);
    EXPECT_EQ(main->ImageFolder, dir.filePath("segments"));
    ASSERT_TRUE(areaSelectionShown());
    EXPECT_EQ(wAreaSelect::instance()->Process, ProcessSegments);
    EXPECT_EQ(dialogs.messages, QStringList{});
}

class StopDuringStepFour : public UserRequests,
                           public ::testing::WithParamInterface<DuringTheCheck> {};

// Escape, Quit or a close of the main window while step 4 reads the headers stop it as they stop
// Start's check: the folder is not taken, no area selection opens and nothing is said; a Quit or
// close then ends the program. Step 4 taken again after an Escape runs whole.
TEST_P(StopDuringStepFour, TakesNoFolder) {
    upToTheFolder();
    ASSERT_FALSE(HasFatalFailure());
    const DuringTheCheck request = GetParam();
    QPointer<wTolvex> mainWindow(main);
    const QString folderBefore = main->ImageFolder;
    bool pressed = false;
    QMetaObject::Connection armed =
        QObject::connect(main->ProgTotal, &QProgressBar::valueChanged, main, [&](int file) {
            if (file != 2 || pressed)
                return;
            pressed = true;
            press(request, mainWindow);
        });
    main->pbFolder->click();
    QObject::disconnect(armed);
    ASSERT_TRUE(pressed);

    EXPECT_EQ(dialogs.messages, QStringList{});
    EXPECT_FALSE(areaSelectionShown()) << "no previews, no area selection";
    if (endsTheProgram(request)) {
        expectQuit();
        return;
    }
    EXPECT_EQ(main->ImageFolder, folderBefore);
    EXPECT_NE(wStatus::instance()->stStatus->text(), "24 Images");
    EXPECT_EQ(main->ProgTotal->value(), 0);

    dialogs.folders.push_back(dir.filePath("segments"));
    main->pbFolder->click();
    EXPECT_EQ(main->ImageFolder, dir.filePath("segments"));
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "24 Images");
    EXPECT_TRUE(areaSelectionShown());
}

INSTANTIATE_TEST_SUITE_P(Requests, StopDuringStepFour,
                         ::testing::Values(DuringTheCheck::Escape, DuringTheCheck::QuitKey,
                                           DuringTheCheck::CloseMainWindow),
                         checkRequestName);

enum class Waiting { Quit, CloseMainWindow };

class StartBeforeAWaitingQuit : public UserRequests,
                                public ::testing::WithParamInterface<Waiting> {};

// The Quit or close asked during a run waits for the event loop; a Start pressed before that is
// stopped as the first run was, and the program still ends.
TEST_P(StartBeforeAWaitingQuit, IsStoppedToo) {
    walkToStart(fullTurn);
    writeFile(model(), earlierModel);
    bool requested = false;
    const Waiting request = GetParam();
    QMetaObject::Connection armed =
        QObject::connect(main->ProgTotal, &QProgressBar::valueChanged, main, [&](int file) {
            // Start's check counts the photographs on the same bar before the run traces them.
            const bool tracing = wStatus::instance()->stStatus->text().startsWith("Image ");
            if (file != 2 || !tracing || requested)
                return;
            requested = true;
            if (request == Waiting::Quit)
                App::instance()->MenuBar->item("FileQuit")->trigger();
            else
                main->close();
        });
    main->pbStart->click();
    QObject::disconnect(armed);
    ASSERT_TRUE(requested);
    ASSERT_FALSE(LongOperation::running());

    main->pbStart->click();

    EXPECT_EQ(dialogs.messages, QStringList{});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "") << "the second run was stopped";
    EXPECT_EQ(fileBytes(model()), earlierModel);
    expectQuit();
}

INSTANTIATE_TEST_SUITE_P(Requests, StartBeforeAWaitingQuit,
                         ::testing::Values(Waiting::Quit, Waiting::CloseMainWindow),
                         [](const auto &info) {
                             return std::string(info.param == Waiting::Quit ? "Quit"
                                                                            : "CloseMainWindow");
                         });

// Every length field on screen follows the unit: the preview window's height too, whether the
// unit is chosen while Set Height traces (carried out once it has ended) or with the preview
// window open.
TEST_F(UserRequests, AUnitChosenDuringSetHeightConvertsThePreviewsHeight) {
    dialogs.files.push_back(dir.filePath("centre.png"));
    main->pbCentre->click();
    leaveAreaSelection();
    main->efHeight->setText("0.14");
    bool chosen = false;
    QMetaObject::Connection armed =
        QObject::connect(main->ProgFile, &QProgressBar::valueChanged, main, [&](int row) {
            if (row > 20 && !chosen) {
                chosen = true;
                App::instance()->MenuBar->item("UnitsMillimetres")->trigger();
            }
        });
    main->pbHeight->click();
    QObject::disconnect(armed);
    ASSERT_TRUE(chosen);
    backToTheEventLoop();

    wPreview *preview = wPreview::instance();
    ASSERT_TRUE(preview->isVisible());
    EXPECT_EQ(main->efHeight->text(), "140");
    EXPECT_EQ(preview->efHeight->text(), "140");
    EXPECT_TRUE(UnitsMillimetres()->isChecked());

    App::instance()->MenuBar->item("UnitsInches")->trigger();
    EXPECT_EQ(main->efHeight->text(), "5.5118113");
    EXPECT_EQ(preview->efHeight->text(), main->efHeight->text());
}

// A unit chosen while the run traces, then the run stopped with Escape: the unit is taken once
// the run has ended, and the readout shows no scale, since the stopped run's is in use nowhere.
TEST_F(UserRequests, AUnitChosenDuringAStoppedRunShowsNoScale) {
    walkToStart(fullTurn);
    ASSERT_TRUE(startAndAtTheSecondImage([this] {
        App::instance()->MenuBar->item("UnitsMillimetres")->trigger();
        EXPECT_TRUE(main->stUnit->text().startsWith("1 Metre = "))
            << main->stUnit->text().toStdString() << ": the run's scale until it has ended";
        QTest::keyClick(main, Qt::Key_Escape);
    }));
    backToTheEventLoop();

    EXPECT_TRUE(UnitsMillimetres()->isChecked());
    EXPECT_EQ(main->stUnit->text(), "1 Millimetre = ? Pixels");
    EXPECT_FALSE(QFileInfo::exists(model()));
    EXPECT_EQ(dialogs.messages, QStringList{});

    // A unit chosen at rest keeps the form until a run takes a scale again.
    App::instance()->MenuBar->item("UnitsInches")->trigger();
    EXPECT_EQ(main->stUnit->text(), "1 Inch = ? Pixels");
    main->pbStart->click();
    EXPECT_TRUE(main->stUnit->text().startsWith("1 Inch = "));
    EXPECT_NE(main->stUnit->text(), "1 Inch = ? Pixels");
}

// A help message pressed for while a run traces: messages hold their own event loop, so help is
// not offered during work; the run goes on to its model, and the same press at rest shows it.
struct HelpButton {
    const char *name;
    QPushButton *wTolvex::*button;
    const char *firstWords;
};

class HelpDuringARun : public UserRequests, public ::testing::WithParamInterface<HelpButton> {};

TEST_P(HelpDuringARun, IsNotOffered) {
    walkToStart(fullTurn);
    QPushButton *button = main->*GetParam().button;
    ASSERT_TRUE(startAndAtTheSecondImage([&] {
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(dialogs.messages, QStringList{}) << "no message during the run";
    }));
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    EXPECT_TRUE(fileBytes(model()).startsWith("# Object created by Tolvex\n"));
    EXPECT_EQ(dialogs.messages, QStringList{});

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(GetParam().firstWords))
        << dialogs.messages[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Buttons, HelpDuringARun,
                         ::testing::Values(HelpButton{"Segments", &wTolvex::BevelButton1,
                                                      "The Segments setting"},
                                           HelpButton{"VerticalSegments", &wTolvex::BevelButton3,
                                                      "The Vertical Segments setting"},
                                           HelpButton{"Calibrate", &wTolvex::BevelButton2,
                                                      "Click the Calibration button"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The trace colour clicked while a test scan runs: the colour dialog, which holds its own event
// loop, is not offered during work; the scan ends with its line, and at rest the click asks.
TEST_F(UserRequests, TheTraceColourIsNotOfferedDuringATestScan) {
    openTheCentreForATestScan();
    ASSERT_FALSE(HasFatalFailure());
    wAreaSelect *area = wAreaSelect::instance();
    const unsigned colourBefore = main->TraceColour;
    const QColor chosen(10, 200, 30);
    dialogs.colours.push_back(chosen);
    ASSERT_TRUE(
        testScanAndPastRow20([area] { QTest::mouseClick(area->RectTrace, Qt::LeftButton); }));
    EXPECT_EQ(main->TraceColour, colourBefore);
    EXPECT_EQ(dialogs.colours.size(), 1u) << "no colour asked during the scan";
    expectTheAxisTraced();

    QTest::mouseClick(area->RectTrace, Qt::LeftButton);
    EXPECT_TRUE(dialogs.colours.empty());
    EXPECT_EQ(main->TraceColour, chosen.rgb() & 0xffffffu);
    EXPECT_EQ(area->RectTrace->fillColor(), chosen);
}

// Select Area or Select Color pressed while a test scan runs: the window is in that stage when
// the scan has ended, showing that stage's canvas, not the trace.
struct PressedDuringScan {
    const char *name;
    QPushButton *wAreaSelect::*button;
    bool wAreaSelect::*stage;
};

class StageChosenDuringATestScan : public UserRequests,
                                   public ::testing::WithParamInterface<PressedDuringScan> {};

TEST_P(StageChosenDuringATestScan, Stands) {
    openTheCentreForATestScan();
    ASSERT_FALSE(HasFatalFailure());
    wAreaSelect *area = wAreaSelect::instance();
    ASSERT_TRUE(area->ColourRange);
    QPushButton *button = area->*GetParam().button;
    ASSERT_TRUE(button->isEnabled());

    ASSERT_TRUE(testScanAndPastRow20([button] { QTest::mouseClick(button, Qt::LeftButton); }));

    EXPECT_TRUE(area->*GetParam().stage) << "the stage pressed for stands";
    EXPECT_FALSE(area->ColourRange);
    EXPECT_FALSE(area->SelectPixel);
    const QImage shown = area->Canvas1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, area->CanvasPic.convertToFormat(QImage::Format_RGB32))
        << "the canvas shows the stage's picture, not the trace";
    expectTheAxisTraced();
}

INSTANTIATE_TEST_SUITE_P(Buttons, StageChosenDuringATestScan,
                         ::testing::Values(PressedDuringScan{"SelectArea", &wAreaSelect::pbArea,
                                                             &wAreaSelect::SelectArea},
                                           PressedDuringScan{"SelectColor", &wAreaSelect::pbColour,
                                                             &wAreaSelect::SelectColour}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
