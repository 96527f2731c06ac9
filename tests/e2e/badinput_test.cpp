// Bad input end to end: broken and foreign files among the photographs, calibration pictures
// that do not open, and a model file that cannot be written. Nothing crashes, nothing already
// chosen or written is lost, and the user is told.

#include "e2e/roadfixture.h"
#include "support/filebytes.h"
#include "support/filepermissions.h"
#include "support/hugepng.h"

#include <QDir>

namespace {

enum class BadKind { ZeroBytes, Truncated, TextNamedJpg, HugeHeader };

QString writeBad(const QString &folder, BadKind kind, const QString &goodPicture) {
    switch (kind) {
    case BadKind::ZeroBytes:
        writeFile(folder + "/a_empty.png", {});
        return folder + "/a_empty.png";
    case BadKind::Truncated: {
        const QByteArray good = fileBytes(goodPicture);
        writeFile(folder + "/b_truncated.png", good.left(good.size() / 3));
        return folder + "/b_truncated.png";
    }
    case BadKind::TextNamedJpg:
        writeFile(folder + "/c_notes.jpg", "these are notes, not a photograph\n");
        return folder + "/c_notes.jpg";
    case BadKind::HugeHeader:
        writeFile(folder + "/d_huge.png", hugePngHeader());
        return folder + "/d_huge.png";
    }
    return {};
}

const Road fullTurn{"full", false, false, "24", nullptr, 24, true};

class BadInput : public ScanRoad {};

TEST_F(BadInput, BrokenAndForeignFilesAmongThePhotographsAreSkippedAndCounted) {
    const QString segments = dir.filePath("segments");
    const QString good = segments + "/seg0000.png";
    for (BadKind kind :
         {BadKind::ZeroBytes, BadKind::Truncated, BadKind::TextNamedJpg, BadKind::HugeHeader})
        writeBad(segments, kind, good);
    QImage small(100, 80, QImage::Format_RGB32);
    small.fill(Qt::black);
    ASSERT_TRUE(small.save(segments + "/e_small.png"));
    ASSERT_TRUE(QDir(segments).mkdir("f_folder"));
    writeFile(segments + "/.hidden.png", fileBytes(good));

    walk(fullTurn);

    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(" | ").toStdString();
    EXPECT_TRUE(dialogs.messages[0].startsWith("5 segment images were left out of the model"))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    const ModelFile model = readModel(dir.filePath("scanned object.obj"));
    ASSERT_FALSE(model.vertices.empty());
    EXPECT_EQ(model.vertices.size() % 24, 0u);
    const int rings = int(model.vertices.size() / 24);
    EXPECT_EQ(model.faces.size(), qsizetype(rings - 1) * 24);
}

struct CalibrationCase {
    const char *name;
    BadKind kind;
    bool edge;
};

class BadCalibrationPicture : public ScanRoad,
                              public ::testing::WithParamInterface<CalibrationCase> {};

TEST_P(BadCalibrationPicture, IsRefusedWithAMessageAndTheEarlierPictureKept) {
    const CalibrationCase &c = GetParam();
    centreAndHeight(dir.path());
    dialogs.files.push_back(dir.filePath("edge.png"));
    main->pbEdge->click();
    leaveAreaSelection();
    const QImage centreBefore = main->CentrePic;
    const QImage edgeBefore = main->EdgePic;
    const int nextBefore = main->pbFolder->isDefault() ? 4 : 0;
    dialogs.messages.clear();

    dialogs.files.push_back(writeBad(dir.path(), c.kind, dir.filePath("centre.png")));
    (c.edge ? main->pbEdge : main->pbCentre)->click();

    // A picture too large to open says so, with its size; the others are broken files.
    const QString refusal = c.kind == BadKind::HugeHeader
                                ? "This picture is too large to open: 100000 x 100000 pixels."
                                : "Unable to open image";
    EXPECT_EQ(dialogs.messages, QStringList{refusal});
    EXPECT_FALSE(wAreaSelect::instance()->isVisible());
    EXPECT_EQ(main->CentreImage, dir.filePath("centre.png"));
    EXPECT_EQ(main->EdgeImage, dir.filePath("edge.png"));
    EXPECT_EQ(main->CentrePic, centreBefore);
    EXPECT_EQ(main->EdgePic, edgeBefore);
    EXPECT_EQ(main->pbFolder->isDefault() ? 4 : 0, nextBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadCalibrationPicture,
    ::testing::Values(CalibrationCase{"centre_empty", BadKind::ZeroBytes, false},
                      CalibrationCase{"centre_truncated", BadKind::Truncated, false},
                      CalibrationCase{"centre_text", BadKind::TextNamedJpg, false},
                      CalibrationCase{"centre_huge", BadKind::HugeHeader, false},
                      CalibrationCase{"edge_empty", BadKind::ZeroBytes, true},
                      CalibrationCase{"edge_truncated", BadKind::Truncated, true},
                      CalibrationCase{"edge_text", BadKind::TextNamedJpg, true},
                      CalibrationCase{"edge_huge", BadKind::HugeHeader, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BadInput, AnEdgeImageWithoutALineStopsTheRunWithAMessageAndKeepsTheScale) {
    walk(fullTurn);
    ASSERT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    const double scale = App::instance()->Unit;
    QFile::remove(dir.filePath("scanned object.obj"));
    dialogs.messages.clear();

    QImage dark(scan.width, scan.height, QImage::Format_RGB32);
    dark.fill(QColor(12, 12, 12));
    main->EdgePic = dark;
    main->pbStart->click();

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("No laser line was found in the edge image"))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(App::instance()->Unit, scale);
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "");
    EXPECT_FALSE(QFile::exists(dir.filePath("scanned object.obj")));
    EXPECT_TRUE(main->Line.empty()) << "the run's working data is dropped";
    EXPECT_FALSE(main->Cancelled);
}

class ReadOnlyOutput : public ScanRoad {
  protected:
    QString outputFile() const override { return dir.filePath("locked/scanned object.obj"); }
};

TEST_F(ReadOnlyOutput, AModelThatCannotBeWrittenIsReportedAndTheEarlierFileKept) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    const QByteArray earlier = "# an earlier model\nv 1.0 2.0 3.0\n";
    writeFile(outputFile(), earlier);
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
    {
        FilePermissionsEnforced asAUser;
        walk(fullTurn);
    }
    QFile::setPermissions(dir.filePath("locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("could not be saved"))
        << dialogs.messages[0].toStdString();
    EXPECT_NE(wStatus::instance()->stStatus->text(), "Complete");
    EXPECT_EQ(fileBytes(outputFile()), earlier);
}

} // namespace
