// The line finder as the windows run it: the trace of a drawn picture, its dots, thumbnail,
// progress bars, cancel and the height markers handed to the preview window.

#include "platform/canvascontrol.h"
#include "support/scripteddialogs.h"
#include "tracing/tracethumbnail.h"
#include "tracing/tracewindowfixtures.h"

#include <QComboBox>
#include <QObject>
#include <QProgressBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int width = 600;
constexpr int height = 300;

// Lit from row 20 to row 279, drifting right by one pixel every four rows.
int driftingLine(int row) { return row >= 20 && row <= 279 ? 200 + row / 4 : 0; }

int tracePixelsInRows(const QImage &picture, int fromRow, int toRow) {
    int count = 0;
    for (int y = fromRow; y <= toRow; ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += (picture.pixel(x, y) & 0xffffffu) == traceGreen ? 1 : 0;
    return count;
}

// Pixels of the traced copy that are neither the picture's nor a trace dot's.
int differencesBesideDots(const QImage &traced, const QImage &picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = traced.pixel(x, y);
            count += p != picture.pixel(x, y) && (p & 0xffffffu) != traceGreen ? 1 : 0;
        }
    return count;
}

bool traceDotNear(const QImage &picture, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((picture.pixel(x + dx, y + dy) & 0xffffffu) == traceGreen)
                return true;
    return false;
}

QStringList rowsOf(const QComboBox *list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->itemText(i);
    return rows;
}

class FindLineWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        scan = freshScan();
        setVerticalDivisions(scan, "30");
        scan->ThePicture = laserPicture(width, height, driftingLine);
    }
    void TearDown() override {
        for (const QMetaObject::Connection &hook : hooks)
            QObject::disconnect(hook);
        LongOperation::clearStopRequest();
    }

    // Runs `action` when the main window's file bar takes `value` during a trace.
    void atBarValue(int value, std::function<void()> action) {
        hooks.push_back(
            QObject::connect(scan->ProgFile, &QProgressBar::valueChanged, [value, action](int now) {
                if (now == value)
                    action();
            }));
    }

    wTolvex *scan = nullptr;
    std::vector<QMetaObject::Connection> hooks;
};

TEST_F(FindLineWindow, TracesTheLineSamplesItOnTheGridAndFillsBothBars) {
    scan->FindLine(0, ProcessSegments);

    EXPECT_EQ(scan->Gap, 10);
    ASSERT_EQ(scan->HeightGrid, 30);
    ASSERT_EQ(scan->Line.size(), 32u);
    for (int i = 1; i <= 31; ++i) {
        const int row = i <= 29 ? 10 * i : (i == 30 ? 299 : -1);
        const double expected = row >= 20 && row <= 279 ? 200 + row / 4 : 0.0;
        EXPECT_DOUBLE_EQ(scan->Line[static_cast<std::size_t>(i)], expected) << "sample " << i;
    }
    EXPECT_FALSE(scan->Cancelled);
    EXPECT_EQ(scan->TotalHeights, 0);

    EXPECT_EQ(scan->ProgFile->maximum(), height);
    EXPECT_EQ(scan->ProgFile->value(), height);
    EXPECT_EQ(areaBar()->maximum(), height);
    EXPECT_EQ(areaBar()->value(), height);
    EXPECT_FALSE(wAreaSelect::instance()->isVisible());
}

TEST_F(FindLineWindow, DrawsOneDotPerTracedRowOnACopyOnly) {
    scan->FindLine(0, ProcessSegments);

    const QImage &traced = scan->BigBuffer;
    ASSERT_EQ(traced.size(), QSize(width, height));
    for (int row : {20, 101, 200, 279})
        EXPECT_TRUE(traceDotNear(traced, driftingLine(row), row)) << "row " << row;
    EXPECT_EQ(tracePixelsInRows(traced, 0, 15), 0);
    EXPECT_EQ(tracePixelsInRows(traced, 284, height - 1), 0);
    EXPECT_EQ(tracePixelsInRows(scan->ThePicture, 0, height - 1), 0);
    EXPECT_EQ(differencesBesideDots(traced, scan->ThePicture), 0);
}

TEST_F(FindLineWindow, ANewTraceOfAPictureOfTheSameSizeKeepsNothingOfTheLast) {
    scan->FindLine(0, ProcessSegments);
    scan->ThePicture = laserPicture(width, height, [](int row) { return row > 150 ? 450 : 0; });

    scan->FindLine(0, ProcessSegments);

    EXPECT_FALSE(traceDotNear(scan->BigBuffer, driftingLine(100), 100));
    EXPECT_TRUE(traceDotNear(scan->BigBuffer, 450, 200));
    EXPECT_EQ(differencesBesideDots(scan->BigBuffer, scan->ThePicture), 0);
}

TEST_F(FindLineWindow, PutsTheThumbnailIntoTheFramesElement) {
    scan->AnimatedPreview.assign(4, QImage());
    const QImage earlier(5, 5, QImage::Format_RGB32);
    scan->AnimatedPreview[0] = earlier;

    scan->FindLine(2, ProcessSegments);

    const QImage &thumbnail = scan->AnimatedPreview[2];
    EXPECT_EQ(thumbnail.size(), QSize(ThumbnailSize, ThumbnailSize));
    EXPECT_EQ(thumbnail.format(), QImage::Format_RGB32);
    EXPECT_EQ(thumbnail.pixel(140, 75), backgroundBlue);
    // The line's dots show in the thumbnail: row 150 is traced at x 237, thumbnail x 59.
    int traceInRow = 0;
    for (int x = 0; x < ThumbnailSize; ++x)
        traceInRow += qGreen(thumbnail.pixel(x, 75)) > 100 ? 1 : 0;
    EXPECT_GE(traceInRow, 1);
    EXPECT_GT(qGreen(thumbnail.pixel(59, 75)), 100);
    EXPECT_EQ(scan->AnimatedPreview[0].size(), QSize(5, 5));
    EXPECT_TRUE(scan->AnimatedPreview[1].isNull());
}

// Within a model run the traced copy is made only while the area-selection window shows it;
// the Status window's thumbnail is the same either way, and the line the same.
TEST_F(FindLineWindow, ARunTraceWithTheAreaWindowHiddenLeavesTheCopyAndKeepsTheThumbnail) {
    ASSERT_FALSE(wAreaSelect::instance()->isVisible());
    scan->AnimatedPreview.assign(3, QImage());
    const TraceSettings settings = scan->traceSettingsOf(ProcessSegments);
    scan->FindLine(1, settings);
    const QImage copied = scan->BigBuffer.copy();
    const std::vector<double> line = scan->Line;
    const QImage thumbnail = scan->AnimatedPreview[1];
    scan->BigBuffer.fill(0xff123456u);

    scan->FindLine(2, settings, wTolvex::TracedCopy::WhenShown);

    EXPECT_EQ(scan->AnimatedPreview[2], thumbnail);
    EXPECT_EQ(scan->Line, line);
    EXPECT_EQ(scan->BigBuffer.pixel(0, 0), 0xff123456u);
    EXPECT_EQ(scan->BigBuffer.pixel(width - 1, height - 1), 0xff123456u);
    EXPECT_NE(copied, scan->BigBuffer);
}

TEST_F(FindLineWindow, ARunTraceWithTheAreaWindowShownMakesTheCopy) {
    wAreaSelect *area = wAreaSelect::instance();
    area->show();
    scan->AnimatedPreview.assign(3, QImage());
    const TraceSettings settings = scan->traceSettingsOf(ProcessSegments);
    scan->FindLine(1, settings);
    const QImage copied = scan->BigBuffer.copy();
    const QImage thumbnail = scan->AnimatedPreview[1];
    scan->BigBuffer.fill(0xff123456u);

    scan->FindLine(2, settings, wTolvex::TracedCopy::WhenShown);
    area->hide();

    EXPECT_EQ(scan->BigBuffer, copied);
    EXPECT_EQ(differencesBesideDots(scan->BigBuffer, scan->ThePicture), 0);
    EXPECT_TRUE(traceDotNear(scan->BigBuffer, driftingLine(200), 200));
    EXPECT_EQ(scan->AnimatedPreview[2], thumbnail);
    // The thumbnail made as the rows went by is the one of the traced copy.
    EXPECT_EQ(thumbnail, thumbnailOf(scan->BigBuffer));
}

// Should the window appear while a run's trace is under way, the copy catches up from the
// first row, so the canvas never shows rows of another picture.
TEST_F(FindLineWindow, ACopyLeftOutCatchesUpWhenTheAreaWindowAppearsMidTrace) {
    wAreaSelect *area = wAreaSelect::instance();
    scan->BigBuffer = QImage(width, height, QImage::Format_RGB32);
    scan->BigBuffer.fill(0xff123456u);
    atBarValue(101, [area] { area->show(); });

    scan->FindLine(0, scan->traceSettingsOf(ProcessSegments), wTolvex::TracedCopy::WhenShown);
    area->hide();

    EXPECT_EQ(differencesBesideDots(scan->BigBuffer, scan->ThePicture), 0);
    EXPECT_TRUE(traceDotNear(scan->BigBuffer, driftingLine(20), 20));
}

// The area-selection window's bar shows a trace's steps while it is on the screen (a test scan
// shows it); hidden, it only ends full, as the main window's bar does.
TEST_F(FindLineWindow, TheAreaBarShowsTheStepsOnlyWhileItIsShown) {
    std::vector<int> seen;
    hooks.push_back(QObject::connect(areaBar(), &QProgressBar::valueChanged,
                                     [&seen](int value) { seen.push_back(value); }));
    scan->FindLine(0, ProcessSegments);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 101), 0);
    EXPECT_EQ(areaBar()->value(), height);

    seen.clear();
    wAreaSelect::instance()->show();
    areaBar()->setVisible(true);
    scan->FindLine(0, ProcessSegments);
    areaBar()->setVisible(false);
    wAreaSelect::instance()->hide();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 101), 1);
    EXPECT_EQ(areaBar()->value(), height);
}

TEST_F(FindLineWindow, ShowsTheTraceOnTheAreaSelectionCanvas) {
    scan->FindLine(0, ProcessSegments);

    const QImage canvas = wAreaSelect::instance()->Canvas1->grab().toImage();
    ASSERT_FALSE(canvas.isNull());
    EXPECT_EQ(canvas.pixel(350, 200) & 0xffffffu, backgroundBlue & 0xffffffu);
}

TEST_F(FindLineWindow, ReadsTheKindsOwnAreaAndSettings) {
    // The edge kind looks at the top half only, with a range that lights every pixel, so each
    // examined row spans columns 1 to 599.
    scan->StartY[ProcessEdge] = 0.0f;
    scan->FinishY[ProcessEdge] = 0.5f;
    scan->EdgeColourRange = 300;

    scan->FindLine(0, ProcessEdge);

    EXPECT_DOUBLE_EQ(scan->Line[1], 300.0);
    EXPECT_DOUBLE_EQ(scan->Line[14], 300.0); // row 140
    EXPECT_DOUBLE_EQ(scan->Line[15], 0.0);   // row 150 lies outside the kind's area

    scan->FindLine(0, ProcessSegments);
    EXPECT_DOUBLE_EQ(scan->Line[14], 200 + 140 / 4);
    EXPECT_DOUBLE_EQ(scan->Line[15], 200 + 150 / 4);
}

TEST_F(FindLineWindow, CancelInTheDetectionPassKeepsTheDotsAboveAndNoSamples) {
    scan->AnimatedPreview[0] = QImage(7, 7, QImage::Format_RGB32);
    atBarValue(101, [] { LongOperation::requestStop(); }); // the cancel reaches row 101

    scan->FindLine(0, ProcessSegments);

    EXPECT_TRUE(scan->Cancelled);
    ASSERT_EQ(scan->Line.size(), 32u);
    for (double sample : scan->Line)
        EXPECT_EQ(sample, 0.0);
    EXPECT_TRUE(traceDotNear(scan->BigBuffer, driftingLine(100), 100));
    EXPECT_EQ(tracePixelsInRows(scan->BigBuffer, 105, height - 1), 0);
    // The rows below the cancel are in the copy all the same.
    EXPECT_EQ(differencesBesideDots(scan->BigBuffer, scan->ThePicture), 0);
    EXPECT_EQ(scan->BigBuffer.pixel(driftingLine(250), 250), laserRed);
    EXPECT_EQ(scan->AnimatedPreview[0].size(), QSize(7, 7));
    EXPECT_EQ(scan->ProgFile->value(), height);
    EXPECT_EQ(areaBar()->value(), height);
}

TEST_F(FindLineWindow, CancelInTheSamplingPassStillMakesTheThumbnail) {
    atBarValue(height, [] { LongOperation::requestStop(); }); // the bars fill just before sampling

    scan->FindLine(0, ProcessSegments);

    EXPECT_TRUE(scan->Cancelled);
    EXPECT_EQ(scan->Line.size(), 32u);
    EXPECT_EQ(scan->AnimatedPreview[0].size(), QSize(ThumbnailSize, ThumbnailSize));
    EXPECT_TRUE(traceDotNear(scan->BigBuffer, driftingLine(250), 250));
}

TEST_F(FindLineWindow, DoesNothingWhileACancelIsPending) {
    LongOperation::requestStop();
    scan->Line = {0.0, 7.0};
    scan->HeightGrid = 77;
    scan->TotalHeights = 5;
    const QImage earlierBuffer(9, 9, QImage::Format_RGB32);
    scan->BigBuffer = earlierBuffer;
    scan->ProgFile->setMaximum(50);
    scan->ProgFile->setValue(20);

    scan->FindLine(0, ProcessSegments);

    EXPECT_TRUE(scan->Cancelled);
    EXPECT_EQ(scan->Line, (std::vector<double>{0.0, 7.0}));
    EXPECT_EQ(scan->HeightGrid, 77);
    EXPECT_EQ(scan->TotalHeights, 5);
    EXPECT_EQ(scan->BigBuffer.size(), QSize(9, 9));
    EXPECT_TRUE(scan->AnimatedPreview[0].isNull());
    EXPECT_EQ(scan->ProgFile->maximum(), 50);
    EXPECT_EQ(scan->ProgFile->value(), 20);
}

TEST_F(FindLineWindow, WithoutAPictureTheTraceEndsAsAMissingObject) {
    scan->ThePicture = QImage();
    EXPECT_THROW(scan->FindLine(0, ProcessSegments), MissingObject);
}

// Height mode: two stretches, rows 120-300 and 340-480, drifting one pixel every ten rows.
int twoStretches(int row) {
    const bool lit = (row >= 120 && row <= 300) || (row >= 340 && row <= 480);
    return lit ? 200 + (row - 120) / 10 : 0;
}

class HeightMode : public FindLineWindow {
  protected:
    void SetUp() override {
        FindLineWindow::SetUp();
        scan->ThePicture = laserPicture(400, 500, twoStretches);
        wPreview::instance()->close(); // a fresh window with the layout's lists
        scan->GetHeight = true;
        preview = wPreview::instance();
    }
    void TearDown() override {
        scan->GetHeight = false;
        FindLineWindow::TearDown();
    }

    wPreview *preview = nullptr;
    ScriptedDialogs dialogs;
};

TEST_F(HeightMode, RecordsTheEndsOfEveryStretchAndFillsTheMarkerLists) {
    scan->FindLine(0, ProcessCentre);

    EXPECT_EQ(scan->TotalHeights, 4);
    EXPECT_EQ(scan->LineTop, (std::vector<int>{0, 120, 300, 340, 480}));
    EXPECT_EQ(scan->LineTopX, (std::vector<int>{0, 200, 218, 222, 236}));
    EXPECT_DOUBLE_EQ(scan->ObjectHeight, 360.0);
    const QStringList rows{"1", "2", "3", "4"};
    EXPECT_EQ(rowsOf(preview->pmTop), rows);
    EXPECT_EQ(rowsOf(preview->pmBottom), rows);
    EXPECT_EQ(preview->pmBottom->currentIndex(), 3);
    EXPECT_EQ(preview->pmTop->currentIndex(), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The selections ran their handlers, which took the axis through markers 1 and 4.
    EXPECT_FLOAT_EQ(scan->Shift, 36.0f / 360.0f);
    EXPECT_EQ(scan->TopMark, 188);
    EXPECT_FALSE(preview->isVisible());
}

TEST_F(HeightMode, NothingTracedGivesOneMarkerAndTheThreeMessages) {
    scan->ThePicture = laserPicture(400, 500, [](int) { return 0; });

    scan->FindLine(0, ProcessCentre);

    EXPECT_EQ(scan->TotalHeights, 1);
    EXPECT_EQ(scan->LineTop, (std::vector<int>{0, 0}));
    EXPECT_DOUBLE_EQ(scan->ObjectHeight, 0.0);
    EXPECT_EQ(rowsOf(preview->pmTop), QStringList{"1"});
    EXPECT_EQ(rowsOf(preview->pmBottom), QStringList{"1"});
    EXPECT_EQ(preview->pmTop->currentIndex(), 0);
    EXPECT_EQ(preview->pmBottom->currentIndex(), 0);
    EXPECT_EQ(dialogs.messages, (QStringList{"The bottom cannot be the first marker",
                                             "The top cannot be the last marker",
                                             "The top must be above the bottom"}));
}

TEST_F(HeightMode, OutsideHeightModeTheMarkersAreLeftAlone) {
    scan->GetHeight = false;
    scan->LineTop = {0, 11, 22};
    scan->TotalHeights = 2;

    scan->FindLine(0, ProcessCentre);

    EXPECT_EQ(scan->TotalHeights, 0);
    EXPECT_EQ(scan->LineTop, (std::vector<int>{0, 11, 22}));
    EXPECT_EQ(preview->pmTop->count(), 10); // the layout's rows
}

} // namespace
