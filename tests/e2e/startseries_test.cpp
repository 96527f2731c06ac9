// A folder that holds more than the scan's photographs, through the real windows: more than one
// turn for a full turn's Segments is refused at Start, and each way out the message gives leads
// to the right model; another series past the count is told at the end; a run that stops on a
// photograph of another series says which series it took.

#include "e2e/roadfixture.h"
#include "support/photographnames.h"

#include <QTest>

namespace {

const char *refusedFor24 =
    "Segments asks for 24 photographs, one for each step of the turntable, but the folder of "
    "segment images holds 36 photographs numbered like seg0000.png: more than one turn of 24 (a "
    "full turn takes one more at most, at 360 degrees again).\nSet Segments to the number of "
    "photographs of one turn, or move the photographs past one turn out of the folder. To take "
    "the first 24 as part of a turn, tick Incomplete Scan and set Degrees/Segment to the "
    "turntable's step between two photographs.";

class StartSeries : public ScanRoad {
  protected:
    void TearDown() override { leaveTheMainWindowAlone(); }

    QString model() const { return dir.filePath("scanned object.obj"); }
    QString segments() const { return dir.filePath("segments"); }

    // 36 photographs of an object that is no solid of revolution, each at its own angle of a
    // turn of `turn` photographs; the folder taken at step 4 with Segments 36, then Segments
    // typed as 24 and Start pressed: refused, nothing traced.
    void refusedWith24(int turn) {
        scan.wobble = 0.004;
        scan.wobbleTurn = turn;
        scan.writeTo(dir.path(), 36);
        walkToStart({"one turn", false, false, "36", nullptr, 36, true});
        main->efSegments->setText("24");
        dialogs.messages.clear();

        main->pbStart->click();

        EXPECT_EQ(dialogs.messages, QStringList{refusedFor24});
        EXPECT_FALSE(QFile::exists(model()));
        EXPECT_FALSE(QDir(segments()).exists("Output"));
    }

    // Start after the advice was followed: "Complete", no message, and every vertex at its
    // photograph's radius and angle.
    void startGivesTheModelOf(const Road &road) {
        dialogs.messages.clear();
        main->pbStart->click();
        ASSERT_EQ(dialogs.messages, QStringList{});
        ASSERT_EQ(wStatus::instance()->stStatus->text(), "Complete");
        expectTheScannedModel(road);
    }
};

TEST_F(StartSeries, SegmentsSetToThePhotographsOfOneTurn) {
    refusedWith24(36);
    main->efSegments->setText("36");
    startGivesTheModelOf({"one turn", false, false, "36", nullptr, 36, true});
}

TEST_F(StartSeries, IncompleteScanTakesTheFirstAsPartOfATurn) {
    refusedWith24(36);
    QTest::mouseClick(main->cbIncomplete, Qt::LeftButton);
    ASSERT_TRUE(main->cbIncomplete->isChecked());
    main->efDegrees->setText("10");
    startGivesTheModelOf({"part of a turn", true, false, "24", "10", 24, false});
}

// One and a half turns of 15 degrees: the last 11 moved out, the 25th closes the turn.
TEST_F(StartSeries, ThePhotographsPastOneTurnMovedOut) {
    refusedWith24(24);
    QDir(dir.path()).mkdir("later");
    for (int i = 25; i < 36; ++i) {
        const QString name = QString("seg%1.png").arg(i, 4, 10, QChar('0'));
        ASSERT_TRUE(QFile::rename(segments() + "/" + name, dir.filePath("later/" + name)));
    }
    startGivesTheModelOf({"full", false, false, "24", nullptr, 24, true});
}

// A phone's photographs, one every 1.1 seconds across midnight: step 4 takes the folder and the
// run lays each at its own angle, in the order they were taken.
TEST_F(StartSeries, PhotographsNamedByTheTimeTakenAcrossMidnight) {
    scan.wobble = 0.004;
    scan.writeTo(dir.path(), 24);
    const Road full{"full", false, false, "24", nullptr, 24, true};
    walkToStart(full);
    const Names taken = timedNames(24, 23, 59, 50, 11, [](int date, int h, int m, int s) {
        const std::string name = phoneName(date, h, m, s);
        return name.substr(0, name.size() - 4) + ".png";
    });
    ASSERT_EQ(taken.back(), "IMG_20261217_000015.png");
    for (int i = 0; i < 24; ++i)
        ASSERT_TRUE(QFile::rename(QString("%1/seg%2.png").arg(segments()).arg(i, 4, 10, QChar('0')),
                                  segments() + "/" + QString::fromStdString(taken[i])));
    dialogs.messages.clear();
    dialogs.folders.push_back(segments());
    main->pbFolder->click();
    ASSERT_EQ(dialogs.messages, QStringList{});
    ASSERT_TRUE(wAreaSelect::instance()->isVisible());
    QTest::mouseClick(wAreaSelect::instance()->pbClose, Qt::LeftButton);

    startGivesTheModelOf(full);
}

// A second series after the scan's photographs is not taken, and the run says so once.
TEST_F(StartSeries, AnotherSeriesPastTheCountIsToldAtTheEnd) {
    walkToStart({"full", false, false, "24", nullptr, 24, true});
    for (const char *name : {"table_01.png", "table_02.png"})
        ASSERT_TRUE(QFile::copy(segments() + "/seg0003.png", segments() + "/" + name));
    dialogs.messages.clear();

    main->pbStart->click();

    EXPECT_EQ(dialogs.messages,
              QStringList{"2 photographs past the segment count were not taken: they are of "
                          "another series than the photographs of the model, the first "
                          "table_01.png."});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    expectTheScannedModel({"full", false, false, "24", nullptr, 24, true});
}

// Background photographs taken with the room lit, named to sort before the scan's: the run takes
// them, stops on the first, and names the series it took beside the one it did not.
TEST_F(StartSeries, AStopOnABackgroundSeriesNamesTheSeriesTaken) {
    walkToStart({"full", false, false, "24", nullptr, 24, true});
    QImage lit(scan.width, scan.height, QImage::Format_RGB32);
    lit.fill(qRgb(235, 225, 210));
    for (int i = 1; i <= 24; ++i)
        ASSERT_TRUE(lit.save(QString("%1/bg_%2.png").arg(segments()).arg(i, 3, 10, QChar('0'))));
    dialogs.messages.clear();

    main->pbStart->click();

    EXPECT_EQ(
        dialogs.messages,
        QStringList{"The whole segment area counts as lit in most rows of the segment images, so "
                    "the laser line cannot be found in them. In the segment images' area selection "
                    "(step 4), choose the colour channel of your laser (every opening of that "
                    "window selects Red again) or lower the Color Range.\nThe folder holds more "
                    "than one series of photographs: the run took those named like bg_001.png, not "
                    "those named like seg0000.png (24 photographs). Move the photographs that are "
                    "no part of the scan out of the folder.\nThe run was stopped and no model was "
                    "saved."});
    EXPECT_FALSE(QFile::exists(model()));
}

} // namespace
