// The main road end to end: a generated turntable scan goes through the six steps of the real
// windows (scripted file dialogs, the preview window's markers, Start) and the written model is
// read back and measured.

#include "app/app.h"
#include "app/numberonly.h"
#include "areaselect/wareaselect.h"
#include "platform/imageview.h"
#include "scanwindow/wstatus.h"
#include "scanwindow/wtolvex.h"
#include "support/scangenerator.h"
#include "support/scripteddialogs.h"
#include "tracing/wpreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Vertex {
    double x, y, z;
};

struct ModelFile {
    QStringList lines;
    std::vector<Vertex> vertices;
    QStringList faces;
};

ModelFile readModel(const QString &path)
{
    ModelFile model;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return model;
    const QString text = QString::fromUtf8(file.readAll());
    model.lines = text.split('\n');
    for (const QString &line : model.lines) {
        if (line.startsWith("v ")) {
            const QStringList parts = line.split(' ');
            model.vertices.push_back({parts[1].toDouble(), parts[2].toDouble(), parts[3].toDouble()});
        } else if (line.startsWith("f ")) {
            model.faces << line;
        }
    }
    return model;
}

struct Road {
    const char *name;
    bool incomplete;
    bool lathe;
    const char *segments;
    const char *degrees;
    int ringSize;
    bool closed;
};

class MainRoad : public ::testing::TestWithParam<Road> {
  protected:
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    SyntheticScan scan;
    wTolvex *main = nullptr;

    void SetUp() override
    {
        scan.width = 640;
        scan.pixelsPerMetre = 4000.0;
        scan.axisTopX = 470.0;
        scan.writeTo(dir.path(), 24);
        App::instance()->Activate();
        main = wTolvex::instance();
        main->show();
        // Recognition as a user would tune it: the red channel, a red laser, a moderate range.
        const Color laser = rgb(200, 0, 0);
        main->CentreColour = main->EdgeColour = main->ImageColour = laser;
        main->CentreColourRange = main->EdgeColourRange = main->SegmentsColourRange = 60;
        main->CentreGapValue = main->EdgeGapValue = main->SegmentsGapValue = 10;
        main->CentreSmoothing = main->EdgeSmoothing = main->SegmentsSmoothing = 2;
    }

    void leaveAreaSelection()
    {
        wAreaSelect *area = wAreaSelect::instance();
        main->RedRecog = true;
        main->GreenRecog = main->BlueRecog = false;
        area->close();
        main->show();
    }

    void walk(const Road &road)
    {
        dialogs.files.push_back(dir.filePath("centre.png"));
        main->pbCentre->click();
        leaveAreaSelection();

        main->pbHeight->click();
        wPreview *preview = wPreview::instance();
        ASSERT_TRUE(preview->isVisible());
        ASSERT_EQ(preview->pmTop->count(), 2) << "one stretch of line: a top and a bottom marker";
        EXPECT_EQ(preview->pmTop->currentIndex(), 0);
        EXPECT_EQ(preview->pmBottom->currentIndex(), 1);
        main->efHeight->setText(QString::number(scan.objectHeightMetres));
        preview->pbOK->click();
        EXPECT_DOUBLE_EQ(main->ObjectHeight, scan.objectBottom - scan.objectTop);
        EXPECT_FALSE(main->GetHeight);

        main->efCalDistance->setText(QString::number(scan.edgeDistance));
        dialogs.files.push_back(dir.filePath("edge.png"));
        main->pbEdge->click();
        leaveAreaSelection();

        main->cbIncomplete->setChecked(road.incomplete);
        main->cbLathe->setChecked(road.lathe);
        main->efSegments->setText(road.segments);
        if (road.degrees)
            main->efDegrees->setText(road.degrees);

        dialogs.folders.push_back(dir.filePath("segments"));
        main->pbFolder->click();
        leaveAreaSelection();

        dialogs.files.push_back(dir.filePath("scanned object.obj"));
        main->pbOutput->click();
        ASSERT_TRUE(main->pbStart->isEnabled());
        main->pbStart->click();
    }
};

TEST_P(MainRoad, StartTurnsTheFolderIntoAModelOfTheRightShape)
{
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
    EXPECT_EQ(model.faces.first(), QString("f 1 %1 %2 2").arg(road.ringSize + 1).arg(road.ringSize + 2));

    // Every vertex lies at the known radius of its height, within 1%; heights fall ring by ring.
    const double metresPerRow = scan.objectHeightMetres / (scan.objectBottom - scan.objectTop);
    double previousY = 1e9;
    for (int ring = 0; ring < rings; ++ring) {
        const Vertex &first = model.vertices[std::size_t(ring * road.ringSize)];
        EXPECT_LT(first.y, previousY) << "ring " << ring;
        previousY = first.y;
        // y counts grid rows up from the bottom of the picture's grid.
        const int gridRow = int(std::lround(main->HeightGrid + 1 - first.y / (metresPerRow * gap)));
        const int imageRow = gridRow * gap;
        const double expected = scan.radiusAtRow(imageRow);
        for (int s = 0; s < road.ringSize; ++s) {
            const Vertex &v = model.vertices[std::size_t(ring * road.ringSize + s)];
            EXPECT_DOUBLE_EQ(v.y, first.y);
            const double radius = std::hypot(v.x, v.z);
            EXPECT_NEAR(radius, expected, expected * 0.01)
                << "ring " << ring << " (image row " << imageRow << ") vertex " << s;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, MainRoad,
    ::testing::Values(Road{"full", false, false, "24", nullptr, 24, true},
                      Road{"incomplete", true, false, "12", "10", 12, false},
                      Road{"lathe", true, true, "1", "10", 36, true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
