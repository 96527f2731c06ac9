// Bad input end to end: broken and foreign files among the photographs, calibration pictures
// that do not open, and a model file that cannot be written. Nothing crashes, nothing already
// chosen or written is lost, and the user is told.

#include "e2e/roadfixture.h"
#include "support/filebytes.h"
#include "support/filepermissions.h"
#include "support/hugepng.h"

#include <QDir>

namespace {

// Each kind is one way a file can fail to be a picture; the tests below use every kind both among
// the photographs and as a calibration picture.
enum class BadKind { ZeroBytes, Truncated, TextNamedJpg, HugeHeader };

// Writes one broken file of the given kind into folder and returns its path; only the Truncated
// kind reads goodPicture, keeping the first third of its bytes, so a 3000-byte picture leaves
// 1000. A value outside the enum writes nothing and returns an empty path.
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

// One road value is shared by every walk in this file.
const Road fullTurn{"full", false, false, "24", nullptr, 24, true};

class BadInput : public ScanRoad {};

// Files that are no pictures take no angle: the model is whole, each photograph at its own.
TEST_F(BadInput, ForeignFilesAmongThePhotographsAreLeftOutAndCounted) {
    // Five entries that are not photographs are added to the folder of the 24 photographs.
    const QString segments = dir.filePath("segments");
    writeFile(segments + "/notes.txt", "turntable at 15 degrees\n");
    writeFile(segments + "/desktop.ini", "[.ShellClassInfo]\n");
    // Past the 24 photographs in name order: not even opened.
    writeFile(segments + "/Thumbs.db", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    // A folder among the photographs must be passed over like any other entry that is no picture.
    ASSERT_TRUE(QDir(segments).mkdir("f_folder"));
    writeFile(segments + "/.hidden.png", fileBytes(segments + "/seg0000.png"));

    walk(fullTurn);

    // Only two of the added entries are counted in the message, so not every entry here is meant
    // to be.
    EXPECT_EQ(
        dialogs.messages,
        QStringList{"2 files of the folder were left out of the model: they are no pictures."});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    const ModelFile model = readModel(dir.filePath("scanned object.obj"));
    ASSERT_FALSE(model.vertices.empty());
    // One vertex per photograph per ring: with 24 photographs the vertex count divides by 24, and
    // 10 rings give 240 vertices.
    EXPECT_EQ(model.vertices.size() % 24, 0u);
    const int rings = int(model.vertices.size() / 24);
    // Each pair of neighbouring rings is joined by 24 faces, so 10 rings give 9 × 24 = 216.
    EXPECT_EQ(model.faces.size(), qsizetype(rings - 1) * 24);
    expectRadiiOfTheScan(model, 24, rings, 15.0);
}

// A broken file in the place of a photograph would put every later one at the wrong angle: Start
// refuses it, names it and says why, and nothing is written. Refused at Start, not stopped by the
// run: nothing was traced (the run makes the "Output" folder before its first photograph), and
// the message is Start's, not the stopped run's.
struct BrokenCase {
    const char *name;
    BadKind kind; // or none: a picture of another size
    // When true, kind is ignored and a valid picture of another size is written instead; the
    // "small" case sets ZeroBytes only to fill the field.
    bool otherSize;
    // A fragment the single message must contain.
    const char *says;
};

class BrokenPhotograph : public ScanRoad, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenPhotograph, IsRefusedAtStartNamingTheFile) {
    const QString segments = dir.filePath("segments");
    QString file;
    if (GetParam().otherSize) {
        // A valid black 100 × 80 picture, readable but not the size the others are.
        QImage small(100, 80, QImage::Format_RGB32);
        small.fill(Qt::black);
        file = segments + "/e_small.png";
        ASSERT_TRUE(small.save(file));
    } else {
        file = writeBad(segments, GetParam().kind, segments + "/seg0000.png");
    }
    // Named in the series of the photographs, in the place of the sixth.
    ASSERT_TRUE(QFile::remove(segments + "/seg0005.png"));
    // The bad file's own suffix is kept, so the text file still ends in .jpg.
    const QString inPlace = segments + "/seg0005." + QFileInfo(file).suffix();
    ASSERT_TRUE(QFile::rename(file, inPlace));
    file = inPlace;

    // An earlier model is written first, so that its bytes can be compared at the end to show
    // nothing overwrote it.
    const QByteArray earlier = "# an earlier model\nv 1.0 2.0 3.0\n";
    writeFile(outputFile(), earlier);

    walk(fullTurn);

    // Exactly one message: any second one would mean the run also began and reported.
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(" | ").toStdString();
    const QString message = dialogs.messages[0];
    EXPECT_TRUE(message.startsWith("The segment image \"" + file + "\" ")) << message.toStdString();
    EXPECT_TRUE(message.contains(GetParam().says)) << message.toStdString();
    EXPECT_FALSE(message.contains("The run was stopped")) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(segments + "/Output")) << "the run began";
    EXPECT_NE(wStatus::instance()->stStatus->text(), "Complete");
    EXPECT_EQ(fileBytes(outputFile()), earlier);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BrokenPhotograph,
    ::testing::Values(BrokenCase{"empty", BadKind::ZeroBytes, false,
                                 "is empty: the file holds no bytes"},
                      BrokenCase{"truncated", BadKind::Truncated, false, "is damaged"},
                      BrokenCase{"text", BadKind::TextNamedJpg, false, "cannot be read as one"},
                      BrokenCase{"huge", BadKind::HugeHeader, false,
                                 "is 100000 x 100000 pixels, not the size of the centre image"},
                      BrokenCase{"small", BadKind::ZeroBytes, true,
                                 "is 100 x 80 pixels, not the size of the centre image"}),
    [](const auto &info) { return std::string(info.param.name); });

struct CalibrationCase {
    const char *name;
    BadKind kind;
    bool edge;
};

class BadCalibrationPicture : public ScanRoad,
                              public ::testing::WithParamInterface<CalibrationCase> {};

TEST_P(BadCalibrationPicture, IsRefusedWithAMessageAndTheEarlierPictureKept) {
    const CalibrationCase &c = GetParam();
    // Centre and height are set and an edge picture is chosen, so that a bad pick has earlier
    // pictures to lose.
    centreAndHeight(dir.path());
    dialogs.files.push_back(dir.filePath("edge.png"));
    main->pbEdge->click();
    leaveAreaSelection();
    const QImage centreBefore = main->CentrePic;
    const QImage edgeBefore = main->EdgePic;
    // Whether the folder step is the default is held as 4 or 0 and compared the same way after the
    // refusal.
    const int nextBefore = main->pbFolder->isDefault() ? 4 : 0;
    // Cleared so that only the refusal of the bad pick is compared.
    dialogs.messages.clear();

    // The bad file is built from the centre picture's bytes and offered to the centre or edge
    // button, chosen by the case.
    dialogs.files.push_back(writeBad(dir.path(), c.kind, dir.filePath("centre.png")));
    (c.edge ? main->pbEdge : main->pbCentre)->click();

    // A picture too large to open says so, with its size, and one cut short that it is
    // damaged; the others are broken files.
    const QString refusal =
        c.kind == BadKind::HugeHeader ? "This picture is too large to open: 100000 x 100000 pixels."
        : c.kind == BadKind::ZeroBytes
            ? "This picture is empty: the file holds no bytes, as in a copy that was never "
              "finished. Copy it again from the camera."
        : c.kind == BadKind::Truncated
            ? "This picture is damaged: its picture data ends early or is corrupt, as in a copy "
              "that was cut short. Copy it again from the camera."
            : "This file is named or made like a picture, but cannot be read as one: it is "
              "damaged or in a format Tolvex does not read. Save it as JPEG or PNG.";
    EXPECT_EQ(dialogs.messages, QStringList{refusal});
    // A refused picture must not open the area-selection window.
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
    // A complete run comes first, so that a scale exists to be kept.
    walk(fullTurn);
    ASSERT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    const double scale = App::instance()->Unit;
    // The model of that run is removed, so that its absence below shows the second run wrote
    // nothing.
    QFile::remove(dir.filePath("scanned object.obj"));
    dialogs.messages.clear();

    // An even dark grey at the scan's size stands in place of the edge picture, giving the edge
    // search no bright line to find.
    QImage dark(scan.width, scan.height, QImage::Format_RGB32);
    dark.fill(QColor(12, 12, 12));
    main->EdgePic = dark;
    main->pbStart->click();

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("No laser line was found in the edge image"))
        << dialogs.messages[0].toStdString();
    // The scale found by the first run must survive the stopped one unchanged.
    EXPECT_EQ(App::instance()->Unit, scale);
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "");
    EXPECT_FALSE(QFile::exists(dir.filePath("scanned object.obj")));
    // The stopped run must not leave its traced line behind for the next step.
    EXPECT_TRUE(main->Line.empty()) << "the run's working data is dropped";
    EXPECT_FALSE(main->Cancelled);
}

// Moves the model into a subfolder, which the test makes unwritable so that saving the model
// fails.
class ReadOnlyOutput : public ScanRoad {
  protected:
    QString outputFile() const override { return dir.filePath("locked/scanned object.obj"); }
};

TEST_F(ReadOnlyOutput, AModelThatCannotBeWrittenIsReportedAndTheEarlierFileKept) {
    // The earlier model is written while the subfolder is still writable.
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    const QByteArray earlier = "# an earlier model\nv 1.0 2.0 3.0\n";
    writeFile(outputFile(), earlier);
    // Owner read and execute without write: the file inside stays readable, but nothing new can be
    // written in the folder.
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
    {
        // The walk runs while the FilePermissionsEnforced object is alive; its scope closes before
        // permissions are restored.
        FilePermissionsEnforced asAUser;
        walk(fullTurn);
    }
    // Write permission comes back before any assertion, so a failing ASSERT below cannot return
    // early and leave the folder unwritable.
    QFile::setPermissions(dir.filePath("locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Told at Start, before any photograph is traced.
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The message starts by naming the full path from outputFile, inside the locked folder.
    EXPECT_TRUE(dialogs.messages[0].startsWith("The model cannot be saved as \"" + outputFile()))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains("You do not have permission to write there."))
        << dialogs.messages[0].toStdString();
    // No Output folder shows the refusal came before any photograph was traced.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("segments/Output")));
    EXPECT_NE(wStatus::instance()->stStatus->text(), "Complete");
    // The earlier model still holds exactly the bytes written before the walk.
    EXPECT_EQ(fileBytes(outputFile()), earlier);
}

} // namespace
