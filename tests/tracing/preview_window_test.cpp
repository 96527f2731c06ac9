// The preview window: its layout, the rules of the two marker lists, the axis the chosen pair
// gives, and OK handing the object's height back.

#include "platform/canvascontrol.h"
#include "platform/windowregistry.h"
#include "support/scripteddialogs.h"
#include "tracing/tracewindowfixtures.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

QStringList rowsOf(const QComboBox *list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->itemText(i);
    return rows;
}

QStringList numbersUpTo(int count) {
    QStringList rows;
    for (int m = 1; m <= count; ++m)
        rows << QString::number(m);
    return rows;
}

class PreviewWindow : public ::testing::Test {
  protected:
    // Any preview still open is closed before asking for the instance, so a test never works on a
    // window an earlier test left behind; as the OK test shows, a reference after a close builds a
    // new window.
    void SetUp() override {
        scan = freshScan();
        if (WindowRegistry<wPreview>::isOpen())
            wPreview::instance()->close();
        scan->GetHeight = false;
        preview = wPreview::instance();
    }
    // Leaves the main window outside height mode, so the next test starts from the same state
    // whatever this one did.
    void TearDown() override {
        if (WindowRegistry<wPreview>::isOpen())
            wPreview::instance()->close();
        scan->GetHeight = false;
    }

    // Markers as a height-mode trace leaves them, handed to the lists.
    void traceMarkers(std::vector<int> rows, std::vector<int> xs) {
        // Height mode over an 800 x 1024 picture of backgroundBlue, the size the axis examples
        // below are worked out for.
        scan->GetHeight = true;
        scan->BigBuffer = QImage(800, 1024, QImage::Format_RGB32);
        scan->BigBuffer.fill(backgroundBlue);
        // A 0 goes in front so marker m sits at index m and TotalHeights counts only real markers:
        // rows {128, 896} become LineTop {0, 128, 896} with TotalHeights 2.
        rows.insert(rows.begin(), 0);
        xs.insert(xs.begin(), 0);
        scan->TotalHeights = static_cast<int>(rows.size()) - 1;
        scan->LineTop = rows;
        scan->LineTopX = xs;
        // The lists are refilled last, once LineTop and LineTopX are in place, since the axis
        // checked after this call comes from those fields.
        preview->fillMarkerLists(scan->TotalHeights);
    }

    QImage paintedCanvas() {
        QImage canvas(PreviewSize, PreviewSize, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        preview->Canvas1_Paint(painter);
        return canvas;
    }

    wTolvex *scan = nullptr;
    wPreview *preview = nullptr;
    // Takes the message boxes the window raises; tests read dialogs.messages for their texts in
    // the order shown.
    ScriptedDialogs dialogs;
};

TEST_F(PreviewWindow, IsCreatedHiddenWithItsLayoutAndRunsNoHandler) {
    // A different height in the main window shows that creating the preview copies nothing across:
    // the preview keeps "0.1" and the main window keeps "0.2".
    scan->efHeight->setText("0.2");

    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), "Centre Calibration");
    EXPECT_EQ(preview->findChild<QWidget *>("content")->size(), QSize(440, 569));
    EXPECT_EQ(rowsOf(preview->pmTop), numbersUpTo(10));
    EXPECT_EQ(rowsOf(preview->pmBottom), numbersUpTo(10));
    EXPECT_EQ(preview->pmTop->currentIndex(), 0);
    EXPECT_EQ(preview->pmBottom->currentIndex(), 0);
    EXPECT_EQ(preview->efHeight->text(), "0.1");
    EXPECT_EQ(preview->StaticText4->text(), "-");
    EXPECT_TRUE(preview->ThePicture.isNull());
    EXPECT_EQ(scan->efHeight->text(), "0.2");
    EXPECT_TRUE(dialogs.messages.isEmpty());

    struct Control {
        const char *name;
        QRect place; // in window coordinates
        bool enabled;
    };
    const Control controls[] = {
        {"GroupBox2", {20, 428, 400, 121}, true}, {"Canvas1", {20, 14, 400, 400}, true},
        {"pbScan", {166, 515, 110, 20}, false},   {"pbSelectImage", {39, 514, 110, 21}, false},
        {"pbOK", {292, 515, 110, 20}, true},      {"stTop", {39, 442, 76, 20}, false},
        {"pmTop", {133, 442, 56, 20}, false},     {"stBottom", {243, 442, 94, 20}, false},
        {"pmBottom", {345, 442, 56, 20}, false},  {"stHeight", {39, 474, 94, 20}, false},
        {"efHeight", {133, 474, 56, 20}, false},  {"StaticText4", {212, 474, 189, 20}, true},
    };
    const QWidget *content = preview->findChild<QWidget *>("content");
    for (const Control &c : controls) {
        const QWidget *control = preview->findChild<QWidget *>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        // Places are taken relative to "content", so controls inside GroupBox2 share its frame:
        // pmTop at (133, 442) lies within GroupBox2's (20, 428, 400, 121).
        const QPoint at = control->mapTo(content, QPoint(0, 0));
        EXPECT_EQ(QRect(at, control->size()), c.place) << c.name;
        EXPECT_EQ(control->isEnabled(), c.enabled) << c.name;
    }
}

TEST_F(PreviewWindow, NewMarkersSelectTheFirstAsTopAndTheLastAsBottomSilently) {
    // With five markers the top falls on marker 1 (index 0) and the bottom on marker 5 (index 4),
    // and as no rule is broken no message appears.
    traceMarkers({100, 200, 300, 400, 500}, {10, 20, 30, 40, 50});

    EXPECT_EQ(rowsOf(preview->pmTop), numbersUpTo(5));
    EXPECT_EQ(rowsOf(preview->pmBottom), numbersUpTo(5));
    EXPECT_EQ(preview->pmTop->currentIndex(), 0);
    EXPECT_EQ(preview->pmBottom->currentIndex(), 4);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PreviewWindow, ASingleMarkerAnswersWithTheThreeMessagesInOrder) {
    // One marker makes top and bottom the same marker, which breaks every rule at once; both lists
    // stay on their only row.
    traceMarkers({0}, {0});

    EXPECT_EQ(dialogs.messages, (QStringList{"The bottom cannot be the first marker",
                                             "The top cannot be the last marker",
                                             "The top must be above the bottom"}));
    EXPECT_EQ(preview->pmTop->currentIndex(), 0);
    EXPECT_EQ(preview->pmBottom->currentIndex(), 0);
}

// One choice in one list with five markers, from a top and bottom chosen before.
struct MarkerChoice {
    const char *what;
    int top, bottom; // marker numbers chosen before
    bool inTop;      // the list the user changes
    int chosen;      // the marker number chosen there
    const char *message;
    int topAfter, bottomAfter;
};

// A refused top choice puts the top back on marker 1 and a refused bottom choice puts the bottom
// on marker 5, leaving the other list alone: top 2, bottom 4, then top 5 ends at top 1, bottom 4.
const MarkerChoice markerChoices[] = {
    {"top on the last marker", 2, 4, true, 5, "The top cannot be the last marker", 1, 4},
    {"top on the bottom's marker", 2, 4, true, 4, "The top must be above the bottom", 1, 4},
    {"top below the bottom", 2, 3, true, 4, "The top must be above the bottom", 1, 3},
    {"top above the bottom", 2, 4, true, 3, "", 3, 4},
    {"bottom on the first marker", 2, 4, false, 1, "The bottom cannot be the first marker", 2, 5},
    {"bottom on the top's marker", 2, 4, false, 2, "The bottom must be below the top", 2, 5},
    {"bottom above the top", 3, 4, false, 2, "The bottom must be below the top", 3, 5},
    {"bottom below the top", 2, 4, false, 3, "", 2, 3},
};

class MarkerRules : public PreviewWindow, public ::testing::WithParamInterface<MarkerChoice> {};

TEST_P(MarkerRules, AnswerAnUnsuitableChoiceAndMoveOnlyTheChangedList) {
    const MarkerChoice &c = GetParam();
    const std::vector<int> rows{100, 200, 300, 400, 500};
    const std::vector<int> xs{10, 25, 45, 70, 100};
    traceMarkers(rows, xs);
    // The bottom is set first while the top is still marker 1, so any starting pair with the top
    // above the bottom is reached without a message, as the assertion checks.
    preview->pmBottom->setCurrentIndex(c.bottom - 1);
    preview->pmTop->setCurrentIndex(c.top - 1);
    ASSERT_TRUE(dialogs.messages.isEmpty());

    (c.inTop ? preview->pmTop : preview->pmBottom)->setCurrentIndex(c.chosen - 1);

    // A message of no characters means no box is expected.
    const QStringList expected =
        *c.message == '\0' ? QStringList{} : QStringList{QString::fromUtf8(c.message)};
    EXPECT_EQ(dialogs.messages, expected);
    EXPECT_EQ(preview->pmTop->currentIndex() + 1, c.topAfter);
    EXPECT_EQ(preview->pmBottom->currentIndex() + 1, c.bottomAfter);
    // The axis belongs to the pair on show.
    const auto t = static_cast<std::size_t>(c.topAfter - 1);
    const auto b = static_cast<std::size_t>(c.bottomAfter - 1);
    EXPECT_EQ(preview->PixelShift, xs[b] - xs[t]);
    EXPECT_FLOAT_EQ(scan->Shift,
                    static_cast<float>(static_cast<double>(xs[b] - xs[t]) / (rows[b] - rows[t])));
}

INSTANTIATE_TEST_SUITE_P(FiveMarkers, MarkerRules, ::testing::ValuesIn(markerChoices),
                         [](const auto &info) {
                             // Test names may hold only letters, digits and underscores, so "top
                             // on the bottom's marker" becomes top_on_the_bottom_s_marker.
                             std::string name = info.param.what;
                             for (char &ch : name)
                                 if (ch == ' ' || ch == '\'')
                                     ch = '_';
                             return name;
                         });

TEST_F(PreviewWindow, ThePairOfMarkersGivesTheAxisAndItsDrawing) {
    // 800 x 1024 traced picture, top marker row 128 at x 500, bottom row 896 at x 548.
    traceMarkers({128, 896}, {500, 548});

    // Shift is 48 / (896 - 128) = 0.0625 pixels of x per row; TopMark is the axis at row 0, 500 -
    // 8 = 492, and BottomMark at row 1024, 492 + 64 = 556.
    EXPECT_EQ(preview->PixelShift, 48);
    EXPECT_FLOAT_EQ(scan->Shift, 0.0625f);
    EXPECT_EQ(scan->TopMark, 492);
    EXPECT_EQ(preview->BottomMark, 556);
    EXPECT_EQ(preview->StaticText4->text(), "Line shift of 48 pixels");

    const QImage canvas = paintedCanvas();
    // The picture fills the canvas; the axis runs from (246, 0) to (278, 400) in cyan and the
    // marker rows lie at y 50 and 350 in green.
    EXPECT_EQ(canvas.pixel(100, 200), backgroundBlue);
    // Accepts the colour at the point or one pixel either side, along x for the steep axis and
    // along y for the flat marker rows, so rounding in the scaled lines does not fail the test.
    auto colourNear = [&canvas](int x, int y, QRgb colour, bool alongX) {
        for (int d = -1; d <= 1; ++d) {
            const int px = alongX ? x + d : x;
            const int py = alongX ? y : y + d;
            if (canvas.pixel(px, py) == colour)
                return true;
        }
        return false;
    };
    // At y 200, half way down, the axis lies midway between 246 and 278, at 262.
    EXPECT_TRUE(colourNear(262, 200, 0xff00ffffu, true));
    EXPECT_TRUE(colourNear(30, 50, 0xff00ff13u, false));
    EXPECT_TRUE(colourNear(370, 350, 0xff00ff13u, false));
    // Only the two marker rows are green; a row between them is not.
    EXPECT_FALSE(colourNear(30, 200, 0xff00ff13u, false));
}

TEST_F(PreviewWindow, ATopRightOfTheBottomGivesANegativeSlopeAndAPositiveReadout) {
    // Top x 520 over bottom x 500 across 200 rows gives -20 / 200 = -0.1 and TopMark 520 + 0.1 *
    // 100 = 530; the readout shows the shift's size without its sign.
    traceMarkers({100, 300}, {520, 500});
    EXPECT_EQ(preview->PixelShift, -20);
    EXPECT_FLOAT_EQ(scan->Shift, -0.1f);
    EXPECT_EQ(scan->TopMark, 530);
    EXPECT_EQ(preview->StaticText4->text(), "Line shift of 20 pixels");
}

TEST_F(PreviewWindow, TwoMarkersOnOneRowGiveAnUprightAxis) {
    // Both markers on row 300 leave no rows to divide by; Shift is 0 and the axis stands upright
    // through the top marker's x, 410.
    traceMarkers({300, 300}, {410, 430});

    EXPECT_EQ(scan->Shift, 0.0f);
    EXPECT_EQ(scan->TopMark, 410);
    EXPECT_FALSE(std::isnan(scan->Shift));
    paintedCanvas(); // draws without dividing by zero
}

TEST_F(PreviewWindow, StaleMarkerNumbersKeepTheAxisAndTheHeight) {
    // The layout's ten rows while only two markers are recorded, and then none at all.
    scan->GetHeight = true;
    scan->BigBuffer = QImage(100, 100, QImage::Format_RGB32);
    scan->TotalHeights = 2;
    scan->LineTop = {0, 10, 60};
    scan->LineTopX = {0, 5, 9};
    scan->Shift = 0.5f;
    scan->TopMark = 77;
    scan->ObjectHeight = 123.0;

    // Marker 10 names no recorded marker, so neither the selection nor the painting replaces the
    // Shift and TopMark set above.
    preview->pmBottom->setCurrentIndex(9);
    paintedCanvas();
    EXPECT_EQ(scan->Shift, 0.5f);
    EXPECT_EQ(scan->TopMark, 77);

    scan->TotalHeights = 4;
    scan->LineTop.clear();
    scan->LineTopX.clear();
    preview->pmBottom->setCurrentIndex(3);
    paintedCanvas();
    EXPECT_EQ(scan->TopMark, 77);

    // OK takes no height from stale markers, yet still ends height mode.
    preview->pbOK->click();
    EXPECT_DOUBLE_EQ(scan->ObjectHeight, 123.0);
    EXPECT_FALSE(scan->GetHeight);
}

TEST_F(PreviewWindow, WithoutATracedPictureTheCanvasIsWhiteAndTheAxisStays) {
    traceMarkers({128, 896}, {500, 548});
    // With the picture gone and the axis fields set to other values, painting shows white and
    // recomputes neither field.
    scan->BigBuffer = QImage();
    scan->TopMark = 1;
    scan->Shift = 2.0f;

    const QImage canvas = paintedCanvas();

    EXPECT_EQ(canvas.pixel(200, 200), 0xffffffffu);
    EXPECT_EQ(scan->TopMark, 1);
    EXPECT_EQ(scan->Shift, 2.0f);
}

TEST_F(PreviewWindow, OutsideHeightModeThePictureAloneAndAnEmptyReadout) {
    // SetUp left GetHeight false, so only the picture is drawn and the readout stays empty.
    scan->BigBuffer = QImage(50, 50, QImage::Format_RGB32);
    scan->BigBuffer.fill(backgroundBlue);

    const QImage canvas = paintedCanvas();

    EXPECT_EQ(canvas.pixel(10, 10), backgroundBlue);
    EXPECT_EQ(preview->StaticText4->text(), "");
}

TEST_F(PreviewWindow, TheTypedHeightReachesTheMainWindowAsTyped) {
    // Each text, even a comma decimal or no number at all, is copied to the main window's field
    // unchanged.
    for (const char *typed : {"0.25", "1,5", "abc"}) {
        preview->efHeight->setText(typed);
        EXPECT_EQ(scan->efHeight->text(), typed);
    }
}

TEST_F(PreviewWindow, OkHandsBackTheHeightEndsHeightModeAndBringsBackTheMainWindow) {
    // These controls are enabled first so the test can see OK disable them.
    for (const char *name : {"stTop", "stBottom", "stHeight", "efHeight", "pmTop", "pmBottom"})
        preview->findChild<QWidget *>(name)->setEnabled(true);
    traceMarkers({120, 500, 870}, {300, 302, 305});
    // Marker 3 as bottom under marker 1 as top: the height handed back is 870 - 120 = 750 rows.
    preview->pmBottom->setCurrentIndex(2);
    scan->hide();
    preview->show();

    preview->pbOK->click();

    EXPECT_DOUBLE_EQ(scan->ObjectHeight, 750.0);
    EXPECT_FALSE(scan->GetHeight);
    EXPECT_TRUE(scan->isVisible());
    EXPECT_FALSE(preview->isVisible());
    for (const char *name : {"stTop", "stBottom", "stHeight", "efHeight", "pmTop", "pmBottom"})
        EXPECT_FALSE(preview->findChild<QWidget *>(name)->isEnabled()) << name;

    // The next reference builds a fresh window.
    wPreview *next = wPreview::instance();
    EXPECT_NE(next, preview);
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(next->windowTitle(), "Centre Calibration");
    EXPECT_EQ(next->pmTop->count(), 10);
    // The fixture now points at the live window rather than the one OK closed.
    preview = next;
}

TEST_F(PreviewWindow, OkOutsideHeightModeLeavesTheHeightAlone) {
    traceMarkers({120, 870}, {300, 305});
    // Height mode ends after the markers are traced, so OK must leave the stored height as it was.
    scan->GetHeight = false;
    scan->ObjectHeight = 5.0;
    preview->pbOK->click();
    EXPECT_DOUBLE_EQ(scan->ObjectHeight, 5.0);
}

TEST_F(PreviewWindow, EscapeDoesNotCloseIt) {
    preview->show();
    QTest::keyClick(preview, Qt::Key_Escape);
    EXPECT_TRUE(preview->isVisible());
    LongOperation::clearStopRequest();
}

TEST_F(PreviewWindow, TheFirstActivationNamesTheCentreImage) {
    scan->Process = ProcessCentre;
    scan->CentreImage = "/photos/centre shot.jpg";
    preview->show();
    // Only the file name follows "Previewing"; CentreImage's directory is dropped.
    EXPECT_EQ(preview->windowTitle(), "Previewing centre shot.jpg");

    // Later activations keep the title.
    scan->CentreImage.clear();
    preview->hide();
    preview->show();
    EXPECT_EQ(preview->windowTitle(), "Previewing centre shot.jpg");
}

TEST_F(PreviewWindow, WithoutACentreImageTheTitleIsPreview) {
    // Outside ProcessCentre the title is "Preview" even though a CentreImage is set.
    scan->Process = ProcessEdge;
    scan->CentreImage = "/photos/centre shot.jpg";
    preview->show();
    EXPECT_EQ(preview->windowTitle(), "Preview");
}

} // namespace
