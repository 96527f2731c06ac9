/*
 * Checks that the area-selection window is built as the layout table describes, control by
 * control: class, position in content coordinates, size, caption, enabled and hidden state, and
 * parent. Further tests check the sliders' ranges against their settings' limits, the radio
 * buttons' grouping, the window flags, and the new instance's state. They also check that building
 * runs no handler that would write into the main window. Closing makes wAreaSelect::instance()
 * forget the old window at once and build a fresh one, while the old object lives until the
 * deferred-delete pass.
 */
#include "areaselectfixture.h"

#include "app/settinglimits.h"
#include "platform/canvascontrol.h"
#include "platform/numberfield.h"
#include "platform/rectanglecontrol.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

// One expected control: the objectName it is found by, a class it must inherit, its top-left
// corner in the content widget's coordinates, its size, its caption as captionOf reads it, and its
// enabled and shown state. placedIn is the objectName of its parent; an empty string means the
// content widget itself.
struct ControlRow {
    const char *name;
    const char *className;
    int left, top, width, height;
    const char *caption;
    bool enabled, visible;
    const char *placedIn;
};

// The window's layout, control by control.
const ControlRow layout[] = {
    {"GroupBox5", "QGroupBox", 432, 355, 390, 76, "", true, true, ""},
    {"GroupBox4", "QGroupBox", 432, 281, 390, 54, "Trace Display Colour", true, true, ""},
    {"GroupBox3", "QGroupBox", 432, 203, 390, 68, "Instructions", true, true, ""},
    {"GroupBox2", "QGroupBox", 432, 14, 390, 176, "Recognition Settings", true, true, ""},
    {"Canvas1", "CanvasControl", 20, 31, 400, 400, "", true, true, ""},
    {"Slider1", "QSlider", 20, 443, 800, 16, "", true, true, ""},
    {"ProgFile", "QProgressBar", 20, 471, 800, 14, "", true, false, ""},
    {"TempCounter", "QLabel", 20, 489, 800, 18, "", true, true, ""},
    {"pbArea", "QPushButton", 445, 367, 110, 20, "Select Area", true, true, "GroupBox5"},
    {"StaticText2", "QLabel", 447, 43, 78, 20, "Color Range:", true, true, "GroupBox2"},
    {"efRedRange", "NumberField", 537, 42, 34, 22, "100", true, true, "GroupBox2"},
    {"slRedRange", "QSlider", 596, 46, 210, 16, "", true, true, "GroupBox2"},
    {"pbColour", "QPushButton", 697, 367, 110, 20, "Select Color", true, true, "GroupBox5"},
    {"pbZoom", "QPushButton", 570, 367, 110, 20, "Select Zoom", true, true, "GroupBox5"},
    {"efGap", "NumberField", 537, 74, 34, 22, "40", true, true, "GroupBox2"},
    {"StaticText3", "QLabel", 447, 75, 70, 20, "Gap Join:", true, true, "GroupBox2"},
    {"slGap", "QSlider", 596, 78, 210, 16, "", true, true, "GroupBox2"},
    {"rbRed", "QRadioButton", 595, 157, 60, 20, "Red", true, true, "GroupBox2"},
    {"rbGreen", "QRadioButton", 665, 157, 60, 20, "Green", true, true, "GroupBox2"},
    {"rbBlue", "QRadioButton", 735, 157, 60, 20, "Blue", true, true, "GroupBox2"},
    {"efSmoothing", "NumberField", 537, 106, 34, 22, "3", true, true, "GroupBox2"},
    {"StaticText4", "QLabel", 447, 107, 70, 20, "Smoothing:", true, true, "GroupBox2"},
    {"slSmoothing", "QSlider", 596, 110, 210, 16, "", true, true, "GroupBox2"},
    {"StaticText5", "QLabel", 447, 157, 70, 20, "Line Color:", true, true, "GroupBox2"},
    {"pbSelectImage", "QPushButton", 696, 398, 110, 20, "Select Image", false, true, "GroupBox5"},
    {"pbScan", "QPushButton", 570, 398, 110, 20, "Scan", false, true, "GroupBox5"},
    {"pbClose", "QPushButton", 445, 398, 110, 20, "Done", false, true, "GroupBox5"},
    {"RectTrace", "RectangleControl", 447, 308, 359, 16, "", true, true, "GroupBox4"},
    {"Separator1", "QFrame", 446, 140, 361, 4, "", true, true, "GroupBox2"},
    {"StaticText1", "QLabel", 447, 233, 359, 32,
     "1. Click and drag to select the area to be analyzed", true, true, "GroupBox3"},
};

// Each widget kind keeps its caption in a different property, so the kind is tested in turn; any
// widget of none of these kinds, such as a slider or progress bar, yields an empty string,
// matching the rows with an empty caption.
QString captionOf(const QWidget *control) {
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text();
    return "";
}

using AreaSelectLayout = AreaSelectTest;

TEST_F(AreaSelectLayout, ControlsStandAsLaidOut) {
    const QWidget *content = area->findChild<QWidget *>("content");
    ASSERT_NE(content, nullptr);
    // The content widget's size is checked apart from the window's own, since the table's
    // coordinates are all taken relative to it.
    EXPECT_EQ(content->size(), QSize(842, 527));
    int found = 0;
    for (const ControlRow &row : layout) {
        SCOPED_TRACE(row.name);
        const auto *control = area->findChild<QWidget *>(row.name);
        ASSERT_NE(control, nullptr);
        ++found;
        EXPECT_TRUE(control->inherits(row.className)) << control->metaObject()->className();
        // Mapping to the content widget makes nested controls comparable to the table: pbArea sits
        // at (445, 367) in content coordinates although its parent GroupBox5 starts at (432, 355).
        EXPECT_EQ(control->mapTo(content, QPoint(0, 0)), QPoint(row.left, row.top));
        EXPECT_EQ(control->size(), QSize(row.width, row.height));
        EXPECT_EQ(captionOf(control), QString(row.caption));
        EXPECT_EQ(control->isEnabled(), row.enabled);
        // isHidden reads the control's own hidden flag; isVisible would be false for every control
        // because the window itself is never shown here. ProgFile is the only row that starts
        // hidden.
        EXPECT_EQ(!control->isHidden(), row.visible);
        const QWidget *expectedParent =
            row.placedIn[0] ? area->findChild<QWidget *>(row.placedIn) : content;
        EXPECT_EQ(control->parentWidget(), expectedParent);
    }
    // An ASSERT stops the loop at the first missing control, so a count of 30 also confirms the
    // table has 30 rows.
    EXPECT_EQ(found, 30);
    // The group boxes lie behind the controls placed on them.
    const QObjectList &onContent = content->children();
    // Qt keeps siblings in children() in stacking order, bottom first, so GroupBox5 at index 0 and
    // GroupBox2 at index 3 mean the four boxes sit below every other control on the content
    // widget.
    EXPECT_EQ(onContent.at(0)->objectName(), "GroupBox5");
    EXPECT_EQ(onContent.at(3)->objectName(), "GroupBox2");
}

struct SliderRow {
    const char *name;
    int minimum, maximum, value, pageStep;
};

TEST_F(AreaSelectLayout, SlidersBarsAndSwatchStartAtTheirLayoutValues) {
    // Slider1 starts with a one-value range of 1 to 1; the other three take the ranges of their
    // settings.
    for (const SliderRow &row :
         {SliderRow{"Slider1", 1, 1, 1, 20}, SliderRow{"slRedRange", 0, 255, 100, 20},
          SliderRow{"slGap", 1, 999, 40, 20}, SliderRow{"slSmoothing", 0, 10, 3, 2}}) {
        SCOPED_TRACE(row.name);
        const auto *slider = area->findChild<QSlider *>(row.name);
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->minimum(), row.minimum);
        EXPECT_EQ(slider->maximum(), row.maximum);
        EXPECT_EQ(slider->value(), row.value);
        EXPECT_EQ(slider->pageStep(), row.pageStep);
        EXPECT_EQ(slider->singleStep(), 1);
        EXPECT_TRUE(slider->hasTracking());
    }
    // The progress bar counts from 0 to 100 and starts empty.
    EXPECT_EQ(area->ProgFile->maximum(), 100);
    EXPECT_EQ(area->ProgFile->value(), 0);
    EXPECT_TRUE(area->rbRed->isChecked());
    EXPECT_FALSE(area->rbGreen->isChecked());
    EXPECT_FALSE(area->rbBlue->isChecked());
    EXPECT_EQ(area->RectTrace->fillColor(), QColor(255, 255, 255));
    EXPECT_TRUE(area->TempCounter->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(area->StaticText1->wordWrap());
    EXPECT_EQ(area->Canvas1->focusPolicy(), Qt::NoFocus);
}

// Each slider spans the values its setting can take, no fewer and no more: a field's number is
// brought to these ends before the slider is given it, and the preferences file takes back what
// a slider can store.
TEST_F(AreaSelectLayout, SliderEndsAreTheLimitsOfTheirSettings) {
    // Pairs each setting with the slider that edits it, so the slider's ends are compared with
    // that setting's limits.
    struct PairSlider {
        SettingPair pair;
        const QSlider *slider;
    };
    for (const PairSlider &row : {PairSlider{SettingPair::ColourRange, area->slRedRange},
                                  PairSlider{SettingPair::GapJoin, area->slGap},
                                  PairSlider{SettingPair::Smoothing, area->slSmoothing}}) {
        SCOPED_TRACE(row.slider->objectName().toStdString());
        const SettingLimits limits = sliderLimits(row.pair);
        EXPECT_EQ(row.slider->minimum(), limits.minimum);
        EXPECT_EQ(row.slider->maximum(), limits.maximum);
        // Both ends must be storable, so any position the slider can reach can be written to
        // preferences.
        EXPECT_TRUE(isStorable(row.pair, limits.minimum));
        EXPECT_TRUE(isStorable(row.pair, limits.maximum));
    }
}

TEST_F(AreaSelectLayout, RadioButtonsFormOneGroup) {
    // Clicking, rather than setChecked, goes through the exclusivity the three buttons share as
    // siblings in GroupBox2: checking one unchecks the one checked before.
    area->rbBlue->click();
    EXPECT_FALSE(area->rbRed->isChecked());
    EXPECT_TRUE(area->rbBlue->isChecked());
    area->rbGreen->click();
    EXPECT_FALSE(area->rbBlue->isChecked());
    EXPECT_TRUE(area->rbGreen->isChecked());
}

TEST_F(AreaSelectLayout, WindowIsMadeHiddenWithoutACloseBox) {
    EXPECT_FALSE(area->isVisible());
    EXPECT_EQ(area->windowTitle(), "Area Selection");
    const Qt::WindowFlags flags = area->windowFlags();
    // None of the three title-bar button hints is set, so the window system offers no close,
    // maximise or minimise box.
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
}

TEST_F(AreaSelectLayout, NewInstanceHasItsInitialState) {
    EXPECT_EQ(area->SmallPreviews.size(), 1u);
    EXPECT_TRUE(area->SmallPreviews[0].isNull());
    EXPECT_EQ(area->Filenames.size(), 1u);
    // A new window starts in process 0 with one null preview slot and one file name entry, and no
    // selection stage active.
    EXPECT_EQ(area->Process, 0);
    EXPECT_FALSE(area->kindShown);
    EXPECT_TRUE(area->CanvasPic.isNull());
    EXPECT_TRUE(area->SpectralImage.isNull());
    EXPECT_FALSE(area->SelectArea || area->SelectPixel || area->SelectColour || area->ColourRange);
}

TEST_F(AreaSelectLayout, BuildingTheWindowRunsNoHandler) {
    // The fixture's window is closed and freed first, so instance() below must build a new one.
    area->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The main window's fields get values no control would hold, -7 and -8, and the opposite
    // colour flags; any handler run during construction that copied a control's value back would
    // change them, and saves would rise above 0.
    main->CentreColourRange = -7;
    main->SegmentsGapValue = -8;
    main->RedRecog = false;
    main->GreenRecog = true;
    wAreaSelect *fresh = wAreaSelect::instance();
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(fresh->CanvasPic.isNull());
    EXPECT_FALSE(fresh->ComputerControlled);
    EXPECT_EQ(main->CentreColourRange, -7);
    EXPECT_EQ(main->SegmentsGapValue, -8);
    EXPECT_FALSE(main->RedRecog);
    EXPECT_TRUE(main->GreenRecog);
}

TEST_F(AreaSelectLayout, ClosedWindowIsForgottenAndTheNextReferenceIsFresh) {
    area->Process = 3;
    area->SmallPreviews.resize(5);
    area->show();
    const QPointer<wAreaSelect> old(area);
    // close() alone makes instance() return a different, hidden window with default Process and
    // previews, while the old object still exists until the deferred-delete pass.
    area->close();
    wAreaSelect *next = wAreaSelect::instance();
    EXPECT_NE(next, old.data());
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(next->Process, 0);
    EXPECT_EQ(next->SmallPreviews.size(), 1u);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    // After the old window is freed, instance() keeps returning the same replacement instead of
    // building another.
    EXPECT_EQ(wAreaSelect::instance(), next);
}

TEST_F(AreaSelectLayout, EscapeDoesNotCloseTheWindow) {
    area->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key press goes straight to the window; afterwards it must still be shown and still be
    // the current instance.
    QApplication::sendEvent(area, &escape);
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(wAreaSelect::instance(), area);
}

} // namespace
