// A dim laser through the real windows: the line's brightest red about 100 on the scan's grainy
// dark backdrop (red 0 to 45). Left at the default Color Range of 100, a channel counts as lit
// above about red 0, so the whole area is lit: the run, or Set Height, says so and nothing is
// written. With the range lowered as the message says, the same photographs give the right model.

#include "e2e/roadfixture.h"
#include "support/filebytes.h"

namespace {

const Road fullTurn{"full", false, false, "24", nullptr, 24, true};

const QString segmentsLitAcross =
    "The whole segment area counts as lit in most rows of the segment images, so the laser line "
    "cannot be found in them. In the segment images' area selection (step 4), choose the colour "
    "channel of your laser (every opening of that window selects Red again) or lower the Color "
    "Range.\nThe run was stopped and no model was saved.";

const QString centreLitAcross =
    "The whole centre area counts as lit, so the laser line cannot be found in it and neither the "
    "centre line nor the height can be taken. In the centre image's area selection (step 1), "
    "choose the colour channel of your laser (every opening of that window selects Red again) or "
    "lower the Color Range, then set the height again (step 2).";

const QByteArray earlier = "# an earlier model\nv 1.0 2.0 3.0\n";

class DimLaser : public ScanRoad {
  protected:
    // The kind left at the default range; the others lowered to light above red 50, over the
    // backdrop's grain and under the line.
    int defaultRangeKind = 0;

    void SetUp() override {
        ScanRoad::SetUp();
        scan.lineRed = 60;
        scan.writeTo(dir.path(), 24);
    }

    int colourRangeFor(int kind, int brightestRed) const override {
        return kind == defaultRangeKind ? 100 : brightestRed - 50;
    }

    QString model() const { return dir.filePath("scanned object.obj"); }

    // Start on the set-up as it stands: "Complete" and every vertex where the scan has it.
    void expectTheRightModel() {
        dialogs.messages.clear();
        main->pbStart->click();
        ASSERT_EQ(dialogs.messages, QStringList{});
        ASSERT_EQ(wStatus::instance()->stStatus->text(), "Complete");
        const ModelFile written = readModel(model());
        ASSERT_EQ(written.vertices.size() % 24, 0u);
        const int rings = int(written.vertices.size() / 24);
        EXPECT_NEAR(rings, (scan.objectBottom - scan.objectTop) / main->Gap + 1, 2);
        expectRadiiOfTheScan(written, 24, rings, stepOf(fullTurn));
    }
};

TEST_F(DimLaser, SegmentsAtTheDefaultRangeStopTheRunUntilTheRangeIsLowered) {
    defaultRangeKind = ProcessSegments;
    walkToStart(fullTurn);
    ASSERT_EQ(main->SegmentsColourRange, 100);
    writeFile(model(), earlier);
    dialogs.messages.clear();

    main->pbStart->click();

    EXPECT_EQ(dialogs.messages, QStringList{segmentsLitAcross});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "");
    EXPECT_EQ(fileBytes(model()), earlier);

    // As the message says: the segment images' range lowered in their area selection.
    defaultRangeKind = 0;
    dialogs.folders.push_back(dir.path() + "/segments");
    main->pbFolder->click();
    leaveAreaSelection();
    expectTheRightModel();
}

TEST_F(DimLaser, ACentreAtTheDefaultRangeSetsNoHeightAndStartRefusesUntilItIsLowered) {
    walkToStart(fullTurn);
    writeFile(model(), earlier);
    // Step 1 again, the centre image's range left at the default.
    dialogs.files.push_back(dir.filePath("centre.png"));
    main->pbCentre->click();
    wAreaSelect *area = wAreaSelect::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
    type(area->efRedRange, "100");
    QTest::mouseClick(area->pbClose, Qt::LeftButton);
    ASSERT_EQ(main->CentreColourRange, 100);
    dialogs.messages.clear();

    main->pbHeight->click();

    EXPECT_EQ(dialogs.messages, QStringList{centreLitAcross});
    EXPECT_FALSE(wPreview::instance()->isVisible());
    EXPECT_FALSE(main->GetHeight);
    // A preview that opened anyway is closed as a user would, to see what Start then does.
    if (wPreview::instance()->isVisible())
        wPreview::instance()->pbOK->click();
    dialogs.messages.clear();

    main->pbStart->click();

    EXPECT_EQ(dialogs.messages, QStringList{centreLitAcross});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "");
    EXPECT_EQ(fileBytes(model()), earlier);

    // As the message says: the centre image's range lowered, then the height set again.
    centreAndHeight(dir.path());
    expectTheRightModel();
}

} // namespace
