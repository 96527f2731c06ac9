#pragma once

// A generated turntable scan walked through the six steps of the real windows: scripted file
// dialogs, the preview window's markers, Start. Shared by the end-to-end tests.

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
#include <gtest/gtest.h>

struct Vertex {
    double x, y, z;
};

struct ModelFile {
    QStringList lines;
    std::vector<Vertex> vertices;
    QStringList faces;
};

inline ModelFile readModel(const QString &path)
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

class ScanRoad : public ::testing::Test {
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

    virtual QString outputFile() const { return dir.filePath("scanned object.obj"); }

    void leaveAreaSelection()
    {
        wAreaSelect *area = wAreaSelect::instance();
        main->RedRecog = true;
        main->GreenRecog = main->BlueRecog = false;
        area->close();
        main->show();
    }

    // Steps 1 and 2 on the centre image of `folder`.
    void centreAndHeight(const QString &folder)
    {
        dialogs.files.push_back(folder + "/centre.png");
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
    }

    void walk(const Road &road) { walk(road, dir.path(), dir.path() + "/segments"); }

    void walk(const Road &road, const QString &folder, const QString &segments)
    {
        centreAndHeight(folder);
        main->efCalDistance->setText(QString::number(scan.edgeDistance));
        dialogs.files.push_back(folder + "/edge.png");
        main->pbEdge->click();
        leaveAreaSelection();

        main->cbIncomplete->setChecked(road.incomplete);
        main->cbLathe->setChecked(road.lathe);
        main->efSegments->setText(road.segments);
        if (road.degrees)
            main->efDegrees->setText(road.degrees);

        dialogs.folders.push_back(segments);
        main->pbFolder->click();
        leaveAreaSelection();

        dialogs.files.push_back(outputFile());
        main->pbOutput->click();
        ASSERT_TRUE(main->pbStart->isEnabled());
        main->pbStart->click();
    }
};

