/*
 * Drives the Units menu commands through their actions and checks the length fields, the unit
 * readout, the ticked item and the preferences file. It covers lengths typed with a unit, a
 * calibrated scale, a cancelled run and a command chosen while long work holds the guard. Before
 * each test the fixture resets the application to metres, default lengths and an uncalibrated
 * scale, and it records every message shown.
 */
#include "app/app.h"
#include "app/menubar1.h"
#include "app/settingstestsupport.h"
#include "app/units.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/programwrite.h"
#include "scanwindow/wstatus.h"
#include "scanwindow/wtolvex.h"
#include "support/eventloop.h"
#include "tracing/tracewindowfixtures.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Metres in force as after a start without a preferences file; the scale not calibrated.
class UnitCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        usePrivateHome();
        app = App::instance();
        main = wTolvex::instance();
        // The file is removed before OpenPrefs so that it loads the defaults as on a first start;
        // a Unit of 0 is the uncalibrated scale that the readout shows as "?".
        removePrefsFile();
        app->Unit = 0.0;
        app->OpenPrefs();
        app->UpdateUnitDisplay();
        // Messages from the reset are dropped so each test sees only its own.
        dialogs.messages.clear();
    }

    static void choose(const char *item) { App::instance()->MenuBar->item(item)->trigger(); }

    App *app = nullptr;
    wTolvex *main = nullptr;
    RecordingDialogs dialogs;
};

TEST_F(UnitCommands, LengthsGoThroughMetresAndComeBackUnchanged) {
    ASSERT_EQ(main->efHeight->text(), "0.2");
    choose("UnitsMillimetres");
    // 0.2 m times 1000 gives 200 mm, and 0.15 m gives 150.
    EXPECT_EQ(main->efHeight->text(), "200");
    EXPECT_EQ(main->efCalDistance->text(), "150");
    EXPECT_EQ(app->UnitText, "mm");
    EXPECT_EQ(app->UnitMultiply, 0.001);
    EXPECT_EQ(checkedUnitItems(), QStringList{"UnitsMillimetres"});
    EXPECT_EQ(main->stUnit->text(), "1 Millimetre = ? Pixels");

    choose("UnitsInches");
    // 200 mm is 0.2 m, and 0.2 / 0.0254 = 7.87401575, which appears as 7.874016 after the
    // single-precision rounding.
    EXPECT_EQ(main->efHeight->text(), "7.874016");
    EXPECT_EQ(app->UnitText, "inch");
    EXPECT_EQ(app->UnitMultiply, 0.0254);
    EXPECT_EQ(checkedUnitItems(), QStringList{"UnitsInches"});
    EXPECT_EQ(main->stUnit->text(), "1 Inch = ? Pixels");

    choose("UnitsMillimetres");
    // The rounded 7.874016 inches give exactly 200 again, so the round trip through inches does
    // not drift.
    EXPECT_EQ(main->efHeight->text(), "200");
    EXPECT_EQ(main->efCalDistance->text(), "150");

    choose("UnitsMetres");
    EXPECT_EQ(main->efHeight->text(), "0.2");
    EXPECT_EQ(main->efCalDistance->text(), "0.15");
    EXPECT_EQ(checkedUnitItems(), QStringList{"UnitsMetres"});
    EXPECT_EQ(main->stUnit->text(), "1 Metre = ? Pixels");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(UnitCommands, TheFileHoldsTheNewUnitBesideTheConvertedLengths) {
    choose("UnitsMillimetres");
    const QStringList lines = prefsFileLines();
    // Seventeen lines: the header, the unit, two lengths, nine colour values, the segment count
    // and three trace colour values.
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[1], "mm");
    EXPECT_EQ(lines[2], "200");
    EXPECT_EQ(lines[3], "150");
}

TEST_F(UnitCommands, ChoosingTheUnitInForceRewritesTheFieldsAndSaves) {
    main->efHeight->setText("0.20");
    // The height gets a non-canonical text and the file is removed, so the rewrite to "0.2" and
    // the file's return show that choosing the unit already in force still converts and saves.
    removePrefsFile();
    choose("UnitsMetres");
    EXPECT_EQ(main->efHeight->text(), "0.2");
    EXPECT_EQ(checkedUnitItems(), QStringList{"UnitsMetres"});
    EXPECT_TRUE(prefsFileExists());
}

TEST_F(UnitCommands, AFieldWithoutANumberConvertsAsZero) {
    main->efHeight->setText("");
    main->efCalDistance->setText("abc");
    choose("UnitsInches");
    // An empty field and one with no leading number both become "0".
    EXPECT_EQ(main->efHeight->text(), "0");
    EXPECT_EQ(main->efCalDistance->text(), "0");
}

// A length typed with its unit's name keeps its meaning through a unit change: one in the former
// unit is converted and names the new one; one in another unit is not the former unit's number
// and stays as typed, so choosing its unit, as Start's refusal advises, makes it the run's.
TEST_F(UnitCommands, ALengthTypedWithItsUnitIsNeitherLostNorMisread) {
    choose("UnitsMillimetres");
    main->efHeight->setText("0.12 m");
    main->efCalDistance->setText("150 mm");
    EXPECT_EQ(typedLengthRefusal("object height", main->efHeight->text().toStdString(),
                                 app->UnitText.toStdString()),
              "The object height \"0.12 m\" is in metres, but the unit in force is millimetres "
              "(Units menu). Type it in millimetres: \"120\", or choose Metres in the Units menu.");

    choose("UnitsMetres");
    // "0.12 m" was not in millimetres, the former unit, so it stays as typed; "150 mm" was, so it
    // becomes 0.15 and takes the new code.
    EXPECT_EQ(main->efHeight->text(), "0.12 m");
    EXPECT_EQ(main->efCalDistance->text(), "0.15 m");
    for (QLineEdit *field : {main->efHeight, main->efCalDistance})
        EXPECT_EQ(typedLengthRefusal("object height", field->text().toStdString(),
                                     app->UnitText.toStdString()),
                  std::nullopt);
    // With metres in force both typed texts are read as plain metres, and the multiplier is 1.
    const RunSettings run = main->runSettings();
    EXPECT_EQ(run.realHeight, 0.12);
    EXPECT_EQ(run.calDistance, 0.15);
    EXPECT_EQ(run.unitMultiply, 1.0);
    EXPECT_EQ(prefsFileLines().mid(1, 3), (QStringList{"m", "0.12 m", "0.15 m"}));

    choose("UnitsInches");
    // Now both name the former unit, metres, so both convert: 0.12 / 0.0254 and 0.15 / 0.0254,
    // each followed by the new code.
    EXPECT_EQ(main->efHeight->text(), "4.7244096 inch");
    EXPECT_EQ(main->efCalDistance->text(), "5.905512 inch");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(UnitCommands, TheReadoutShowsTheScaleInTheUnitInForce) {
    choose("UnitsMillimetres");
    // takeScale sets the calibrated pixels per unit, which the readout prints with two decimals.
    app->takeScale(12.5);
    EXPECT_EQ(main->stUnit->text(), "1 Millimetre = 12.50 Pixels");

    // A change of unit keeps the readout true: 12.5 pixels a millimetre are 12500 a metre.
    choose("UnitsMetres");
    EXPECT_DOUBLE_EQ(app->Unit, 12500.0);
    EXPECT_EQ(main->stUnit->text(), "1 Metre = 12500.00 Pixels");
}

// Start with every step taken, cancelled with the key while it traces the edge image.
TEST_F(UnitCommands, AfterACancelledRunTheReadoutShowsTheUnitInForceUncalibrated) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    choose("UnitsInches");
    const QImage picture = laserPicture(80, 60, [](int) { return 40; });
    freshScan();
    main->CentrePic = main->EdgePic = main->ThePicture = picture;
    main->ObjectHeight = 50;
    main->TopMark = 60;
    main->Shift = 0.0f;
    main->ImageFolder = folder.path();
    main->OutputLocation = folder.filePath("scanned object.obj");
    main->efVertical->setText("10");
    main->efSegments->setText("4");
    for (int i = 1; i <= 4; ++i) // Start looks for one photograph per segment
        ASSERT_TRUE(picture.save(folder.filePath(QString("step%1.png").arg(i))));
    // A scale of 40 pixels per inch is set so the readout can be seen going back to its
    // uncalibrated form after the run.
    app->takeScale(40.0);
    ASSERT_EQ(main->stUnit->text(), "1 Inch = 40.00 Pixels");
    main->stCentre->setText("Centre Location: 40");
    dialogs.messages.clear();
    // The first change of the progress bar requests a stop, which cancels the run once it is under
    // way.
    const QMetaObject::Connection press = QObject::connect(
        main->ProgFile, &QProgressBar::valueChanged, [](int) { LongOperation::requestStop(); });

    main->pbStart_Action();
    // The connection is removed and the stop request cleared so that later runs in this program
    // are not stopped.
    QObject::disconnect(press);
    LongOperation::clearStopRequest();

    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(" | ").toStdString();
    // After the cancel the readout shows "?" while Unit still holds 40: only the text returns to
    // the uncalibrated form.
    EXPECT_EQ(main->stUnit->text(), "1 Inch = ? Pixels");
    EXPECT_EQ(app->Unit, 40.0);
    EXPECT_EQ(main->stCentre->text(), "Centre Location:");
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "");
    EXPECT_FALSE(main->Cancelled);
    EXPECT_FALSE(QFile::exists(folder.filePath("scanned object.obj")));
}

TEST_F(UnitCommands, WaitForTheWorkAndAreCarriedOutOnceItHasEnded) {
    choose("UnitsMillimetres");
    // The file is removed so that any save made while the work runs would show.
    removePrefsFile();
    {
        // While this LongOperation is held the menu command waits, leaving the unit, fields, tick
        // and file as they were until the scope ends.
        LongOperation run;
        ASSERT_TRUE(run.acquired());
        choose("UnitsInches");
        // The work keeps the unit and the lengths it read; the tick shows the unit that holds.
        EXPECT_EQ(app->UnitText, "mm");
        EXPECT_EQ(main->efHeight->text(), "200");
        EXPECT_EQ(checkedUnitItems(), QStringList{"UnitsMillimetres"});
        EXPECT_FALSE(prefsFileExists());
        EXPECT_TRUE(run.finished()) << "a menu command does not stop the work";
    }
    // The deferred command runs once control is back in the event loop.
    backToTheEventLoop();
    EXPECT_EQ(app->UnitText, "inch");
    EXPECT_EQ(app->UnitMultiply, 0.0254);
    EXPECT_EQ(main->efHeight->text(), "7.874016");
    EXPECT_EQ(checkedUnitItems(), QStringList{"UnitsInches"});
    EXPECT_EQ(prefsFileLines().value(1), "inch");
}

TEST_F(UnitCommands, ALoadersGuardStillSetIsConsumedByTheConversionNotByTheUnitSave) {
    // The flag is set as a loader would leave it; the unit change clears it, and the file still
    // receives the new unit.
    main->ComputerControlled = true;
    choose("UnitsMillimetres");
    EXPECT_FALSE(main->ComputerControlled);
    EXPECT_EQ(prefsFileLines().value(1), "mm");
}

} // namespace
