// The centre and scale calibrations as the main window runs them: the centre trace and its
// readout, the rotation axis per grid row, and the scale from the edge image.

#include "app/app.h"
#include "platform/windowregistry.h"
#include "support/scripteddialogs.h"
#include "tracing/tracewindowfixtures.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each test starts from a fresh scan window with 5 pixels per metre and a one-entry centre
// calibration, which EdgeCalibrate reports as an axis never taken. The readouts, a 0.15 distance
// and part-filled bars are set first, so a test can tell which of them the calibration rewrote or
// reset.
class Calibration : public ::testing::Test {
  protected:
    void SetUp() override {
        scan = freshScan();
        app = App::instance();
        app->UnitText = "m";
        app->Unit = 5.0;
        app->CentreCal.assign(1, 0.0);
        scan->stCentre->setText("Centre Location:");
        scan->stUnit->setText("1 Metre = 5.00 Pixels");
        scan->efCalDistance->setText("0.15");
        // Both bars start at a non-zero value, so expectBarsEmpty can show that the calibration
        // cleared them and did not merely leave them untouched.
        scan->ProgFile->setValue(50);
        areaBar()->setValue(30);
    }
    // A stop requested in one test would otherwise still be pending in the next, and a trace run
    // with a pending stop does nothing.
    void TearDown() override { LongOperation::clearStopRequest(); }

    void expectBarsEmpty() const {
        EXPECT_EQ(scan->ProgFile->value(), 0);
        EXPECT_EQ(areaBar()->value(), 0);
    }

    wTolvex *scan = nullptr;
    App *app = nullptr;
    // Records the messages the calibration would show, so tests read dialogs.messages and no
    // dialog blocks the run.
    ScriptedDialogs dialogs;
};

// With 200 rows and 20 divisions the gap is 10, so sample 1 is row 10, the first lit row, at
// column 251. The readout shows that mean after its prefix.
TEST_F(Calibration, TheCentreTraceShowsTheMeanLinePosition) {
    setVerticalDivisions(scan, "20");
    scan->CentrePic = laserPicture(500, 200, [](int row) { return row >= 10 ? 251 : 0; });

    scan->CentreCalibrate();

    EXPECT_EQ(scan->stCentre->text(), "Centre Location: 251");
    EXPECT_EQ(scan->Process, ProcessCentre);
    EXPECT_EQ(scan->ThePicture.size(), QSize(500, 200));
    EXPECT_DOUBLE_EQ(scan->Line[1], 251.0);
    expectBarsEmpty();
}

// A picture with no lit pixel leaves only the bare prefix, so the stale "9" is cleared.
TEST_F(Calibration, ACentreImageWithoutALineShowsNoMean) {
    scan->stCentre->setText("Centre Location: 9");
    scan->CentrePic = laserPicture(500, 200, [](int) { return 0; });

    scan->CentreCalibrate();

    EXPECT_EQ(scan->stCentre->text(), "Centre Location:");
}

// CentrePic is left null here, so the readout and ThePicture keep their earlier values and only
// the bars change.
TEST_F(Calibration, WithoutACentreImageOnlyTheBarsAreReset) {
    scan->stCentre->setText("Centre Location: 9");
    scan->ThePicture = QImage(3, 3, QImage::Format_RGB32);

    scan->CentreCalibrate();

    EXPECT_EQ(scan->stCentre->text(), "Centre Location: 9");
    EXPECT_EQ(scan->ThePicture.size(), QSize(3, 3));
    expectBarsEmpty();
}

// A tilted axis, x = 100 + 0.5 y, on a centre picture 1000 rows high with 200 divisions
// (gap 5). The picture traced last is another one, 720 rows high, as a test scan leaves it: the
// grid and the centre line are still the centre picture's.
class CentreLine : public Calibration {
  protected:
    // CentrePic and ThePicture have different heights, so a grid taken from the wrong picture
    // would give other rows and values.
    void SetUp() override {
        Calibration::SetUp();
        scan->CentrePic = QImage(10, 1000, QImage::Format_RGB32);
        scan->ThePicture = QImage(10, 720, QImage::Format_RGB32);
        setVerticalDivisions(scan, "200");
        scan->TopMark = 100;
        scan->Shift = 0.5f;
    }
};

// The gap is 1000 / 200 = 5, and each entry is 100 + 0.5 × row at its sample row. Row 5 gives
// 102.5, row 995 gives 597.5, and the last row, 999, gives 599.5. Entry 0 plus 200 samples makes
// 201 entries.
TEST_F(CentreLine, IsTakenAtTheRowOfEachSegmentSample) {
    scan->FindHeightGrid();
    scan->NewCentreCalib();

    EXPECT_EQ(scan->HeightGrid, 200);
    EXPECT_EQ(scan->Gap, 5);

    const std::vector<double> &centre = app->CentreCal;
    ASSERT_EQ(centre.size(), 201u);
    EXPECT_DOUBLE_EQ(centre[1], 102.5);   // row 5
    EXPECT_DOUBLE_EQ(centre[199], 597.5); // row 995
    EXPECT_DOUBLE_EQ(centre[200], 599.5); // row 999, the last row
}

// With the area starting at 0.5, the first sample is row 505, and 100 + 0.5 × 505 = 352.5. Entry
// 99 is row 995 and entry 100 is row 999. Every entry after that repeats the last value, 599.5.
TEST_F(CentreLine, FollowsTheSegmentAreaWhenItStartsHalfWayDown) {
    scan->StartY[ProcessSegments] = 0.5f;
    // Other kinds' areas play no part.
    scan->StartY[ProcessEdge] = 0.9f;
    scan->StartY[ProcessPreview] = 0.1f;

    scan->FindHeightGrid();
    scan->NewCentreCalib();

    const std::vector<double> &centre = app->CentreCal;
    ASSERT_EQ(centre.size(), 201u);
    EXPECT_DOUBLE_EQ(centre[1], 352.5);   // row 505, where the first segment sample lies
    EXPECT_DOUBLE_EQ(centre[99], 597.5);  // row 995
    EXPECT_DOUBLE_EQ(centre[100], 599.5); // row 999
    EXPECT_DOUBLE_EQ(centre[200], 599.5); // past the last sample
}

// A null centre picture must leave an existing calibration exactly as it was, with no entries
// added or cleared.
TEST_F(CentreLine, WithoutACentreImageStaysAsItWas) {
    scan->CentrePic = QImage();
    app->CentreCal = {0.0, 7.0, 8.0};

    scan->FindHeightGrid();
    scan->NewCentreCalib();

    EXPECT_EQ(app->CentreCal, (std::vector<double>{0.0, 7.0, 8.0}));
}

class Divisions : public CentreLine, public ::testing::WithParamInterface<const char *> {};

// Division texts that are zero, empty, non-numeric, negative, huge or past the int range still
// give a gap and a grid of at least 1, HeightGrid + 1 entries, and no NaN or infinity.
TEST_P(Divisions, AnyVerticalTextGivesAFiniteCentreLine) {
    setVerticalDivisions(scan, GetParam());

    scan->FindHeightGrid();
    scan->NewCentreCalib();

    EXPECT_GE(scan->Gap, 1);
    ASSERT_EQ(app->CentreCal.size(), static_cast<std::size_t>(scan->HeightGrid) + 1);
    EXPECT_GE(scan->HeightGrid, 1);
    for (double x : app->CentreCal)
        EXPECT_TRUE(std::isfinite(x));
}

INSTANTIATE_TEST_SUITE_P(Texts, Divisions,
                         ::testing::Values("0", "", "abc", "-5", "1e9", "99999999999"));

// Both markers lie on row 400, so the two give no height to take a slope from. The expected result
// is no tilt, with every entry at the first marker's x, 6.
TEST_F(CentreLine, TwoMarkersOnOneRowGiveAnUprightCentreLine) {
    scan->GetHeight = true;
    scan->BigBuffer = QImage(10, 1000, QImage::Format_RGB32);
    scan->TotalHeights = 2;
    scan->LineTop = {0, 400, 400};
    scan->LineTopX = {0, 6, 9};
    wPreview::instance()->fillMarkerLists(2);
    scan->GetHeight = false;

    scan->FindHeightGrid();
    scan->NewCentreCalib();

    EXPECT_EQ(scan->Shift, 0.0f);
    for (std::size_t i = 1; i < app->CentreCal.size(); ++i)
        EXPECT_EQ(app->CentreCal[i], 6.0) << i;
}

// An edge line at x 200 on a picture 400 rows high, 40 divisions (gap 10); the axis
// x = 300 + 0.25 y was taken for 40 grid rows.
class EdgeScale : public Calibration {
  protected:
    // 400 rows over 40 divisions gives a gap of 10. The 41 calibration entries match the 40 grid
    // rows plus entry 0, so the axis counts as taken.
    void SetUp() override {
        Calibration::SetUp();
        setVerticalDivisions(scan, "40");
        scan->EdgePic = laserPicture(600, 400, [](int) { return 200; });
        scan->TopMark = 300;
        scan->Shift = 0.25f;
        app->CentreCal.assign(41, 0.0);
    }
};

// The axis at row 210 is 300 + 0.25 × 210 = 352.5, which is 152.5 pixels from the edge at 200.
// Divided by 0.15 metres this gives 1016.67 pixels per metre, shown to two decimals.
TEST_F(EdgeScale, IsTheAxisLessTheEdgeAtTheFirstEdgeSamplesRowPerUnitOfDistance) {
    scan->StartY[ProcessEdge] = 0.5f; // the first edge sample lies at row 210

    EXPECT_TRUE(scan->EdgeCalibrate());

    EXPECT_DOUBLE_EQ(app->Unit, (300 + 0.25 * 210 - 200) / 0.15);
    EXPECT_EQ(scan->stUnit->text(), "1 Metre = 1016.67 Pixels");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(scan->Process, ProcessEdge);
    EXPECT_EQ(scan->ThePicture.size(), QSize(600, 400));
    EXPECT_FALSE(scan->Cancelled);
    expectBarsEmpty();
}

// "0,15" must read as 0.15. With the default area the first edge sample is row 10, where the axis
// is 302.5, so the scale is 102.5 / 0.15.
TEST_F(EdgeScale, ADistanceWithADecimalCommaIsTheSameLength) {
    scan->efCalDistance->setText("0,15");

    EXPECT_TRUE(scan->EdgeCalibrate());

    EXPECT_DOUBLE_EQ(app->Unit, (300 - 200 + 0.25 * 10) / 0.15);
}

// The laser line right of the axis (a mirrored set-up) or on it gives no scale above 0.
class EdgeNotLeftOfTheAxis : public EdgeScale, public ::testing::WithParamInterface<int> {};

// The edge moves right by a quarter pixel per row, as the axis does. A column of 301 puts it just
// right of the axis, and 400 puts it far right. Both must fail with the message and leave the
// scale and its readout as they were.
TEST_P(EdgeNotLeftOfTheAxis, IsToldWhatToCheckAndKeepsTheScale) {
    const int edgeX = GetParam();
    scan->EdgePic = laserPicture(600, 400, [edgeX](int y) { return edgeX + y / 4; });

    EXPECT_FALSE(scan->EdgeCalibrate());

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("The edge line lies on or right of the centre line"))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains("must appear left of the centre line"));
    EXPECT_EQ(app->Unit, 5.0);
    EXPECT_EQ(scan->stUnit->text(), "1 Metre = 5.00 Pixels");
    expectBarsEmpty();
}

// Half a pixel and 100 pixels right of the axis (x 300 + y / 4; 302.5 at the first sample).
INSTANTIATE_TEST_SUITE_P(Columns, EdgeNotLeftOfTheAxis, ::testing::Values(301, 400));

// A picture with no lit pixel gives this exact message, and the scale and its readout stay
// unchanged.
TEST_F(EdgeScale, NoEdgeLineIsToldAndKeepsTheScale) {
    scan->EdgePic = laserPicture(600, 400, [](int) { return 0; });

    EXPECT_FALSE(scan->EdgeCalibrate());

    EXPECT_EQ(dialogs.messages, QStringList{"No laser line was found in the edge image. Check its "
                                            "area and recognition settings (step 3)."});
    EXPECT_EQ(app->Unit, 5.0);
    EXPECT_EQ(scan->stUnit->text(), "1 Metre = 5.00 Pixels");
    expectBarsEmpty();
}

// Text that reads as no number counts as a distance of 0 and is refused before any division.
TEST_F(EdgeScale, ADistanceOfNothingIsToldAndKeepsTheScale) {
    scan->efCalDistance->setText("abc");

    EXPECT_FALSE(scan->EdgeCalibrate());

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("cannot be 0"));
    EXPECT_EQ(app->Unit, 5.0);
}

// A one-entry calibration means the axis was never taken, so the scale cannot be computed and the
// message points to the centre line.
TEST_F(EdgeScale, AnAxisNeverTakenIsToldAndKeepsTheScale) {
    app->CentreCal.assign(1, 0.0);

    EXPECT_FALSE(scan->EdgeCalibrate());

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("centre line"));
    EXPECT_EQ(app->Unit, 5.0);
}

// A stop requested before the call ends the trace. EdgeCalibrate still returns true and sets
// Cancelled, shows no message, keeps the scale and resets the bars.
TEST_F(EdgeScale, ACancelDuringTheEdgeTraceIsNoFailure) {
    LongOperation::requestStop();

    EXPECT_TRUE(scan->EdgeCalibrate());

    EXPECT_TRUE(scan->Cancelled);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(app->Unit, 5.0);
    expectBarsEmpty();
}

// A null edge picture skips the trace entirely: BigBuffer keeps its 4×4 size, and the call returns
// true with no message.
TEST_F(EdgeScale, WithoutAnEdgeImageNothingIsTraced) {
    scan->EdgePic = QImage();
    scan->BigBuffer = QImage(4, 4, QImage::Format_RGB32);

    EXPECT_TRUE(scan->EdgeCalibrate());

    EXPECT_EQ(app->Unit, 5.0);
    EXPECT_EQ(scan->BigBuffer.size(), QSize(4, 4));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    expectBarsEmpty();
}

} // namespace
