// Start end to end on scans that could only give a wrong model: a test scan of another picture
// before the run, a mirrored set-up, a calibration picture of another size, and lengths typed
// with a decimal comma. Either the model is right or the run is refused with nothing written.

#include "e2e/roadfixture.h"
#include "support/filebytes.h"

#include <QTest>

namespace {

const Road fullTurn{"full", false, false, "24", nullptr, 24, true};

class StartChecks : public ScanRoad {
  protected:
    QString model() const { return dir.filePath("scanned object.obj"); }
};

// Calibrate's test scan on a photograph twice as tall leaves that picture traced last; the run
// still lays its rows out on the centre picture.
TEST_F(StartChecks, ATestScanOfATallerPictureBeforeStartChangesNothing) {
    walkToStart(fullTurn);
    SyntheticScan tall = scan;
    tall.height = 2 * scan.height;
    tall.objectBottom = 2 * scan.objectBottom;
    ASSERT_TRUE(tall.segmentImage(3).save(dir.filePath("tall.png")));

    main->pbScan->click();
    wAreaSelect *area = wAreaSelect::instance();
    ASSERT_TRUE(area->isVisible());
    dialogs.files.push_back(dir.filePath("tall.png"));
    area->pbSelectImage->click();
    area->pbScan_Action();
    ASSERT_EQ(main->ThePicture.height(), tall.height);
    area->pbClose_Action();
    ASSERT_TRUE(main->isVisible());
    dialogs.messages.clear();

    main->pbStart->click();

    ASSERT_EQ(dialogs.messages, QStringList{});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    const ModelFile written = readModel(model());
    ASSERT_EQ(written.vertices.size() % 24, 0u);
    const int rings = int(written.vertices.size() / 24);
    EXPECT_NEAR(rings, (scan.objectBottom - scan.objectTop) / main->Gap + 1, 2);
    expectRadiiOfTheScan(written, 24, rings);
}

// Every photograph mirrored: the laser line lies right of the axis, so no scale above 0 can be
// taken. The run is refused and the earlier model stays as it was.
TEST_F(StartChecks, AMirroredScanIsRefusedAndWritesNothing) {
    scan.axisTopX = scan.width - 1 - scan.axisTopX;
    scan.axisShift = -scan.axisShift;
    scan.pixelsPerMetre = -scan.pixelsPerMetre;
    scan.writeTo(dir.path(), 24);
    const QByteArray earlier = "# an earlier model\nv 1.0 2.0 3.0\n";
    writeFile(model(), earlier);
    walkToStart(fullTurn);
    const double scaleBefore = App::instance()->Unit;

    main->pbStart->click();

    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(" | ").toStdString();
    EXPECT_TRUE(dialogs.messages[0].startsWith("The edge line lies on or right of the centre line"))
        << dialogs.messages[0].toStdString();
    EXPECT_NE(wStatus::instance()->stStatus->text(), "Complete");
    EXPECT_EQ(fileBytes(model()), earlier);
    EXPECT_EQ(App::instance()->Unit, scaleBefore);
}

// An edge photograph 60 rows shorter than the others would leave the bottom rows out.
TEST_F(StartChecks, AnEdgePictureOfAnotherSizeIsRefusedAndWritesNothing) {
    walk(fullTurn);
    ASSERT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    const QByteArray earlier = fileBytes(model());
    SyntheticScan shorter = scan;
    shorter.height = scan.height - 60;
    ASSERT_TRUE(shorter.edgeImage().save(dir.filePath("short edge.png")));
    dialogs.files.push_back(dir.filePath("short edge.png"));
    main->pbEdge->click();
    leaveAreaSelection();
    ASSERT_EQ(main->EdgePic.height(), shorter.height);
    dialogs.messages.clear();
    wStatus::instance()->setStage("");

    main->pbStart->click();

    EXPECT_EQ(dialogs.messages,
              QStringList{"The centre image (640 x 360 pixels), the edge image (640 x 300 pixels) "
                          "and the segment images (640 x 360 pixels) must all be the same size. "
                          "Take them with the same camera settings."});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "");
    EXPECT_EQ(fileBytes(model()), earlier);
}

// The same lengths typed with decimal commas give the same model, byte for byte.
TEST_F(StartChecks, LengthsWithDecimalCommasGiveTheSameModel) {
    scan.objectHeightMetres = 0.12;
    scan.edgeDistance = 0.05;
    scan.writeTo(dir.path(), 24);
    walk(fullTurn);
    ASSERT_EQ(dialogs.messages, QStringList{});
    ASSERT_EQ(main->efHeight->text(), "0.12");
    ASSERT_EQ(main->efCalDistance->text(), "0.05");
    const QByteArray pointed = fileBytes(model());
    ASSERT_FALSE(pointed.isEmpty());
    ASSERT_TRUE(QFile::remove(model()));

    type(main->efHeight, "0,12");
    type(main->efCalDistance, "0,05");
    main->pbStart->click();

    EXPECT_EQ(dialogs.messages, QStringList{});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    EXPECT_EQ(fileBytes(model()), pointed);
}

} // namespace
