#pragma once

// A generated turntable scan walked through the six steps of the real windows: scripted file
// dialogs, the area, laser colour and recognition of each kind set with the mouse and keys in the
// area-selection window, the preview window's markers, Start. Shared by the end-to-end tests.

#include "app/app.h"
#include "app/wabout.h"
#include "areaselect/wareaselect.h"
#include "platform/canvascontrol.h"
#include "platform/imageview.h"
#include "platform/numberfield.h"
#include "platform/windowregistry.h"
#include "scanwindow/wstatus.h"
#include "scanwindow/wtolvex.h"
#include "support/eventloop.h"
#include "support/modelfile.h"
#include "support/scangenerator.h"
#include "support/scripteddialogs.h"
#include "tracing/wpreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

// A key pressed where the user has brought `window` to the front, as the window system delivers
// it: to the focused control, and menu shortcuts are looked up for the active window.
inline void pressIn(QWidget *window, Qt::Key key,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr && focus->window() == window ? focus : window, key, modifiers);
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

    void SetUp() override {
        scan.width = 640;
        scan.pixelsPerMetre = 4000.0;
        scan.axisTopX = 470.0;
        scan.writeTo(dir.path(), 24);
        App::instance()->Activate();
        main = wTolvex::instance();
        main->show();
    }

    // The next case starts from the main window alone, as after Done and OK.
    static void leaveTheMainWindowAlone() {
        if (WindowRegistry<wAreaSelect>::isOpen())
            wAreaSelect::instance()->close();
        if (WindowRegistry<wPreview>::isOpen())
            wPreview::instance()->close();
        if (WindowRegistry<wAbout>::isOpen())
            wAbout::instance()->close();
        backToTheEventLoop();
    }

    virtual QString outputFile() const { return dir.filePath("scanned object.obj"); }

    // The Color Range typed for a kind of picture whose line's brightest red is `brightestRed`:
    // by default a channel counts as lit above 140.
    virtual int colourRangeFor(int /*kind*/, int brightestRed) const { return brightestRed - 140; }

    // The kinds of picture whose files were mirrored left to right since the scan wrote them.
    bool mirrored[ProcessSegments + 1] = {};

    // Where the laser line of a kind of picture crosses image row `row`.
    double laserX(int kind, int row) const {
        const double x =
            kind == ProcessCentre ? scan.axisX(row)
            : kind == ProcessEdge
                ? scan.axisX(row) - scan.edgeDistance * scan.pixelsPerMetre
                : scan.axisX(row) - scan.segmentRadiusAtRow(row, 0) * scan.pixelsPerMetre;
        return mirrored[kind] ? scan.width - 1 - x : x;
    }

    // Types over a field's whole text, as a user does.
    static void type(NumberField *field, const QString &text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    // The recognition of the open area-selection window's kind set up through its own
    // controls, as a user does it, then Done.
    void leaveAreaSelection() {
        tuneAreaSelection();
        wAreaSelect *area = wAreaSelect::instance();
        const QPointer<wAreaSelect> window(area);
        QTest::mouseClick(area->pbClose, Qt::LeftButton);
        EXPECT_TRUE(main->isVisible());
        EXPECT_NE(wAreaSelect::instance(), window.data());
    }

    // The area, laser colour and recognition of the open area-selection window's kind; the
    // centre image also gets a test scan (by Return).
    void tuneAreaSelection() {
        wAreaSelect *area = wAreaSelect::instance();
        ASSERT_TRUE(area->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(area));
        const int kind = area->Process;
        CanvasControl *canvas = area->Canvas1;
        auto moveTo = [canvas](QPoint at) {
            QTest::mouseMove(canvas, at + QPoint(at.x() < 200 ? 1 : -1, 0));
            QTest::mouseMove(canvas, at);
        };
        auto clickAt = [&](QPoint at) {
            moveTo(at);
            QTest::mousePress(canvas, Qt::LeftButton, {}, at);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
        };

        if (kind == ProcessSegments) {
            // The slider goes to the first real photograph of the folder.
            auto isPhotograph = [](const QString &path) {
                const QString name = QFileInfo(path).fileName();
                return name.startsWith("seg") || name.startsWith("step_num");
            };
            std::size_t first = 1;
            while (first + 1 < area->Filenames.size() && !isPhotograph(area->Filenames[first]))
                ++first;
            for (std::size_t i = 1; i < first; ++i)
                QTest::keyClick(area->Slider1, Qt::Key_Right);
            ASSERT_EQ(area->Slider1->value(), int(first));
        }

        // The area: dragged over the whole picture and past it, each kind in another direction.
        const std::pair<QPoint, QPoint> drags[] = {
            {{1, 1}, {420, 430}}, {{398, 398}, {-10, -10}}, {{1, 398}, {420, -5}}};
        const auto [from, to] = drags[std::min(kind, 3) - 1];
        moveTo(from);
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
        EXPECT_LT(area->CanvasStartX, area->CanvasEndX);
        EXPECT_LT(area->CanvasStartY, area->CanvasEndY);
        QTest::mouseClick(area->pbArea, Qt::LeftButton);
        const auto k = std::size_t(kind);
        EXPECT_LT(main->StartY[k] * scan.height, 1.0f);
        EXPECT_GT(main->FinishY[k] * scan.height, float(scan.objectBottom));

        // A zoom into the line halfway down the object, then a click on its brightest pixel:
        // the pointer goes along the middle row of the zoomed view, the readout tells each
        // pixel's colour.
        const int row = (scan.objectTop + scan.objectBottom) / 2;
        clickAt({int(std::lround(laserX(kind, row) * PreviewSize / scan.width)),
                 int(std::lround(double(row) * PreviewSize / scan.height))});
        ASSERT_TRUE(area->SelectColour);
        QPoint brightest;
        int brightestRed = -1;
        for (int x = 4; x < PreviewSize; x += 8) {
            moveTo({x, 204});
            const QStringList readout = area->TempCounter->text().split(' ');
            ASSERT_EQ(readout.size(), 9) << area->TempCounter->text().toStdString();
            if (readout[2].toInt() > brightestRed) {
                brightestRed = readout[2].toInt();
                brightest = {x, 204};
            }
        }
        clickAt(brightest);
        ASSERT_TRUE(area->ColourRange);
        const Color picked = kind == ProcessCentre ? main->CentreColour
                             : kind == ProcessEdge ? main->EdgeColour
                                                   : main->ImageColour;
        EXPECT_EQ(int(picked >> 16), brightestRed);

        // The range typed; gap join and smoothing.
        const int range = colourRangeFor(kind, brightestRed);
        type(area->efRedRange, QString::number(range));
        type(area->efGap, "10");
        type(area->efSmoothing, "2");
        QTest::mouseClick(area->rbGreen, Qt::LeftButton);
        QTest::mouseClick(area->rbRed, Qt::LeftButton);
        EXPECT_TRUE(main->RedRecog);
        EXPECT_FALSE(main->GreenRecog || main->BlueRecog);
        const RecognitionSettings settings = main->settingsOfKind(kind);
        EXPECT_EQ(settings.colourRange, range);
        EXPECT_EQ(settings.gapValue, 10);
        EXPECT_EQ(settings.smoothing, 2);

        if (kind == ProcessCentre) {
            // Return runs a test scan, which finds the axis.
            QTest::keyClick(area->efSmoothing, Qt::Key_Return);
            ASSERT_TRUE(area->SelectPixel);
            expectTheAxisTraced();
        }
    }

    // The line of a scan of the centre picture: the axis, on nearly every grid row of the object.
    void expectTheAxisTraced() const {
        int found = 0;
        for (std::size_t i = 1; i < main->Line.size(); ++i)
            if (main->Line[i] != 0.0) {
                ++found;
                EXPECT_NEAR(main->Line[i], laserX(ProcessCentre, int(i) * main->Gap), 1.5) << i;
            }
        EXPECT_GT(found, (scan.objectBottom - scan.objectTop) / main->Gap - 2);
    }

    // Steps 1 and 2 on the centre image of `folder`.
    void centreAndHeight(const QString &folder) {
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

    // Degrees from one segment to the next: the typed degrees of an incomplete scan, else a
    // whole turn shared by the ring (a lathe ring is 360 / degrees).
    static double stepOf(const Road &road) {
        return road.incomplete && !road.lathe ? std::atof(road.degrees) : 360.0 / road.ringSize;
    }

    // Every vertex lies at the radius its segment's photograph shows at its height, within 1 %,
    // and at its segment's angle: segment s (from 0) at 90 - s * step degrees, each photograph
    // at its own. Heights
    // fall ring by ring. The grid is read from the run's centre picture.
    void expectRadiiOfTheScan(const ModelFile &model, int ringSize, int rings, double step) const {
        const int gap = main->Gap;
        const double metresPerRow = scan.objectHeightMetres / (scan.objectBottom - scan.objectTop);
        double previousY = 1e9;
        for (int ring = 0; ring < rings; ++ring) {
            const Vertex &first = model.vertices[std::size_t(ring * ringSize)];
            EXPECT_LT(first.y, previousY) << "ring " << ring;
            previousY = first.y;
            // y counts grid rows up from the bottom of the picture's grid.
            const int gridRow =
                int(std::lround(main->HeightGrid + 1 - first.y / (metresPerRow * gap)));
            const int imageRow = gridRow * gap;
            for (int s = 0; s < ringSize; ++s) {
                const double expected = scan.segmentRadiusAtRow(imageRow, s);
                const Vertex &v = model.vertices[std::size_t(ring * ringSize + s)];
                EXPECT_DOUBLE_EQ(v.y, first.y);
                const double radius = std::hypot(v.x, v.z);
                EXPECT_NEAR(radius, expected, expected * 0.01)
                    << "ring " << ring << " (image row " << imageRow << ") vertex " << s;
                // Five decimals of a metre at a radius of 3 cm or more: within 0.02 degrees.
                const double degrees = std::atan2(v.z, v.x) * 180.0 / 3.141592653589793;
                const double off = std::remainder(degrees - (90.0 - s * step), 360.0);
                EXPECT_NEAR(off, 0.0, 0.05) << "ring " << ring << " vertex " << s;
            }
        }
    }

    // The model Start wrote: rings of the road's size, one per sampled row of the object, each
    // vertex where its photograph puts it.
    void expectTheScannedModel(const Road &road) const {
        const ModelFile model = readModel(outputFile());
        ASSERT_FALSE(model.vertices.empty());
        ASSERT_EQ(model.vertices.size() % std::size_t(road.ringSize), 0u);
        const int rings = int(model.vertices.size()) / road.ringSize;
        EXPECT_NEAR(rings, (scan.objectBottom - scan.objectTop) / main->Gap + 1, 2);
        expectRadiiOfTheScan(model, road.ringSize, rings, stepOf(road));
    }

    void walk(const Road &road) { walk(road, dir.path(), dir.path() + "/segments"); }

    void walk(const Road &road, const QString &folder, const QString &segments, bool start = true) {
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
        if (start)
            main->pbStart->click();
    }

    // Steps 1 to 5 of `road`, up to Start.
    void walkToStart(const Road &road) { walk(road, dir.path(), dir.path() + "/segments", false); }
};
