/*
 * Checks the recognition settings of the area-selection window: the number field and slider pairs
 * for colour range, gap and smoothing, the channel radio buttons and the trace-colour rectangle.
 * Pointer-to-member tables tie each pair to its three per-kind members of the main window. markAll
 * fills all nine members with a sentinel, and area->Process picks the kind an edit must reach, so
 * each test can see which member changed and which stayed. The fixture's save counter and scripted
 * dialogs show how many saves and messages an edit causes. The last tests clear
 * wAreaSelect::savePrefs so the real preferences file is written, then read it back directly or
 * reload it through the application's loader.
 */
#include "areaselectfixture.h"

#include "app/app.h"

#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/prefsfolder.h"
#include "platform/rectanglecontrol.h"

#include <QFile>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <climits>
#include <functional>

namespace {

using RecognitionSettings = AreaSelectTest;

// The members one pair stores into, chosen by kind through memberOfKind: centre for kind 1, edge
// for kind 2, segments for any other kind.
struct PairMembers {
    int wTolvex::*centre;
    int wTolvex::*edge;
    int wTolvex::*segments;
};

// One table per pair; membersOf returns the one that matches a Pair value.
constexpr PairMembers rangeMembers{&wTolvex::CentreColourRange, &wTolvex::EdgeColourRange,
                                   &wTolvex::SegmentsColourRange};
constexpr PairMembers gapMembers{&wTolvex::CentreGapValue, &wTolvex::EdgeGapValue,
                                 &wTolvex::SegmentsGapValue};
constexpr PairMembers smoothingMembers{&wTolvex::CentreSmoothing, &wTolvex::EdgeSmoothing,
                                       &wTolvex::SegmentsSmoothing};

// Names the pair under test; fieldOf, sliderOf and membersOf turn it into the field, the slider
// and the member table.
enum class Pair { Range, Gap, Smoothing };

// Anything but Range or Gap falls to the smoothing field, as sliderOf and membersOf do for their
// own lookups.
NumberField *fieldOf(wAreaSelect *area, Pair pair) {
    return pair == Pair::Range ? area->efRedRange
           : pair == Pair::Gap ? area->efGap
                               : area->efSmoothing;
}

QSlider *sliderOf(wAreaSelect *area, Pair pair) {
    return pair == Pair::Range ? area->slRedRange
           : pair == Pair::Gap ? area->slGap
                               : area->slSmoothing;
}

const PairMembers &membersOf(Pair pair) {
    return pair == Pair::Range ? rangeMembers : pair == Pair::Gap ? gapMembers : smoothingMembers;
}

// No field case stores -99, so a member still holding it after an edit was not written.
constexpr int untouched = -99;

// Sets all nine per-kind members to the sentinel; the chained assignment gives the same value to
// the centre, edge and segments member of each pair.
void markAll(wTolvex *main) {
    for (const PairMembers *members : {&rangeMembers, &gapMembers, &smoothingMembers})
        main->*members->centre = main->*members->edge = main->*members->segments = untouched;
}

// The member a kind's change goes to, and the two that must stay as they were.
int wTolvex::*memberOfKind(const PairMembers &members, int kind) {
    // Kind 4 falls through to the segments member, the same one kind 3 gets, so a kind-4 edit of
    // the range writes SegmentsColourRange.
    return kind == 1 ? members.centre : kind == 2 ? members.edge : members.segments;
}

// One typed value, the slider position it must produce and the value the kind's member must then
// hold. The two differ where only the slider clamps: "-20" in the range field leaves the slider at
// 0 but stores -20.
struct FieldCase {
    Pair pair;
    int kind;
    const char *text;
    int slider;
    int stored;
};

class FieldEdit : public AreaSelectTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldEdit, TypedNumberMovesTheSliderStoresForTheKindAndSavesOnce) {
    const FieldCase c = GetParam();
    markAll(main);
    // The kind is set before typing, so the field's handler writes that kind's member.
    area->Process = c.kind;
    fieldOf(area, c.pair)->setText(c.text);
    EXPECT_EQ(fieldOf(area, c.pair)->text(), c.text);
    EXPECT_EQ(sliderOf(area, c.pair)->value(), c.slider);
    const PairMembers &members = membersOf(c.pair);
    // Member pointers, not kind numbers, are compared: for kind 4 memberOfKind gives the segments
    // member, so kind 3's row expects the stored value while centre and edge expect -99.
    for (int kind : {1, 2, 3}) {
        const int expected =
            memberOfKind(members, kind) == memberOfKind(members, c.kind) ? c.stored : untouched;
        EXPECT_EQ(main->*memberOfKind(members, kind), expected) << "kind " << kind;
    }
    EXPECT_EQ(saves, 1);
    // The flag that stops a field and its slider from echoing each other's writes must be clear
    // again once the edit is over.
    EXPECT_FALSE(area->ComputerControlled);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Worked cases: the gap field "0" puts the slider at 1 but stores 0, "5000" puts it at 999 and
// stores 5000, and "12abc" reads as 12. For smoothing, "25" becomes 10 in both slider and member,
// and "-4" becomes 0. An empty field stores 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldEdit,
    ::testing::Values(
        FieldCase{Pair::Range, 1, "150", 150, 150}, FieldCase{Pair::Range, 2, "255", 255, 255},
        FieldCase{Pair::Range, 3, "-20", 0, -20}, FieldCase{Pair::Range, 4, "", 0, 0},
        FieldCase{Pair::Gap, 1, "0", 1, 0}, FieldCase{Pair::Gap, 2, "5000", 999, 5000},
        FieldCase{Pair::Gap, 4, "12abc", 12, 12}, FieldCase{Pair::Gap, 3, "", 1, 0},
        FieldCase{Pair::Smoothing, 1, "25", 10, 10}, FieldCase{Pair::Smoothing, 2, "-4", 0, 0},
        FieldCase{Pair::Smoothing, 3, "7", 7, 7}, FieldCase{Pair::Smoothing, 4, "", 0, 0}));

// A slider position to set for a kind; afterwards the field must show it and the kind's member
// must hold it.
struct SliderCase {
    Pair pair;
    int kind;
    int value;
};

class SliderMove : public AreaSelectTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderMove, SliderWritesItsFieldWhichStoresAndSavesOnce) {
    const SliderCase c = GetParam();
    markAll(main);
    area->Process = c.kind;
    // Setting the value fires the slider's change handler, which writes the field text; the
    // field's handler then stores the value and saves.
    sliderOf(area, c.pair)->setValue(c.value);
    EXPECT_EQ(fieldOf(area, c.pair)->text(), QString::number(c.value));
    EXPECT_EQ(main->*memberOfKind(membersOf(c.pair), c.kind), c.value);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(area->ComputerControlled);
}

INSTANTIATE_TEST_SUITE_P(
    Sliders, SliderMove,
    ::testing::Values(SliderCase{Pair::Range, 1, 0}, SliderCase{Pair::Range, 3, 255},
                      SliderCase{Pair::Gap, 2, 999}, SliderCase{Pair::Gap, 4, 1},
                      SliderCase{Pair::Smoothing, 1, 10}, SliderCase{Pair::Smoothing, 2, 0}));

// Five single steps from 41 to 45, each one a separate change, so there are five saves and the
// last value is stored.
TEST_F(RecognitionSettings, DraggingASliderSavesAtEveryStep) {
    area->Process = 3;
    for (int value = 41; value <= 45; ++value)
        area->slGap->setValue(value);
    EXPECT_EQ(area->efGap->text(), "45");
    EXPECT_EQ(main->SegmentsGapValue, 45);
    EXPECT_EQ(saves, 5);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Records what the colour-range field read while the message was up.
class WatchingDialogs : public ScriptedDialogs {
  public:
    // The field whose text is taken at each message; it is set before the edit that raises the
    // message.
    const QLineEdit *field = nullptr;
    QStringList fieldAtMessage;
    // Reads the field first, then hands on to the scripted dialogs so the message is still
    // recorded in messages.
    void message(QWidget *parent, const QString &text) override {
        fieldAtMessage << field->text();
        ScriptedDialogs::message(parent, text);
    }
};

TEST_F(RecognitionSettings, RangeOver255IsRefusedWithAMessageAndBecomes255) {
    WatchingDialogs watching;
    watching.field = area->efRedRange;
    area->Process = 1;
    area->efRedRange->setText("300");
    EXPECT_EQ(watching.messages, QStringList{"Maximum value of 255"});
    // The field still held "300" when the message came, so 255 is written in only after the
    // message.
    EXPECT_EQ(watching.fieldAtMessage, QStringList{"300"});
    EXPECT_EQ(area->efRedRange->text(), "255");
    EXPECT_EQ(area->slRedRange->value(), 255);
    EXPECT_EQ(main->CentreColourRange, 255);
    // Once for the text typed, once for the "255" written in its place.
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(area->ComputerControlled);
}

// The slider already at 255 hears the write of 255 too, so no guard is left set to swallow the
// next change of another pair.
TEST_F(RecognitionSettings, RangeOver255WithTheSliderAlreadyAt255LosesNothing) {
    // Kind 3, so the range, gap and smoothing writes go to the segments members.
    area->Process = 3;
    area->slRedRange->setValue(255);
    area->efRedRange->setText("300");
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(area->efRedRange->text(), "255");
    EXPECT_FALSE(area->ComputerControlled);
    // Edits of the other two pairs after the refusal must still reach their slider and member,
    // from the field and from the slider.
    area->efGap->setText("55");
    EXPECT_EQ(area->slGap->value(), 55);
    EXPECT_EQ(main->SegmentsGapValue, 55);
    area->slSmoothing->setValue(6);
    EXPECT_EQ(area->efSmoothing->text(), "6");
    EXPECT_EQ(main->SegmentsSmoothing, 6);
}

TEST_F(RecognitionSettings, CanvasIsRedrawnOnlyOnceASampleExists) {
    area->Process = 3;
    area->efRedRange->setText("90");
    area->slGap->setValue(70);
    // A channel change draws nothing either while the window has no sample image.
    area->rbGreen->click();
    EXPECT_TRUE(area->CanvasPic.isNull());

    // A 50 x 50 black sample is enough for the next settings change to draw the canvas.
    area->SpectralImage = solidPicture(50, 50, 0x000000);
    area->efRedRange->setText("91");
    EXPECT_FALSE(area->CanvasPic.isNull());
    for (const auto &change : std::initializer_list<std::function<void()>>{
             [&] { area->slGap->setValue(71); }, [&] { area->efSmoothing->setText("2"); },
             [&] { area->rbBlue->click(); }}) {
        // The canvas is cleared before each change, so a non-null picture afterwards proves that
        // this change drew it.
        area->CanvasPic = QImage();
        change();
        EXPECT_FALSE(area->CanvasPic.isNull());
    }
}

TEST_F(RecognitionSettings, ChannelButtonsSetTheMainWindowsSwitchesWithoutSaving) {
    struct Choice {
        QRadioButton *button;
        bool red, green, blue;
    };
    // Each button turns its own switch on and the other two off.
    for (const Choice &choice :
         {Choice{area->rbGreen, false, true, false}, Choice{area->rbBlue, false, false, true},
          Choice{area->rbRed, true, false, false}}) {
        choice.button->click();
        EXPECT_EQ(main->RedRecog, choice.red);
        EXPECT_EQ(main->GreenRecog, choice.green);
        EXPECT_EQ(main->BlueRecog, choice.blue);
    }
    // A channel choice causes no save.
    EXPECT_EQ(saves, 0);
}

// During work the channel the work reads stays chosen, whichever of the three it is: a button
// clicked meanwhile is put back to it, and the main window's switches stay.
TEST_F(RecognitionSettings, AChannelChosenDuringWorkIsPutBackToTheOneInForce) {
    // Red last: a click on the button already checked would run no handler.
    QRadioButton *const buttons[] = {area->rbGreen, area->rbBlue, area->rbRed};
    // Each button in turn becomes the channel in force, chosen before the work starts.
    for (QRadioButton *inForce : buttons) {
        SCOPED_TRACE(inForce->objectName().toStdString());
        inForce->click();
        const bool red = main->RedRecog, green = main->GreenRecog, blue = main->BlueRecog;
        ASSERT_TRUE(inForce == area->rbRed ? red : inForce == area->rbGreen ? green : blue);
        // Held until the end of the loop body; acquired() shows that no other long operation was
        // running.
        const LongOperation work;
        ASSERT_TRUE(work.acquired());
        // Clicks every button, the one in force among them, while the work runs.
        for (QRadioButton *chosen : buttons) {
            chosen->click();
            for (QRadioButton *button : buttons)
                EXPECT_EQ(button->isChecked(), button == inForce)
                    << button->objectName().toStdString() << " after a click on "
                    << chosen->objectName().toStdString();
            EXPECT_EQ(main->RedRecog, red);
            EXPECT_EQ(main->GreenRecog, green);
            EXPECT_EQ(main->BlueRecog, blue);
        }
    }
    EXPECT_EQ(saves, 0);
}

// Sends a left-button press at (5, 5) straight to the control, without the release a click would
// add.
void pressOn(QWidget *control) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
}

TEST_F(RecognitionSettings, CancelledColourDialogChangesNothing) {
    main->TraceColour = 0x123456;
    // No colour is scripted in dialogs.colours, so the dialog the press opens ends without a
    // choice.
    pressOn(area->RectTrace);
    EXPECT_EQ(main->TraceColour, 0x123456u);
    // The fill stays white; it is not set from the stored 0x123456 either.
    EXPECT_EQ(area->RectTrace->fillColor(), QColor(255, 255, 255));
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(area->CanvasPic.isNull());
}

TEST_F(RecognitionSettings, ChosenTraceColourIsStoredShownSavedAndDrawn) {
    main->TraceColour = 0xFFFFFF;
    // The colour the scripted dialog returns when the handler opens it.
    dialogs.colours.push_back(QColor(0x10, 0x80, 0xF0));
    // The handler is called directly with a point inside the rectangle, and it returns false.
    EXPECT_FALSE(area->RectTrace_MouseDown(3, 4));
    // The colour is packed as 0xRRGGBB: red 0x10, green 0x80 and blue 0xF0 give 0x1080F0.
    EXPECT_EQ(main->TraceColour, 0x1080F0u);
    EXPECT_EQ(area->RectTrace->fillColor(), QColor(0x10, 0x80, 0xF0));
    EXPECT_EQ(saves, 1);
    // Redrawn even without an image or a sample.
    EXPECT_FALSE(area->CanvasPic.isNull());
}

// Without a test's counter in its place the change reaches the preferences file.
TEST_F(RecognitionSettings, ChangedRangeReachesThePreferencesFile) {
    wAreaSelect::savePrefs = nullptr;
    area->Process = 1;
    area->efRedRange->setText("77");
    QFile file(preferencesFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is read as text lines; with kind 1 set, the fifth line, at index 4, holds the
    // centre colour range.
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GT(lines.size(), 4);
    EXPECT_EQ(lines[4].trimmed(), "77");
}

// What the user typed, saved to the real file and read back by the next start's loader: every
// value the window stores comes back as it was left, for every kind.
struct RestartCase {
    Pair pair;
    int kind;
    const char *text;
    int stored;
};

class ValueAfterRestart : public AreaSelectTest, public ::testing::WithParamInterface<RestartCase> {
  protected:
    // Removes the preferences file the test wrote, so later tests do not find it.
    void TearDown() override {
        QFile::remove(preferencesFilePath());
        AreaSelectTest::TearDown();
    }
};

TEST_P(ValueAfterRestart, IsTheValueTheWindowStored) {
    const RestartCase c = GetParam();
    wAreaSelect::savePrefs = nullptr;
    area->Process = c.kind;
    fieldOf(area, c.pair)->setText(c.text);
    int wTolvex::*member = memberOfKind(membersOf(c.pair), c.kind);
    ASSERT_EQ(main->*member, c.stored);

    // Overwrites the value in memory, so only the reload from the file can bring it back.
    markAll(main);
    // The next start's loader reads the file that the edit above wrote.
    App::instance()->OpenPrefs();
    EXPECT_EQ(main->*member, c.stored);
}

// Worked cases: the range keeps "-20" but turns "300" into 255. Numbers beyond int saturate,
// "99999999999" to INT_MAX and "-99999999999" to INT_MIN. Smoothing "25" becomes 10 and "-4"
// becomes 0, and an empty gap field stores 0.
INSTANTIATE_TEST_SUITE_P(
    Stored, ValueAfterRestart,
    ::testing::Values(
        RestartCase{Pair::Range, 1, "-20", -20}, RestartCase{Pair::Range, 2, "0", 0},
        RestartCase{Pair::Range, 3, "255", 255}, RestartCase{Pair::Range, 4, "300", 255},
        RestartCase{Pair::Range, 1, "-99999999999", INT_MIN}, RestartCase{Pair::Gap, 1, "0", 0},
        RestartCase{Pair::Gap, 2, "1000", 1000}, RestartCase{Pair::Gap, 3, "5000", 5000},
        RestartCase{Pair::Gap, 4, "-3", -3}, RestartCase{Pair::Gap, 1, "", 0},
        RestartCase{Pair::Gap, 2, "99999999999", INT_MAX},
        RestartCase{Pair::Gap, 3, "-99999999999", INT_MIN},
        RestartCase{Pair::Smoothing, 1, "25", 10}, RestartCase{Pair::Smoothing, 2, "-4", 0},
        RestartCase{Pair::Smoothing, 3, "10", 10}));

} // namespace
