#pragma once

// A small scan for the model run's window tests: segment images drawn in code into a temporary
// folder, and the main window set up as the calibrations before a run would leave it.

#include "app/app.h"
#include "app/settingstestsupport.h"
#include "model/modelfixtures.h"
#include "model/segmentpicture.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/ticks.h"
#include "scanwindow/wtolvex.h"
#include "support/filebytes.h"
#include "support/kindvalues.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProgressBar>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// Every value the main window's ProgTotal takes during a run.
class ProgressRecorder {
  public:
    explicit ProgressRecorder(QProgressBar *bar) {
        connection_ = QObject::connect(bar, &QProgressBar::valueChanged,
                                       [this](int value) { values.push_back(value); });
    }
    ~ProgressRecorder() { QObject::disconnect(connection_); }
    std::vector<int> values;

  private:
    QMetaObject::Connection connection_;
};

// Calls `action` the moment ProgTotal reaches `value`, that is at file index `value`.
class AtFileIndex {
  public:
    AtFileIndex(QProgressBar *bar, int value, std::function<void()> action) {
        connection_ = QObject::connect(bar, &QProgressBar::valueChanged, [=](int v) {
            if (v == value)
                action();
        });
    }
    ~AtFileIndex() { QObject::disconnect(connection_); }

  private:
    QMetaObject::Connection connection_;
};

// The vertices and the number of faces of a model file.
struct ModelFile {
    std::vector<ParsedVertex> vertices;
    int faces = 0;
};

inline ModelFile readModelFile(const QString &path) {
    ModelFile model;
    for (const std::string &line : splitLines(fileBytes(path).toStdString())) {
        if (line.rfind("v ", 0) == 0)
            model.vertices.push_back(parseVertexLine(line));
        else if (line.rfind("f ", 0) == 0)
            ++model.faces;
    }
    return model;
}

// Vertex s (from 1) of the top ring: radius r metres at 90 - step * (s - 1) degrees, and the
// top grid row's height, 10 grid rows of 6 millimetres.
inline void expectTopRingVertex(const ParsedVertex &v, int s, double r, double step) {
    const double theta = (90.0 - step * (s - 1)) * 3.141592653589793 / 180.0;
    EXPECT_NEAR(v.x, r * std::cos(theta), 1e-5) << "segment " << s;
    EXPECT_NEAR(v.z, r * std::sin(theta), 1e-5) << "segment " << s;
    EXPECT_NEAR(v.y, 0.06, 1e-9) << "segment " << s;
}

using Outcome = wTolvex::RunOutcome;

class ModelRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        usePrivateHome(); // the settings written below go to a preferences file of our own
        ASSERT_TRUE(dir.isValid());
        folder = dir.filePath("images");
        ASSERT_TRUE(QDir().mkpath(folder));
        output = dir.filePath("scanned object.obj");
        main = wTolvex::instance();
        app = App::instance();

        main->cbIncomplete->setChecked(false);
        main->cbLathe->setChecked(false);
        main->efSegments->setText("4");
        main->efVertical->setText(QString::number(gridRows));
        main->efHeight->setText("60");
        main->ImageFolder = folder;
        main->OutputLocation = output;
        main->CentreImage.clear(); // chosen elsewhere: no file of the folder
        main->EdgeImage.clear();
        main->CentrePic = segmentPicture(int(axisX));
        main->ThePicture = main->CentrePic;
        main->ObjectHeight = scanHeight;
        main->HeightGrid = gridRows;
        main->Gap = scanHeight / gridRows;
        main->SingleGap = double(scanHeight) / gridRows;
        main->GetHeight = false;

        main->ImageColour = 0xFF0000;
        setKindValues(*main, ProcessSegments, {100, 40, 0});
        main->RedRecog = true;
        main->GreenRecog = false;
        main->BlueRecog = false;
        main->TraceColour = 0xFFFFFF;
        main->StartX[ProcessSegments] = 0.0f;
        main->StartY[ProcessSegments] = 0.0f;
        main->FinishX[ProcessSegments] = 1.0f;
        main->FinishY[ProcessSegments] = 1.0f;

        app->CentreCal.assign(gridRows + 1, axisX);
        app->Unit = 1.0;           // one pixel per millimetre
        app->UnitMultiply = 0.001; // written in metres

        main->ProgTotal->setValue(0);
        LongOperation::clearStopRequest();
        main->StartTime = Ticks();
        recorder.messages.clear();
    }

    void TearDown() override { LongOperation::clearStopRequest(); }

    // Segment image `name` with its laser line at x.
    void addImage(const QString &name, int lineX) {
        ASSERT_TRUE(segmentPicture(lineX).save(folder + "/" + name, "PNG"));
    }

    QTemporaryDir dir;
    QString folder;
    QString output;
    wTolvex *main = nullptr;
    App *app = nullptr;
    RecordingDialogs recorder;
};
