// Photographs not all the same way round, walked through the real windows: Start (or the run)
// refuses them with a message, and doing what the message says for the case at hand, word for
// word, gives the model of the object the scan drew.

#include "e2e/roadfixture.h"
#include "support/filebytes.h"
#include "support/pictureedits.h"

#include <ostream>
#include <vector>

namespace {

const Road fullTurn{"full", false, false, "24", nullptr, 24, true};

const QString rightOfAxis =
    "The laser line on the object lies right of the axis in most of the segment images, where it "
    "makes no surface, so no model was saved (an earlier model file stays as it was). The centre "
    "and edge images show the line left of the axis, so the photographs are not all the same way "
    "round. If the segment photographs were mirrored and the centre and edge photographs were "
    "not, mirror the segment photographs back left to right. If the camera saw the laser right "
    "of the axis and only the edge photograph was mirrored, mirror the centre and segment "
    "photographs left to right too, so that every photograph is mirrored. Then choose them all "
    "again (steps 1 to 4) and start again.";

const QString edgeRightOfCentre =
    "The edge line lies on or right of the centre line, so no scale can be taken and no model was "
    "built. The laser line must appear left of the centre line in the photographs, on the laser's "
    "side: check the edge image and its area (step 3). If the camera saw the laser right of the "
    "axis, mirror every photograph left to right (the centre, edge and segment photographs "
    "alike); if a photograph was mirrored by mistake, mirror it back. Then choose them all again "
    "(steps 1 to 4) and start again.";

// The kinds of photograph a user mirrors: the centre, the edge, the segment photographs.
using Kinds = std::vector<int>;

struct MirrorCase {
    const char *name;
    Kinds mirroredBefore; // the scan's files as the user chose them
    QString message;      // what Start or the run says
    Kinds mirroredAsTold; // what the branch of the message that fits the case says to mirror
};

void PrintTo(const MirrorCase &c, std::ostream *out) { *out << c.name; }

// A scan whose axis lies near the picture's middle, so that one mirrored picture puts its line
// on the other side of the axis (on a scan whose axis is far right, a mirrored picture's line
// stays left of it, and only the model shows the fault).
class MirroredPhotographs : public ScanRoad, public ::testing::WithParamInterface<MirrorCase> {
  protected:
    void SetUp() override {
        ScanRoad::SetUp();
        scan.axisTopX = 330.0;
        scan.writeTo(dir.path(), 24);
    }

    void mirror(const Kinds &kinds) {
        for (const int kind : kinds) {
            QStringList files;
            if (kind == ProcessCentre)
                files << dir.filePath("centre.png");
            else if (kind == ProcessEdge)
                files << dir.filePath("edge.png");
            else
                for (const QString &name : QDir(dir.filePath("segments")).entryList(QDir::Files))
                    files << dir.filePath("segments/" + name);
            for (const QString &file : files)
                ASSERT_TRUE(mirrorPictureFile(file)) << file.toStdString();
            mirrored[kind] = !mirrored[kind];
        }
    }

    QString model() const { return dir.filePath("scanned object.obj"); }
};

TEST_P(MirroredPhotographs, AreRefusedAndTheMessageFollowedGivesTheModel) {
    const MirrorCase &c = GetParam();
    mirror(c.mirroredBefore);
    const QByteArray earlier = "# an earlier model\nv 1.0 2.0 3.0\n";
    writeFile(model(), earlier);
    walkToStart(fullTurn);
    dialogs.messages.clear();

    main->pbStart->click();

    ASSERT_EQ(dialogs.messages, QStringList{c.message});
    EXPECT_NE(wStatus::instance()->stStatus->text(), "Complete");
    EXPECT_EQ(fileBytes(model()), earlier);

    // As the message says for this case: those photographs mirrored, then all of them chosen
    // again (steps 1 to 4) and Start.
    mirror(c.mirroredAsTold);
    for (const bool kind : mirrored)
        ASSERT_FALSE(kind) << "the files as the scan drew them";
    dialogs.messages.clear();

    walk(fullTurn);

    EXPECT_EQ(dialogs.messages, QStringList{});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    expectTheScannedModel(fullTurn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MirroredPhotographs,
    ::testing::Values(
        MirrorCase{"SegmentsMirroredByMistake", {ProcessSegments}, rightOfAxis, {ProcessSegments}},
        // The camera saw the laser right of the axis: every file it wrote is the drawn scan
        // mirrored. Mirroring the edge photograph of it gives back the drawn one.
        MirrorCase{"LaserRightOfTheAxisAndOnlyTheEdgeMirrored",
                   {ProcessCentre, ProcessSegments},
                   rightOfAxis,
                   {ProcessCentre, ProcessSegments}},
        MirrorCase{"LaserRightOfTheAxis",
                   {ProcessCentre, ProcessEdge, ProcessSegments},
                   edgeRightOfCentre,
                   {ProcessCentre, ProcessEdge, ProcessSegments}},
        MirrorCase{"EdgeMirroredByMistake", {ProcessEdge}, edgeRightOfCentre, {ProcessEdge}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
