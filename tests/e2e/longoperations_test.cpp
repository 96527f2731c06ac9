// Every long operation ended every way a user can end it while it runs: Quit, a close of the
// window that shows it, a close of the main window, and Escape before and during it. The
// operation stops (or, for an Escape before it, runs to its end), no window is deleted while the
// handler that runs the operation is on the stack, the earlier model file stays whole and the
// preferences file stays valid.

#include "e2e/roadfixture.h"

#include "app/menubar1.h"
#include "app/prefsformat.h"
#include "platform/busyguard.h"
#include "platform/cancelkey.h"
#include "platform/prefsfolder.h"
#include "platform/windowclosing.h"
#include "platform/windowregistry.h"
#include "support/eventloop.h"
#include "support/filebytes.h"

#include <QAction>
#include <functional>
#include <string>
#include <tuple>

namespace {

enum class Operation { Run, EdgeCalibration, HeightTrace, TestScan, PreviewLoading };
enum class Ending { Quit, CloseItsWindow, CloseMainWindow, EscapeBefore, EscapeDuring };

const Road fullTurn{"full", false, false, "24", nullptr, 24, true};
const QByteArray earlierModel = "# an earlier model\nv 1.0 2.0 3.0\n";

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
    bool requested = false;
    bool aliveDuringTheRequest = false;

    void SetUp() override {
        ScanRoad::SetUp();
        std::tie(operation, ending) = GetParam();
        installCancelKeyFilter(); // as the program's start-up does
        setCancelLatch(false);
        main->efVertical->setText("200");
        writeFile(outputFile(), earlierModel);
    }
    // The next case starts from the main window alone, as after Done and OK.
    void TearDown() override {
        if (WindowRegistry<wAreaSelect>::isOpen())
            wAreaSelect::instance()->close();
        if (WindowRegistry<wPreview>::isOpen())
            wPreview::instance()->close();
        backToTheEventLoop();
        setCancelLatch(false);
    }

    // The road walked up to the operation.
    void prepare() {
        switch (operation) {
        case Operation::Run:
        case Operation::EdgeCalibration:
            walkToStart(fullTurn);
            break;
        case Operation::HeightTrace:
            dialogs.files.push_back(dir.filePath("centre.png"));
            main->pbCentre->click();
            leaveAreaSelection();
            break;
        case Operation::TestScan:
            dialogs.files.push_back(dir.filePath("centre.png"));
            main->pbCentre->click();
            tuneAreaSelection();
            break;
        case Operation::PreviewLoading:
            main->efSegments->setText("24");
            break;
        }
    }

    // The window the operation shows its work in.
    QWidget *windowOfTheOperation() const {
        if (operation == Operation::TestScan || operation == Operation::PreviewLoading)
            return wAreaSelect::instance();
        return wStatus::instance();
    }

    // The bar that moves as the operation goes, and the value at which it is well under way.
    std::pair<QProgressBar *, std::function<bool(int)>> underWay() const {
        switch (operation) {
        case Operation::Run:
            return {main->ProgTotal, [](int file) { return file == 2; }};
        case Operation::EdgeCalibration:
            return {main->ProgFile, [](int row) {
                        return row > 20 && wStatus::instance()->stStatus->text() == "Locating Edge";
                    }};
        case Operation::HeightTrace:
            return {main->ProgFile, [](int row) { return row > 20; }};
        case Operation::TestScan:
            return {wAreaSelect::instance()->ProgFile, [](int row) { return row > 20; }};
        case Operation::PreviewLoading:
            return {wAreaSelect::instance()->ProgFile, [](int image) { return image == 3; }};
        }
        return {};
    }

    void request() {
        switch (ending) {
        case Ending::Quit:
            App::instance()->MenuBar->item("FileQuit")->trigger();
            break;
        case Ending::CloseItsWindow:
            itsWindow->close();
            break;
        case Ending::CloseMainWindow:
            main->close();
            break;
        case Ending::EscapeDuring:
            QTest::keyClick(itsWindow, Qt::Key_Escape);
            break;
        case Ending::EscapeBefore:
            break;
        }
    }

    // Asks for the ending once, from inside the operation, then lets deferred deletes run as
    // the operation's next yield would.
    QMetaObject::Connection armRequest() {
        const auto [bar, due] = underWay();
        return QObject::connect(bar, &QProgressBar::valueChanged, bar, [this, due](int value) {
            if (requested || !due(value))
                return;
            requested = true;
            request();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            aliveDuringTheRequest = !mainWindow.isNull() && !itsWindow.isNull();
        });
    }

    void start() {
        switch (operation) {
        case Operation::Run:
        case Operation::EdgeCalibration:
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

    // Read while every window is still there.
    bool stopped() const {
        switch (operation) {
        case Operation::Run:
        case Operation::EdgeCalibration:
            return fileBytes(outputFile()) == earlierModel;
        case Operation::HeightTrace:
        case Operation::TestScan:
            return std::all_of(main->Line.begin(), main->Line.end(),
                               [](double x) { return x == 0.0; });
        case Operation::PreviewLoading:
            return loadedPreviews(wAreaSelect::instance()) < 24;
        }
        return false;
    }

    void expectModelFile(bool stoppedHere) const {
        const QByteArray model = fileBytes(outputFile());
        const bool writes = operation == Operation::Run || operation == Operation::EdgeCalibration;
        if (!writes || stoppedHere) {
            EXPECT_EQ(model, earlierModel) << "the earlier model stays whole";
            return;
        }
        const ModelFile written = readModel(outputFile());
        EXPECT_GT(written.vertices.size(), 100u);
        EXPECT_EQ(written.vertices.size() % 24, 0u);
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

TEST_P(LongOperationEnding, StopsThenClosesOrQuitsOnlyAfterTheOperationHasReturned) {
    prepare();
    ASSERT_FALSE(HasFatalFailure());
    mainWindow = main;
    itsWindow = windowOfTheOperation();
    const QByteArray preferences = fileBytes(preferencesFilePath());
    QMetaObject::Connection armed;
    if (ending == Ending::EscapeBefore)
        QTest::keyClick(itsWindow, Qt::Key_Escape);
    else
        armed = armRequest();
    start();
    QObject::disconnect(armed);
    EXPECT_EQ(dialogs.messages, QStringList{});

    ASSERT_NE(requested, ending == Ending::EscapeBefore);
    if (requested) {
        EXPECT_TRUE(aliveDuringTheRequest) << "a window was deleted inside the operation";
    }
    // The handler has returned; nothing it used has gone yet.
    ASSERT_FALSE(mainWindow.isNull());
    ASSERT_FALSE(itsWindow.isNull());
    const bool wasStopped = stopped();
    EXPECT_EQ(wasStopped, ending != Ending::EscapeBefore);
    EXPECT_FALSE(BusyGuard::busy());

    // Back in the event loop: what waited for the operation is carried out.
    const bool quit = ending == Ending::Quit || ending == Ending::CloseMainWindow;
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
        if (ending == Ending::CloseItsWindow && itsWindow.isNull() &&
            (operation == Operation::TestScan || operation == Operation::PreviewLoading)) {
            EXPECT_TRUE(mainWindow->isVisible()) << "back to the main window";
        }
    }
    // Nothing of the stop is left to stop the next operation.
    EXPECT_FALSE(UserCancelled());

    main = wTolvex::instance();
    expectModelFile(wasStopped);
    expectPreferencesKept(preferences);
}

const char *operationName(Operation operation) {
    const char *names[] = {"run", "edge_calibration", "height_trace", "test_scan",
                           "preview_loading"};
    return names[int(operation)];
}

const char *endingName(Ending ending) {
    const char *names[] = {"quit", "close_its_window", "close_main_window", "escape_before",
                           "escape_during"};
    return names[int(ending)];
}

INSTANTIATE_TEST_SUITE_P(
    Table, LongOperationEnding,
    ::testing::Combine(::testing::Values(Operation::Run, Operation::EdgeCalibration,
                                         Operation::HeightTrace, Operation::TestScan,
                                         Operation::PreviewLoading),
                       ::testing::Values(Ending::Quit, Ending::CloseItsWindow,
                                         Ending::CloseMainWindow, Ending::EscapeBefore,
                                         Ending::EscapeDuring)),
    [](const auto &info) {
        return std::string(operationName(std::get<0>(info.param))) + "_" +
               endingName(std::get<1>(info.param));
    });

} // namespace
