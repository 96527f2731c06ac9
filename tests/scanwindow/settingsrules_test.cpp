/*
 * Tests how the main window's Segments, Degrees/Segment, Incomplete Scan and Lathe fields hold
 * each other in line, when a change writes the preferences file, and when a change is put back.
 * Each test starts from a complete scan of 24 segments with no preferences file and no recorded
 * messages. It edits the fields as a user would, then checks the field texts, the messages shown
 * and the saved segment line. The preferences file is removed after each look, so its existence
 * shows whether something saved since then. A held LongOperation makes edits revert until it is
 * released.
 */
#include "app/app.h"
#include "app/settingstestsupport.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/programwrite.h"
#include "scanwindow/wtolvex.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The message the tests expect whenever segments times degrees would pass 360 in an incomplete
// scan.
const QString ruleMessage = "Segments * Degrees cannot exceed 360";
const QString latheMessage = "The lathe function can only generate from one segment";

// The main window in a complete scan of 24 segments, no preferences file, no messages yet.
class SettingsRules : public ::testing::Test {
  protected:
    // usePrivateHome comes first so every preferences file the test reads or removes is this
    // test's own.
    void SetUp() override {
        usePrivateHome();
        main = wTolvex::instance();
        // Ticking and then unticking Incomplete Scan gives a complete scan whatever an earlier
        // test left checked.
        writeChecked(main->cbIncomplete, true); // unticks Lathe
        writeChecked(main->cbIncomplete, false);
        main->efSegments->setText("24");
        // Cleared after the segment text is set so the loader's guard cannot swallow the first
        // edit a test makes.
        main->ComputerControlled = false;
        // Messages and the preferences file are cleared last, so what SetUp itself shows or saves
        // never counts in a test.
        dialogs.messages.clear();
        removePrefsFile();
    }

    // A user's edit: the text changes and the field's change event runs (typing the text that
    // stands already goes through the emptied field).
    static void type(NumberField *field, const QString &text) {
        // Emptying the field first makes its text change twice, so retyping "24" into a field that
        // holds "24" still runs the change event once with "24".
        if (field->text() == text)
            field->clear();
        field->setText(text);
    }

    // True when something rewrote the preferences file since the last call.
    static bool savedSinceLastLook() {
        // Removing the file after each look makes each call report only saves made since the
        // previous call.
        const bool saved = prefsFileExists();
        removePrefsFile();
        return saved;
    }

    // Reads the line at index 13 of the saved preferences, where the tests expect the segment
    // count as text.
    static QString savedSegmentLine() { return prefsFileLines().value(13); }

    wTolvex *main = nullptr;
    RecordingDialogs dialogs;
};

// One row of the complete-scan table: the segment text typed and the Degrees text expected from
// it.
struct CompleteScanCase {
    const char *segments;
    const char *degrees;
};

class CompleteScanDegrees : public SettingsRules,
                            public ::testing::WithParamInterface<CompleteScanCase> {};

// In a complete scan Degrees is 360 divided by the segments, shown to two decimals: 360 / 11 =
// 32.727… gives "32.73", and 360 / 24 gives "15.0". The segment text is saved as typed.
TEST_P(CompleteScanDegrees, FollowTheSegmentCountWithoutAMessageAndSave) {
    type(main->efSegments, GetParam().segments);
    EXPECT_EQ(main->efDegrees->text(), GetParam().degrees);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    ASSERT_TRUE(prefsFileExists());
    EXPECT_EQ(savedSegmentLine(), GetParam().segments);
}

// Two-decimal degrees whose product passes 360 slightly (7 x 51.43) are still accepted.
INSTANTIATE_TEST_SUITE_P(Table, CompleteScanDegrees,
                         ::testing::Values(CompleteScanCase{"7", "51.43"},
                                           CompleteScanCase{"11", "32.73"},
                                           CompleteScanCase{"17", "21.18"},
                                           CompleteScanCase{"24", "15.0"},
                                           CompleteScanCase{"36", "10.0"}));

// Degrees 10 with 40 segments makes 400, which passes 360. Segments is cut to 360 / 10 = 36, shown
// "36.0", and the cut count is saved. Degrees stays as typed. The earlier Degrees edit alone saves
// nothing.
TEST_F(SettingsRules, IncompleteScanTooManySegmentsAreCutToTheDegreesAndSaved) {
    writeChecked(main->cbIncomplete, true);
    EXPECT_TRUE(main->efDegrees->isEnabled());
    EXPECT_TRUE(main->stDegrees->isEnabled());
    EXPECT_TRUE(main->cbLathe->isEnabled());
    type(main->efDegrees, "10");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(savedSinceLastLook()) << "the degrees are not saved";

    type(main->efSegments, "40");
    EXPECT_EQ(dialogs.messages, QStringList{ruleMessage});
    EXPECT_EQ(main->efSegments->text(), "36.0");
    EXPECT_EQ(main->efDegrees->text(), "10");
    ASSERT_TRUE(prefsFileExists());
    EXPECT_EQ(savedSegmentLine(), "36.0");
}

// Degrees 20 with 24 segments makes 480. Degrees is cut to 360 / 24 = 15, shown "15.0", with one
// message. Segments is untouched and nothing is saved.
TEST_F(SettingsRules, IncompleteScanTooManyDegreesAreCutToTheSegmentsWithoutSaving) {
    writeChecked(main->cbIncomplete, true);
    type(main->efDegrees, "20");
    EXPECT_EQ(dialogs.messages, QStringList{ruleMessage});
    EXPECT_EQ(main->efDegrees->text(), "15.0");
    EXPECT_EQ(main->efSegments->text(), "24");
    EXPECT_FALSE(prefsFileExists());
}

// 24 × 15 is exactly 360. The test expects the limit to be inclusive: no message and no cut. The
// 23 edit first gives the 24 a real change.
TEST_F(SettingsRules, AProductOfExactly360Passes) {
    writeChecked(main->cbIncomplete, true);
    type(main->efDegrees, "15");
    type(main->efSegments, "23");
    type(main->efSegments, "24");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(main->efSegments->text(), "24");
    EXPECT_EQ(main->efDegrees->text(), "15");
}

// Ticking keeps the derived 51.43 for 7 segments. Unticking drops the typed 30 and derives 360 / 7
// again. It also disables Degrees, its label and Lathe, all without a message.
TEST_F(SettingsRules, TickingIncompleteKeepsTheDegreesAndUntickingDerivesThem) {
    type(main->efSegments, "7");
    writeChecked(main->cbIncomplete, true);
    EXPECT_EQ(main->efDegrees->text(), "51.43");
    type(main->efDegrees, "30");
    writeChecked(main->cbIncomplete, false);
    EXPECT_EQ(main->efDegrees->text(), "51.43");
    EXPECT_FALSE(main->efDegrees->isEnabled());
    EXPECT_FALSE(main->stDegrees->isEnabled());
    EXPECT_FALSE(main->cbLathe->isEnabled());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Lathe forces the count to 1 without a message or a save. Typing 2 brings the lathe message and
// puts 1 back. The test records that 0.5 stands without a message. None of these segment changes
// is saved.
TEST_F(SettingsRules, LatheHoldsOneSegmentAndSavesNoSegmentChange) {
    writeChecked(main->cbIncomplete, true);
    savedSinceLastLook();
    writeChecked(main->cbLathe, true);
    EXPECT_EQ(main->efSegments->text(), "1");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_FALSE(savedSinceLastLook());

    type(main->efSegments, "2");
    EXPECT_EQ(dialogs.messages, QStringList{latheMessage});
    EXPECT_EQ(main->efSegments->text(), "1");
    EXPECT_FALSE(savedSinceLastLook());

    dialogs.messages.clear();
    type(main->efSegments, "0.5");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(main->efSegments->text(), "0.5");
    EXPECT_FALSE(savedSinceLastLook());
}

TEST_F(SettingsRules, UntickingIncompleteUnticksLathe) {
    writeChecked(main->cbIncomplete, true);
    writeChecked(main->cbLathe, true);
    ASSERT_EQ(main->efSegments->text(), "1");
    // click() is a user's click, not a programmatic write. Unticking Incomplete Scan also unticks
    // and disables Lathe, and Degrees is derived from the one lathe segment: 360 / 1 = "360.0".
    main->cbIncomplete->click();
    EXPECT_FALSE(main->cbLathe->isChecked());
    EXPECT_FALSE(main->cbLathe->isEnabled());
    EXPECT_EQ(main->efDegrees->text(), "360.0");

    // Out of lathe mode the count is the user's again.
    type(main->efSegments, "12");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(main->efSegments->text(), "12");
    EXPECT_EQ(main->efDegrees->text(), "30.0");
}

// While Lathe shows 1, a save set off by another field (Vertical) still writes the 30 chosen
// before Lathe was ticked.
TEST_F(SettingsRules, SavesInLatheModeKeepTheCountChosenBefore) {
    type(main->efSegments, "30");
    writeChecked(main->cbIncomplete, true);
    writeChecked(main->cbLathe, true);
    ASSERT_EQ(main->efSegments->text(), "1");
    savedSinceLastLook();

    type(main->efVertical, "150");
    ASSERT_TRUE(prefsFileExists());
    EXPECT_EQ(savedSegmentLine(), "30");

    // Out of lathe mode the field is in force again.
    writeChecked(main->cbIncomplete, false);
    writeChecked(main->cbIncomplete, true);
    type(main->efDegrees, "10");
    type(main->efSegments, "12");
    EXPECT_EQ(savedSegmentLine(), "12");
}

// With ComputerControlled set, a programmatic write of the same text still consumes the flag and
// skips exactly one save. A real user edit afterwards saves again. This is checked for each of the
// two fields.
TEST_F(SettingsRules, TheLoadersGuardSkipsOneSaveEvenForAnUnchangedText) {
    for (NumberField *field : {main->efHeight, main->efCalDistance}) {
        main->ComputerControlled = true;
        writeText(field, field->text());
        EXPECT_FALSE(main->ComputerControlled);
        EXPECT_FALSE(savedSinceLastLook());

        type(field, field->text() + "5");
        EXPECT_TRUE(savedSinceLastLook()) << field->objectName().toStdString();
    }
}

// Vertical divisions go straight to the preferences file with no rule checked and no message.
TEST_F(SettingsRules, VerticalDivisionsSaveWithoutATest) {
    type(main->efVertical, "2");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(savedSinceLastLook());
}

// Each help button shows its own text once, in click order 1, 3, 2, and showing help saves
// nothing.
TEST_F(SettingsRules, HelpButtonsShowTheirTexts) {
    main->BevelButton1->click();
    main->BevelButton3->click();
    main->BevelButton2->click();
    EXPECT_EQ(dialogs.messages,
              (QStringList{"The Segments setting should reflect the total number of images taken "
                           "of the object being scanned.",
                           "The Vertical Segments setting specifies the number of vertical "
                           "polygons the scanned object will be constructed with.\n\nThe setting "
                           "relates to the number of divisions for the full height of the image, "
                           "not just the model.",
                           "Click the Calibration button to view the Preview window. This will "
                           "allow you to adjust your settings to maximise the line recognition "
                           "for your model.\n\nYou should calibrate using one of the images from "
                           "your image sequence."}));
    EXPECT_FALSE(prefsFileExists());
}

// ChangeFigures fills Segments from TotalSegments, sets Vertical to 200, derives Degrees as 360 /
// 36 = "10.0", and saves the count.
TEST_F(SettingsRules, ChangeFiguresFillsTheFieldsFromTheSavedCount) {
    main->TotalSegments = 36;
    main->ChangeFigures();
    EXPECT_EQ(main->efSegments->text(), "36");
    EXPECT_EQ(main->efVertical->text(), "200");
    EXPECT_EQ(main->efDegrees->text(), "10.0");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(savedSegmentLine(), "36");
}

// In an incomplete scan ChangeFigures sets the segment count but keeps the user's Degrees: 30 × 4
// = 120 breaks no rule.
TEST_F(SettingsRules, ChangeFiguresLeavesTheDegreesOfAnIncompleteScan) {
    writeChecked(main->cbIncomplete, true);
    type(main->efDegrees, "4");
    main->TotalSegments = 30;
    main->ChangeFigures();
    EXPECT_EQ(main->efSegments->text(), "30");
    EXPECT_EQ(main->efDegrees->text(), "4");
}

// While a LongOperation is held, every edit is undone. Segments returns to 36, the Incomplete Scan
// click is reverted, and Degrees returns to 360 / 36 = "10.0", with no message and no save. After
// the scope ends and releases it, 40 segments give 360 / 40 = "9.0" and the change is saved.
TEST_F(SettingsRules, ChangesDuringALongOperationArePutBack) {
    type(main->efSegments, "36");
    savedSinceLastLook();
    {
        LongOperation run;
        ASSERT_TRUE(run.acquired());
        type(main->efSegments, "40");
        EXPECT_EQ(main->efSegments->text(), "36");
        main->cbIncomplete->click();
        EXPECT_FALSE(main->cbIncomplete->isChecked());
        EXPECT_FALSE(main->efDegrees->isEnabled());
        type(main->efDegrees, "90");
        EXPECT_EQ(main->efDegrees->text(), "10.0");
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_FALSE(savedSinceLastLook());
    }
    type(main->efSegments, "40");
    EXPECT_EQ(main->efDegrees->text(), "9.0");
    EXPECT_TRUE(savedSinceLastLook());
}

// Every field a run reads: typed over while a long operation runs, it keeps its text and
// nothing is saved; afterwards the same edit stands and is saved.
struct PutBackCase {
    // objectName of the NumberField under test, looked up with findChild.
    const char *field;
    // Text put in before the operation starts, which the field must show again afterwards.
    const char *before;
    // Text typed while busy and typed again after the operation ends.
    const char *typed;
};

class PutBackWhileBusy : public SettingsRules, public ::testing::WithParamInterface<PutBackCase> {};

TEST_P(PutBackWhileBusy, KeepsTheFieldAsItWasAndSavesNothing) {
    const PutBackCase &c = GetParam();
    // The ASSERT stops the test at once if a case names no NumberField of the window.
    NumberField *field = main->findChild<NumberField *>(c.field);
    ASSERT_NE(field, nullptr);
    type(field, c.before);
    savedSinceLastLook();
    {
        LongOperation run;
        ASSERT_TRUE(run.acquired());
        type(field, c.typed);
        EXPECT_EQ(field->text(), c.before);
        EXPECT_FALSE(savedSinceLastLook());
    }
    type(field, c.typed);
    EXPECT_EQ(field->text(), c.typed);
    EXPECT_TRUE(savedSinceLastLook());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Test names come from the field's objectName, so a failure names the field.
INSTANTIATE_TEST_SUITE_P(Fields, PutBackWhileBusy,
                         ::testing::Values(PutBackCase{"efVertical", "200", "60"},
                                           PutBackCase{"efHeight", "0.12", "0"},
                                           PutBackCase{"efCalDistance", "0.05", "0,5"}),
                         [](const auto &info) { return std::string(info.param.field); });

} // namespace
