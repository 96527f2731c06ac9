/*
 * Walks the area-selection window through its stages: selecting a rectangle, zooming, picking the
 * laser colour and tuning, then going back from tuning. view() reduces the window to a StageView
 * of stage flag, button captions, default button, Scan, Done, slider and instruction. Each test
 * compares whole views, so any part that differs shows in the printout. openOnLine sets the image
 * source for a kind and opens the window on a picture with a red line down column 300. Further
 * tests cover activation loading the kind's settings, the preview window waiting for an image, the
 * Return and Escape keys, and Done or a window-system close returning to the main window with a
 * fresh instance.
 */
#include "areawindowfixture.h"

#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/rectanglecontrol.h"
#include "support/hugepng.h"

#include <QCloseEvent>
#include <QFile>
#include <QPointer>
#include <QRadioButton>
#include <QtTest/qtestspontaneevent.h>
#include <string>

namespace {

using Rectangle = std::array<int, 4>;

// The instruction shown in the tuning stage, too long to write inside the Tuning initializer.
const char *const TuningText = "4. Adjust Color Range slider for optimal line recognition\n"
                               "Click Scan to test the line recognition. Click Done when complete";

// What the stage shows: the flags, the buttons, the slider and the instruction.
struct StageView {
    // 0 when no stage flag is set, else 1 to 4 for SelectArea, SelectPixel, SelectColour and
    // ColourRange.
    int stage;
    std::string area; // caption, or "" while disabled
    // The zoom and colour fields hold a caption the same way the area field does.
    std::string zoom;
    std::string colour;
    // The object name of the one default button, or "none".
    std::string defaultButton;
    // Whether Scan and Done are enabled, and whether the slider is shown.
    bool scan, done, slider;
    std::string instruction;

    // A defaulted comparison, member by member, so EXPECT_EQ can compare whole views.
    bool operator==(const StageView &) const = default;
};

// Lets a failed comparison print both views, each on one line.
std::ostream &operator<<(std::ostream &out, const StageView &v) {
    return out << "stage " << v.stage << " [" << v.area << "|" << v.zoom << "|" << v.colour
               << "] default " << v.defaultButton << " scan " << v.scan << " done " << v.done
               << " slider " << v.slider << " \"" << v.instruction << "\"";
}

class AreaStages : public AreaWindowTest {
  protected:
    // A disabled button counts as having no role, whatever its caption.
    static std::string role(QPushButton *button) {
        return button->isEnabled() ? button->text().toStdString() : "";
    }

    StageView view() {
        // The flags are added as bools, so two flags set at once give 2 and fail the check below.
        const int flags =
            area->SelectArea + area->SelectPixel + area->SelectColour + area->ColourRange;
        EXPECT_LE(flags, 1) << "at most one stage flag";
        // The first set flag decides; with none set the stage is 0, as while the window waits for
        // an image.
        const int stage = area->SelectArea     ? 1
                          : area->SelectPixel  ? 2
                          : area->SelectColour ? 3
                          : area->ColourRange  ? 4
                                               : 0;
        // Stays "none" when no listed button is the default; the count catches two defaults at
        // once.
        std::string defaultButton = "none";
        int defaults = 0;
        for (QPushButton *button : {area->pbSelectImage, area->pbArea, area->pbColour, area->pbScan,
                                    area->pbZoom, area->pbClose})
            if (button->isDefault()) {
                defaultButton = button->objectName().toStdString();
                ++defaults;
            }
        EXPECT_LE(defaults, 1);
        return {stage,
                role(area->pbArea),
                role(area->pbZoom),
                role(area->pbColour),
                defaultButton,
                area->pbScan->isEnabled(),
                area->pbClose->isEnabled(),
                !area->Slider1->isHidden(),
                area->StaticText1->text().toStdString()};
    }

    // A line down column 300 of a 400 x 400 picture: on the canvas at the same place.
    void openOnLine(int kind) {
        // The picture is written into the test folder. The centre and edge kinds take its path,
        // and segments take the folder with a count of 1.
        const QString file = save("line.png", linePicture(400, 400, 300));
        if (kind == ProcessCentre)
            main->CentreImage = file;
        else if (kind == ProcessEdge)
            main->EdgeImage = file;
        else {
            main->ImageFolder = dir.path();
            main->efSegments->setText("1");
        }
        openOn(kind);
    }
};

// Stage 1 as opened: only Select is on offer, on the area button, which is the default. The slider
// is expected to be shown here, and the sequence test adjusts that per kind.
const StageView SelectingArea{
    1,     "Select", "",
    "",    "pbArea", false,
    false, true,     "1. Click and drag to select the area to be analyzed"};
// Stage 2: only the zoom button is on offer, and it is the default.
const StageView Zooming{2,     "",       "Select",
                        "",    "pbZoom", false,
                        false, true,     "2. Click to zoom into image to select laser line colour"};
// Stage 3: the slider is hidden while the colour is picked.
const StageView PickingColour{3,        "",         "",
                              "Select", "pbColour", false,
                              false,    false,      "3. Click on a bright pixel of the laser line"};
// Stage 4: all three stage buttons take their Select captions, Scan and Done are enabled, and Scan
// is the default.
const StageView Tuning{4,    "Select Area", "Select Zoom", "Select Color", "pbScan",
                       true, true,          false,         TuningText};

class StageSequence : public AreaStages, public ::testing::WithParamInterface<int> {};

TEST_P(StageSequence, AreaZoomColourAndBack) {
    const int kind = GetParam();
    openOnLine(kind);
    // The slider is on offer for the segment images only: a single image hides it as it loads.
    StageView loaded = SelectingArea;
    loaded.slider = kind == ProcessSegments;
    EXPECT_EQ(view(), loaded);
    EXPECT_FALSE(main->isVisible());

    // The corners are dragged from bottom right to top left; on the 400-pixel canvas they give
    // 40/400 = 0.1, 80/400 = 0.2, 300/400 = 0.75 and 320/400 = 0.8.
    drawRectangle({300, 320}, {40, 80});
    click(area->pbArea);
    EXPECT_EQ(view(), Zooming);
    const auto k = static_cast<std::size_t>(kind);
    EXPECT_FLOAT_EQ(main->StartX[k], 0.1f);
    EXPECT_FLOAT_EQ(main->StartY[k], 0.2f);
    EXPECT_FLOAT_EQ(main->FinishX[k], 0.75f);
    EXPECT_FLOAT_EQ(main->FinishY[k], 0.8f);
    // Only the slot of the kind opened is written; the other slots, indexed 1 to 4, stay at 0.
    for (std::size_t other = 1; other <= 4; ++other)
        if (other != k) {
            EXPECT_EQ(main->StartX[other], 0.0f) << other;
            EXPECT_EQ(main->FinishY[other], 0.0f) << other;
        }

    // A click on the line zooms; no colour has been picked yet, so stage 3 follows.
    clickCanvas({300, 200});
    EXPECT_EQ(view(), PickingColour);
    clickCanvas({200, 203}); // the line, 8 times enlarged, in the middle of the view
    EXPECT_EQ(view(), Tuning);
    // The picked colour reaches only the member of the kind opened.
    const Color red = 0xFF0000;
    EXPECT_EQ(main->CentreColour, kind == ProcessCentre ? red : 0u);
    EXPECT_EQ(main->EdgeColour, kind == ProcessEdge ? red : 0u);
    EXPECT_EQ(main->ImageColour, kind == ProcessSegments ? red : 0u);

    // Back to the area: the rectangle is cleared, the preview restored, and every stage button,
    // Scan and Done stay on offer.
    click(area->pbArea);
    EXPECT_EQ(view(), (StageView{1, "Select", "Select Zoom", "Select Color", "pbArea", true, true,
                                 true, SelectingArea.instruction}));
    EXPECT_EQ(rectangle(), (Rectangle{0, 0, 0, 0}));
    // The restored preview shows the line at column 300 and the dark background, 0x101010, at
    // column 200.
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 300, 100), red);
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 200, 100), 0x101010u);
    // Skipping Select keeps the main window's rectangle.
    click(area->pbZoom);
    // The colour button is now the default, although the stage is 2.
    EXPECT_EQ(view(),
              (StageView{2, "", "Select", "", "pbColour", true, true, true, Zooming.instruction}));
    EXPECT_FLOAT_EQ(main->StartX[k], 0.1f);
    // With a colour picked before, the zoom click goes straight to tuning.
    clickCanvas({300, 200});
    EXPECT_EQ(view(), Tuning);
    // Select Color zooms again where the last zoom was, keeping the Default.
    click(area->pbColour);
    EXPECT_EQ(view(), (StageView{3, "", "", "Select", "pbScan", true, true, false,
                                 PickingColour.instruction}));
    // The zoomed view again has the line in the middle, so pixel (203, 203) is red.
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 203, 203), red);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StageSequence,
                         ::testing::Values(ProcessCentre, ProcessEdge, ProcessSegments));

TEST_F(AreaStages, SelectColorOnAnotherImageIsUndoneWhenGoingBack) {
    // Two segment images, with the line down column 300 in the first and column 100 in the second.
    openOnSegments({linePicture(400, 400, 300), linePicture(400, 400, 100)});
    pickColour({300, 200}, {200, 203}); // the zoom on the first image
    click(area->pbArea);
    // Back in stage 1, the slider moves on to the second image.
    QTest::keyClick(area->Slider1, Qt::Key_Right);
    ASSERT_EQ(area->Slider1->value(), 2);
    // A copy of the second image's preview, to compare with after the undo.
    const QImage second = area->SmallPreviews[2];
    click(area->pbColour); // zooms into the second image where the first was zoomed
    // The preview slot now holds the zoomed view, not the copy.
    EXPECT_NE(area->SmallPreviews[2], second);
    clickCanvas({200, 203});
    ASSERT_TRUE(area->ColourRange);
    // Going back with Select Zoom must put the second image's own preview back.
    click(area->pbZoom);
    EXPECT_EQ(area->SmallPreviews[2], second);
}

class SelectWithoutARectangle : public AreaStages,
                                public ::testing::WithParamInterface<Rectangle> {};

TEST_P(SelectWithoutARectangle, TakesTheWholeImage) {
    openOnLine(ProcessEdge);
    // The edge slot holds stale values beforehand, and the whole image, 0 to 1, must replace them.
    main->StartX[2] = 0.3f;
    main->FinishY[2] = 0.4f;
    const Rectangle r = GetParam();
    // The corners are written directly, without a drag.
    area->CanvasStartX = r[0];
    area->CanvasStartY = r[1];
    area->CanvasEndX = r[2];
    area->CanvasEndY = r[3];
    click(area->pbArea);
    EXPECT_EQ(main->StartX[2], 0.0f);
    EXPECT_EQ(main->StartY[2], 0.0f);
    EXPECT_EQ(main->FinishX[2], 1.0f);
    EXPECT_EQ(main->FinishY[2], 1.0f);
    EXPECT_TRUE(area->SelectPixel);
}

// None drawn, and end corners on the canvas's left or top edge.
INSTANTIATE_TEST_SUITE_P(Rectangles, SelectWithoutARectangle,
                         ::testing::Values(Rectangle{0, 0, 0, 0}, Rectangle{200, 100, 0, 300},
                                           Rectangle{100, 200, 300, 0}));

TEST_F(AreaStages, SelectPutsARectangleInOrderBeforeWritingIt) {
    openOnLine(ProcessCentre);
    // Corners left the wrong way round, as a press and drag whose release has not come yet.
    move({360, 300});
    press({360, 300});
    dragTo({40, 80});
    // Return runs Select while the drag is still open.
    QTest::keyClick(area, Qt::Key_Return);
    // The corners are sorted first, x to 40 and 360 and y to 80 and 300, giving 0.1, 0.2, 0.9 and
    // 0.75 of the 400-pixel canvas; rectangle() reads back the sorted corners.
    EXPECT_FLOAT_EQ(main->StartX[1], 0.1f);
    EXPECT_FLOAT_EQ(main->StartY[1], 0.2f);
    EXPECT_FLOAT_EQ(main->FinishX[1], 0.9f);
    EXPECT_FLOAT_EQ(main->FinishY[1], 0.75f);
    EXPECT_EQ(rectangle(), (Rectangle{40, 80, 360, 300}));
    // The release ends the drag left open above.
    release({40, 80});
}

// The kind, and the range, gap and smoothing the window must show for it.
struct ActivationCase {
    int kind;
    int range, gap, smoothing;
};

class Activation : public AreaStages, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(Activation, LoadsTheKindsSettingsAndTheRedChannel) {
    const ActivationCase c = GetParam();
    // Each kind gets its own values, 11, 21 and 31 for the range and so on, so the number shown
    // tells which kind's members were read.
    main->CentreColourRange = 11;
    main->CentreGapValue = 12;
    main->CentreSmoothing = 1;
    main->EdgeColourRange = 21;
    main->EdgeGapValue = 22;
    main->EdgeSmoothing = 2;
    main->SegmentsColourRange = 31;
    main->SegmentsGapValue = 32;
    main->SegmentsSmoothing = 3;
    // Green and blue are switched on, so the activation's reset to red alone is visible.
    main->GreenRecog = true;
    main->BlueRecog = true;
    main->TraceColour = 0x123456;
    area->Process = c.kind;
    area->show();
    EXPECT_EQ(area->slRedRange->value(), c.range);
    EXPECT_EQ(area->efGap->text(), QString::number(c.gap));
    EXPECT_EQ(area->efSmoothing->text(), QString::number(c.smoothing));
    // Three saves on the first activation; the second activation must add none.
    EXPECT_EQ(saves, 3);
    EXPECT_TRUE(main->RedRecog);
    EXPECT_FALSE(main->GreenRecog);
    EXPECT_FALSE(main->BlueRecog);
    EXPECT_EQ(area->RectTrace->fillColor(), QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(area->kindShown);
    EXPECT_FALSE(main->isVisible());

    // Later activations do nothing.
    main->show();
    // New values in all three kinds, so a reload would move the slider.
    main->CentreColourRange = main->EdgeColourRange = main->SegmentsColourRange = 99;
    area->hide();
    area->show();
    EXPECT_EQ(area->slRedRange->value(), c.range);
    EXPECT_EQ(saves, 3);
    EXPECT_TRUE(main->isVisible());
}

// Kind 4 shows the segments values, 31, 32 and 3.
INSTANTIATE_TEST_SUITE_P(Kinds, Activation,
                         ::testing::Values(ActivationCase{1, 11, 12, 1},
                                           ActivationCase{2, 21, 22, 2},
                                           ActivationCase{3, 31, 32, 3},
                                           ActivationCase{4, 31, 32, 3}));

TEST_F(AreaStages, TestImageWindowWaitsForItsImage) {
    // Cleared before the window is shown for the preview kind.
    area->kindShown = false;
    area->Process = ProcessPreview;
    area->pbSelectImage->setEnabled(true);
    area->show();
    // Stage 0: no stage flag is set, Select Image alone is enabled and is the default, and the
    // slider is shown.
    const StageView waiting{
        0, "", "", "", "pbSelectImage", false, false, true, "Select an image to begin"};
    EXPECT_EQ(view(), waiting);

    // A cancelled dialog, then a file that is no picture: nothing changes.
    click(area->pbSelectImage);
    const QString notes = dir.filePath("notes.png");
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    dialogs.files.push_back(notes);
    // Cleared so that only the message of this attempt is compared.
    dialogs.messages.clear();
    click(area->pbSelectImage);
    EXPECT_EQ(view(), waiting);
    EXPECT_EQ(area->windowTitle(), "Area Selection");
    EXPECT_EQ(dialogs.messages,
              QStringList{"This file is named or made like a picture, but cannot be read as one: "
                          "it is damaged or in a format Tolvex does not read. Save it as JPEG or "
                          "PNG."});

    // A photograph too large to open is told with its size, not as a broken file.
    const QString huge = dir.filePath("huge.png");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only a PNG header, giving a size of 20000 x 15000 pixels.
        file.write(hugePngHeader(20000, 15000));
    }
    dialogs.files.push_back(huge);
    dialogs.messages.clear();
    click(area->pbSelectImage);
    EXPECT_EQ(view(), waiting);
    EXPECT_EQ(dialogs.messages,
              QStringList{"This picture is too large to open: 20000 x 15000 pixels."});

    // Return reaches Select Image.
    dialogs.files.push_back(save("first.png", linePicture(400, 400, 300)));
    // Select Image is the default in stage 0, so Return runs it.
    QTest::keyClick(area, Qt::Key_Return);
    EXPECT_EQ(area->windowTitle(), "Previewing first.png");
    EXPECT_EQ(view(), SelectingArea);
    // The preview is the picture itself, so column 300 is red.
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 300, 10), 0xFF0000u);
    EXPECT_TRUE(area->pbSelectImage->isEnabled());

    pickColour({300, 200}, {200, 203});
    EXPECT_EQ(main->ImageColour, 0xFF0000u);
    EXPECT_TRUE(area->pbClose->isEnabled());

    // A second image: Done waits for a colour picked on it, Scan stays.
    dialogs.files.push_back(save("second.png", solidPicture(300, 200, 0x00FF00)));
    click(area->pbSelectImage);
    EXPECT_EQ(area->windowTitle(), "Previewing second.png");
    EXPECT_EQ(view(), (StageView{1, "Select", "", "", "pbArea", true, false, true,
                                 SelectingArea.instruction}));
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 10, 10), 0x00FF00u);
    // Nothing from the first image's zoom is kept for the second.
    EXPECT_TRUE(area->LastPicture.isNull());
}

TEST_F(AreaStages, ReturnReachesTheStagesDefaultWhateverHasTheFocus) {
    openOnLine(ProcessCentre);
    drawRectangle({40, 40}, {360, 360});
    // With a rectangle drawn, Return runs Select, the default of stage 1.
    QTest::keyClick(area, Qt::Key_Return);
    EXPECT_EQ(view(), Zooming);
    clickCanvas({300, 200});
    clickCanvas({200, 203});
    ASSERT_EQ(view(), Tuning);

    // The user tabs to Done and presses Return: the Default, Scan, runs.
    area->pbClose->setFocus();
    QTest::keyClick(area->pbClose, Qt::Key_Return);
    // Scan does not close the window; the filled BigBuffer shows that it ran.
    EXPECT_TRUE(area->isVisible());
    EXPECT_FALSE(main->BigBuffer.isNull());
    // After the scan the window is back at the zoom stage, with the slider shown and Scan still
    // the default; the instruction has no number.
    EXPECT_EQ(view(), (StageView{2, "", "Select", "", "pbScan", true, true, true,
                                 "Click to zoom into image to select laser line colour"}));

    // Typing in a field, then Return: the field lets it through to the Default.
    main->BigBuffer = QImage();
    area->efGap->setFocus();
    // Ctrl+A selects the field's text, so the typed 7 replaces it.
    QTest::keyClick(area->efGap, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(area->efGap, "7");
    QTest::keyClick(area->efGap, Qt::Key_Return);
    // Return in the field both stores the 7 and runs the scan.
    EXPECT_FALSE(main->BigBuffer.isNull());
    EXPECT_EQ(main->CentreGapValue, 7);
}

TEST_F(AreaStages, EscapeIsTheCancelKeyAndLeavesTheWindowOpen) {
    // Lets Escape reach the cancel flag.
    installCancelKeyFilter();
    openOnLine(ProcessCentre);
    // Between operations it cancels nothing to come.
    QTest::keyClick(area, Qt::Key_Escape);
    EXPECT_FALSE(UserCancelled());
    {
        const LongOperation operation; // as while a test scan or a preview load runs
        QTest::keyClick(area, Qt::Key_Escape);
        EXPECT_TRUE(UserCancelled());
    }
    // Escape neither closed the window nor replaced the instance.
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(wAreaSelect::instance(), area);
}

TEST_F(AreaStages, DoneLeavesAFreshHiddenWindowAndShowsTheMainWindow) {
    openOnLine(ProcessCentre);
    drawRectangle({40, 40}, {360, 360});
    pickColour({300, 200}, {200, 203});
    area->rbGreen->click();
    // Tracks the old window and becomes null once the window is deleted.
    const QPointer<wAreaSelect> old(area);
    click(area->pbClose);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(old->isVisible());
    // Done puts a new instance in place of the old one.
    wAreaSelect *fresh = wAreaSelect::instance();
    EXPECT_NE(fresh, old.data());
    EXPECT_FALSE(fresh->isVisible());
    EXPECT_FALSE(fresh->kindShown);
    EXPECT_EQ(fresh->Process, 0);
    // The fresh window holds a single preview slot.
    EXPECT_EQ(fresh->SmallPreviews.size(), 1u);
    EXPECT_FALSE(fresh->pbClose->isEnabled());
    // Runs the deferred deletions, which free the old window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    // What was set stays in the main window.
    EXPECT_EQ(main->CentreColour, 0xFF0000u);
    EXPECT_FLOAT_EQ(main->StartX[1], 0.1f);

    // The next opening starts over: stage 1, no rectangle, red again.
    area = fresh;
    openOnLine(ProcessCentre);
    EXPECT_TRUE(area->SelectArea);
    EXPECT_FALSE(area->pbClose->isEnabled());
    EXPECT_FALSE(area->pbScan->isEnabled());
    EXPECT_EQ(rectangle(), (Rectangle{0, 0, 0, 0}));
    EXPECT_TRUE(area->rbRed->isChecked());
    EXPECT_TRUE(main->RedRecog);
    EXPECT_FALSE(main->GreenRecog);
}

TEST_F(AreaStages, ClosedByTheWindowSystemItStillReturnsToTheMainWindow) {
    openOnLine(ProcessCentre);
    const QPointer<wAreaSelect> old(area);
    QCloseEvent close;
    // Marked spontaneous, as a close from the window system is.
    QSpontaneKeyEvent::setSpontaneous(&close);
    // Delivered through notify, the way the event loop would deliver it.
    QApplication::instance()->notify(area, &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_TRUE(main->isVisible());
    EXPECT_NE(wAreaSelect::instance(), old.data());

    // Closed by the program, it only goes.
    area = wAreaSelect::instance();
    openOnLine(ProcessCentre);
    ASSERT_FALSE(main->isVisible());
    // A close from code is not spontaneous: the main window stays hidden, though the instance is
    // still replaced.
    area->close();
    EXPECT_FALSE(main->isVisible());
    EXPECT_NE(wAreaSelect::instance(), area);
}

} // namespace
