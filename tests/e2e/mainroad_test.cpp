// The main road end to end: a generated turntable scan goes through the six steps of the real
// windows and the written model is read back and measured.

#include "e2e/roadfixture.h"

#include <cmath>

namespace {

class MainRoad : public ScanRoad, public ::testing::WithParamInterface<Road> {};

TEST_P(MainRoad, StartTurnsTheFolderIntoAModelOfTheRightShape) {
    const Road &road = GetParam();
    walk(road);
    ASSERT_EQ(dialogs.messages, QStringList{});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    EXPECT_FALSE(main->Cancelled);
    EXPECT_EQ(main->ProgTotal->value(), 0);

    const ModelFile model = readModel(dir.filePath("scanned object.obj"));
    ASSERT_GE(model.lines.size(), 7);
    EXPECT_EQ(model.lines.mid(0, 4),
              (QStringList{"# Object created by Tolvex", "", "o Tolvex Object", ""}));
    const qsizetype vertexLines = qsizetype(model.vertices.size());
    EXPECT_EQ(model.lines.mid(4 + vertexLines, 3), (QStringList{"", "g", "usemtl Surface"}));

    // Rings of the expected size, one per sampled row that carries the line.
    ASSERT_EQ(model.vertices.size() % std::size_t(road.ringSize), 0u);
    const int rings = int(model.vertices.size()) / road.ringSize;
    const int gap = main->Gap;
    const int expectedRings = (scan.objectBottom - scan.objectTop) / gap + 1;
    EXPECT_NEAR(rings, expectedRings, 2);
    const int facesPerRow = road.closed ? road.ringSize : road.ringSize - 1;
    EXPECT_EQ(model.faces.size(), qsizetype(rings - 1) * facesPerRow);
    EXPECT_EQ(model.faces.first(),
              QString("f 1 %1 %2 2").arg(road.ringSize + 1).arg(road.ringSize + 2));

    expectRadiiOfTheScan(model, road.ringSize, rings, stepOf(road));
}

// As a capture script leaves a scan: photographs step_num1.png .. step_num36.png, unpadded, in
// one folder with the centre and edge pictures, which steps 1 and 3 choose from there. The object
// is no solid of revolution, so a photograph at another's angle shows in its radius. Each
// photograph gives the vertices at its own angle, and the run says once that the two calibration
// pictures were left out.
TEST_F(ScanRoad, NumberedPhotographsBesideTheCalibrationPicturesKeepTheirAngles) {
    scan.wobble = 0.01;
    scan.wobbleTurn = 36;
    const QString folder = dir.filePath("capture");
    scan.writeNumberedTo(folder, 36);
    const Road road{"full", false, false, "36", nullptr, 36, true};

    walk(road, folder + "/segments", folder + "/segments");

    EXPECT_EQ(dialogs.messages,
              QStringList{"2 files were left out of the segment photographs: they are the centre "
                          "and edge images chosen in steps 1 and 3."});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    expectTheScannedModel(road);
}

INSTANTIATE_TEST_SUITE_P(Roads, MainRoad,
                         ::testing::Values(Road{"full", false, false, "24", nullptr, 24, true},
                                           Road{"incomplete", true, false, "12", "10", 12, false},
                                           Road{"lathe", true, true, "1", "10", 36, true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
