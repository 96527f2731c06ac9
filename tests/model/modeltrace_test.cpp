#include "model/runfixture.h"

#include "model/ringoutline.h"
#include "platform/framepaint.h"
#include "platform/longoperation.h"
#include "scanwindow/wstatus.h"
#include "support/statustexts.h"

#include <QFileInfo>
#include <QLabel>

// Runs over traced segment images: the model they give.

namespace {

struct ScanCase {
    const char *name;
    bool incomplete;
    bool lathe;
    const char *segments;
    const char *degrees;    // for incomplete and lathe scans
    std::vector<int> lineX; // one image each
    double step;
    int faces;
};

class TracedScan : public ModelRunTest, public ::testing::WithParamInterface<ScanCase> {};

// Four segments over 10 grid rows: the bottom row lies below the laser line, so its ring is
// dropped and 9 rings of 4 vertices remain.
TEST_P(TracedScan, GivesRingsAroundTheAxisAndFacesBetweenThem) {
    const ScanCase &c = GetParam();
    for (std::size_t i = 0; i < c.lineX.size(); ++i)
        addImage(QString("seg%1.png").arg(i + 1), c.lineX[i]);
    main->cbIncomplete->setChecked(c.incomplete);
    main->efSegments->setText(c.segments);
    if (c.incomplete)
        main->efDegrees->setText(c.degrees);
    main->cbLathe->setChecked(c.lathe);

    const Outcome outcome = main->CreateModel();

    EXPECT_EQ(outcome, Outcome::Written);
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join("|").toStdString();
    const ModelFile model = readModelFile(output);
    ASSERT_EQ(model.vertices.size(), 36u);
    EXPECT_EQ(model.faces, c.faces);
    for (int s = 1; s <= 4; ++s) {
        const int column = c.lathe ? 0 : s - 1; // a lathe model sweeps the first profile
        const double r = (axisX - c.lineX[std::size_t(column)]) * 0.001;
        expectTopRingVertex(model.vertices[std::size_t(s - 1)], s, r, c.step);
    }
    // The last ring built is the bottom row's, without a line: its empty outline stays shown,
    // whether or not a pump of the event loop came while it was built.
    EXPECT_EQ(main->TheCurrentFrame, 0);
    ASSERT_EQ(main->AnimatedPreview.size(), 1u);
    EXPECT_EQ(main->AnimatedPreview[0], ringOutlinePicture({}));
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete") << "said before any closing note";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TracedScan,
    ::testing::Values(ScanCase{"FullTurn", false, false, "4", "", {40, 45, 50, 30}, 90.0, 32},
                      // Open: no face joins the last segment back to the first.
                      ScanCase{"Incomplete", true, false, "4", "10", {40, 45, 50, 30}, 10.0, 24},
                      // Only the first image is traced; 360 / 90 segments carry its profile.
                      ScanCase{"Lathe", true, true, "4", "90", {44, 52, 50}, 90.0, 32}),
    [](const auto &info) { return std::string(info.param.name); });

// The model alone cannot show it (the cloud has no column for a fifth image): what was traced
// does. The frames put up for the Status window follow the traced images, and the last traced
// picture stays in ThePicture.
TEST_F(ModelRunTest, ImagesPastTheSegmentCountAreNotTraced) {
    for (int i = 1; i <= 6; ++i)
        addImage(QString("seg%1.png").arg(i), 30 + i);
    main->efSegments->setText("4");
    QWidget *canvas = wStatus::instance()->Canvas1;
    int highestFrame = 0;
    watchRepaintRequests([&](QWidget *widget) {
        if (widget == canvas)
            highestFrame = std::max(highestFrame, main->TheCurrentFrame);
    });

    main->CreateModel();
    watchRepaintRequests({});

    EXPECT_EQ(highestFrame, 4);
    EXPECT_EQ(main->ThePicture, segmentPicture(34));
    const ModelFile model = readModelFile(output);
    ASSERT_EQ(model.vertices.size(), 36u);
    for (int s = 1; s <= 4; ++s)
        expectTopRingVertex(model.vertices[std::size_t(s - 1)], s, (axisX - 30 - s) * 0.001, 90);
}

// Under the busy guard a run holds, as Start's does: the fields are put back, and what lives
// outside them (the areas, colours, channels, the height in rows, folder and file) is read once.
TEST_F(ModelRunTest, SettingsChangedDuringTheRunDoNotChangeIt) {
    for (int i = 1; i <= 5; ++i)
        addImage(QString("seg%1.png").arg(i), 40);
    LongOperation running;
    ASSERT_TRUE(running.acquired());
    AtFileIndex edit(main->ProgTotal, 1, [this] {
        main->efSegments->setText("2");
        main->efHeight->setText("120");
        main->efVertical->setText("30");
        main->cbIncomplete->setChecked(true);
        main->efDegrees->setText("10");
        main->ImageFolder.clear();
        main->OutputLocation = dir.filePath("elsewhere.obj");
        main->ObjectHeight = scanHeight / 2;
        main->StartX[ProcessSegments] = 0.9f; // the line would lie outside the area
        main->SegmentsColourRange = 0;
        main->RedRecog = false;
        main->GreenRecog = true;
    });

    const Outcome outcome = main->CreateModel();

    EXPECT_EQ(outcome, Outcome::Written);
    EXPECT_EQ(main->Segments, 4); // as the run began
    EXPECT_EQ(main->efSegments->text(), "4");
    EXPECT_EQ(main->efHeight->text(), "60");
    EXPECT_EQ(main->efVertical->text(), QString::number(gridRows));
    EXPECT_FALSE(main->cbIncomplete->isChecked());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("elsewhere.obj")));
    const ModelFile model = readModelFile(output);
    ASSERT_EQ(model.vertices.size(), 36u);
    EXPECT_EQ(model.faces, 32); // still a closed scan
    for (int s = 1; s <= 4; ++s)
        expectTopRingVertex(model.vertices[std::size_t(s - 1)], s, 0.02, 90);
}

// What the Status window says while a run goes: the image in work of how many, the time remaining
// from the third photograph on, then the analysis, the building of the model and its end; each text
// read whole. Between two photographs the file bar is emptied, so it never shows the last one's
// full bar while the next is opened, nor once the photographs are done. Started an hour ago, the
// run's estimate of the photographs left is whole minutes: 5/3 of an hour less the hour at
// photograph 3, a quarter of an hour at photograph 4.
struct StatusCase {
    const char *name;
    int startedTicksAgo;
    QStringList timesRemaining;
};

class StatusDuringTheRun : public ModelRunTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusDuringTheRun, TellsTheImageTheTimeLeftAndTheStageAndEmptiesTheFileBar) {
    for (int i = 1; i <= 4; ++i)
        addImage(QString("seg%1.png").arg(i), 40 + i);
    main->StartTime = Ticks() - GetParam().startedTicksAgo;
    std::vector<int> fileBarAtEachFile;
    const auto connection = QObject::connect(
        main->ProgTotal, &QProgressBar::valueChanged, [this, &fileBarAtEachFile](int value) {
            if (value > 0)
                fileBarAtEachFile.push_back(main->ProgFile->value());
        });
    int fileBarAtTheAnalysis = -1;
    wStatus *status = wStatus::instance();
    const auto analysed = QObject::connect(status, &wStatus::stageWritten,
                                           [this, &fileBarAtTheAnalysis](const QString &text) {
                                               if (text == "Analyzing segments")
                                                   fileBarAtTheAnalysis = main->ProgFile->value();
                                           });
    const StatusTextRecorder texts;

    const Outcome outcome = main->CreateModel();
    QObject::disconnect(connection);
    QObject::disconnect(analysed);

    EXPECT_EQ(outcome, Outcome::Written);
    EXPECT_EQ(texts.stages,
              (QStringList{"Image 1 of 4", "Image 2 of 4", "Image 3 of 4", "Image 4 of 4",
                           "Analyzing segments", "Building 3D model", "Complete"}));
    // A written model ends on "Complete" with the time remaining cleared.
    EXPECT_EQ(texts.timesRemaining, GetParam().timesRemaining + QStringList{""});
    for (const QString &text : texts.stages)
        EXPECT_TRUE(readWhole(status->stStatus, text)) << text.toStdString();
    for (const QString &text : texts.timesRemaining)
        EXPECT_TRUE(readWhole(status->TempCounter, text)) << text.toStdString();
    EXPECT_EQ(fileBarAtEachFile, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(fileBarAtTheAnalysis, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusDuringTheRun,
    ::testing::Values(StatusCase{"JustStarted", 0, {"Less than a minute remaining"}},
                      StatusCase{"StartedAnHourAgo",
                                 60 * 60 * 60,
                                 {"Approx 41 mins remaining", "Approx 16 mins remaining"}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
