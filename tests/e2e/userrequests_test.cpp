// What the user asks for around long work, besides the stops of the lifetime table: Ctrl+Q from
// every window of the program at rest; a Quit or a close of the main window while Start checks
// the photographs, or as it reads the last one, when the check ends in a refusal; the check counted
// on the total bar, events taken meanwhile; a Quit or a close while the model is saved, when a note
// would follow; a Start pressed before a waiting Quit is carried out; a unit chosen during Set
// Height; Select Area or Select Color pressed during a test scan.

#include "e2e/roadfixture.h"

#include "app/menubar1.h"
#include "app/wabout.h"
#include "platform/longoperation.h"
#include "platform/windowregistry.h"
#include "platform/yield.h"
#include "support/eventloop.h"
#include "support/filebytes.h"

#include <QAction>
#include <QBuffer>
#include <QMessageBox>
#include <functional>
#include <numeric>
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
        leaveTheMainWindowAlone();
        App::instance()->MenuBar->item("UnitsMetres")->trigger();
    }

    QString model() const { return dir.filePath("scanned object.obj"); }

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

enum class DuringTheCheck { Nothing, QuitKey, CloseMainWindow };

// What the user presses, as the window system delivers it: to the window in front.
void press(DuringTheCheck request, wTolvex *mainWindow) {
    // A modal window in front takes the keys, and Qt drops a close of a window it blocks.
    QWidget *modal = QApplication::activeModalWidget();
    if (modal != nullptr) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
    }
    if (request == DuringTheCheck::QuitKey)
        QTest::keyClick(modal != nullptr ? modal : mainWindow, Qt::Key_Q, Qt::ControlModifier);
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
    const char *names[] = {"Nothing", "QuitKey", "CloseMainWindow"};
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
// A Quit or close is carried out, with the new model whole and no note; without one the note
// comes once the Status window says the run is complete.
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
    if (request == DuringTheCheck::Nothing) {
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
                                           DuringTheCheck::CloseMainWindow),
                         checkRequestName);

// Start's check reads every photograph whole (thousands of camera photographs take seconds): the
// total bar counts them, and the window takes its events while they are read.
TEST_F(UserRequests, StartsCheckCountsThePhotographsAndTakesEvents) {
    walkToStart(fullTurn);
    bool checking = true;
    const QMetaObject::Connection stages = QObject::connect(
        wStatus::instance(), &wStatus::stageWritten, main,
        [&](const QString &stage) { checking = checking && stage != "Locating Edge"; });
    std::vector<int> counted;
    int maximum = 0;
    int countedWhenTaken = 0; // the bar when an event posted at the first photograph came through
    QMetaObject::Connection armed =
        QObject::connect(main->ProgTotal, &QProgressBar::valueChanged, main, [&](int file) {
            if (!checking || !LongOperation::running())
                return;
            counted.push_back(file);
            maximum = main->ProgTotal->maximum();
            if (file != 1)
                return;
            QMetaObject::invokeMethod(
                qApp, [&] { countedWhenTaken = main->ProgTotal->value(); }, Qt::QueuedConnection);
            // The pump comes once its interval is over.
            while (!pumpDue()) {
            }
        });
    main->pbStart->click();
    QObject::disconnect(armed);
    QObject::disconnect(stages);

    std::vector<int> each(24);
    std::iota(each.begin(), each.end(), 1);
    EXPECT_EQ(counted, each);
    EXPECT_EQ(maximum, 24);
    EXPECT_EQ(countedWhenTaken, 1) << "the event came through while the photographs were read";
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    EXPECT_EQ(dialogs.messages, QStringList{});
}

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
    dialogs.files.push_back(dir.filePath("centre.png"));
    main->pbCentre->click();
    tuneAreaSelection();
    ASSERT_FALSE(HasFatalFailure());
    wAreaSelect *area = wAreaSelect::instance();
    // A zoom click after the colour was picked: back to tuning, where Scan, Select Area and
    // Select Color are offered.
    QTest::mouseClick(area->Canvas1, Qt::LeftButton, {}, QPoint(200, 200));
    ASSERT_TRUE(area->ColourRange);
    QPushButton *button = area->*GetParam().button;
    ASSERT_TRUE(button->isEnabled());

    bool pressed = false;
    QMetaObject::Connection armed =
        QObject::connect(area->ProgFile, &QProgressBar::valueChanged, area, [&](int row) {
            if (row > 20 && !pressed) {
                pressed = true;
                QTest::mouseClick(button, Qt::LeftButton);
            }
        });
    area->pbScan->click();
    QObject::disconnect(armed);
    ASSERT_TRUE(pressed);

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
