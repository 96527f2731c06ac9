#include "model/runfixture.h"

#include "areaselect/wareaselect.h"
#include "scanwindow/wstatus.h"
#include "tracing/wpreview.h"

#include "platform/framepaint.h"
#include "support/filepermissions.h"
#include "support/pictureedits.h"
#include "support/webcamjpeg.h"

#include <QFileInfo>
#include <QProgressBar>
#include <numeric>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// The model run's paths that need no traced line: cancel, skipped images, the folder, the file
// that cannot be written, the end of every run.

namespace {

// Where the cancel key is pressed: during the trace of image 2, or while file 2, which is no
// picture, is in work (then the run's own test before file 3 catches it).
struct CancelCase {
    const char *name;
    bool secondIsAPicture;
};

class CancelDuringTheRun : public ModelRunTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelDuringTheRun, StopsBeforeFileThreeWritesNoFileAndKeepsTheEarlierOne) {
    addImage("seg1.png", 41);
    if (GetParam().secondIsAPicture)
        addImage("seg2.png", 42);
    else
        writeFile(folder + "/seg2.txt", "notes, no picture");
    addImage("seg3.png", 43);
    addImage("seg4.png", 44);
    const QByteArray earlier = "# an earlier model\nv 1 2 3\n";
    writeFile(output, earlier);
    ProgressRecorder progress(main->ProgTotal);
    AtFileIndex press(main->ProgTotal, 2, [] { LongOperation::requestStop(); });

    main->CreateModel();

    EXPECT_TRUE(main->Cancelled);
    EXPECT_EQ(fileBytes(output), earlier);
    EXPECT_EQ(progress.values, (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(UserCancelled()) << "the stop holds until the operation ends";
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_EQ(app->Cloud.ubound1(), -1);
    EXPECT_EQ(main->ProgFile->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CancelDuringTheRun,
                         ::testing::Values(CancelCase{"InATrace", true},
                                           CancelCase{"BetweenFiles", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ModelRunTest, CancelledBeforeTheRunListsNothingAndCreatesNoFolder) {
    addImage("seg1.png", 40);
    LongOperation::requestStop(); // the edge calibration's trace saw the key

    main->CreateModel();

    EXPECT_TRUE(main->Cancelled);
    EXPECT_FALSE(QFileInfo::exists(output));
    EXPECT_FALSE(QFileInfo::exists(folder + "/Output"));
    EXPECT_EQ(main->ProgTotal->value(), 0);
    EXPECT_EQ(app->Cloud.ubound1(), -1);
}

// Photographs gone between Start's check and the run's listing: every later photograph would
// take the angle of the one before it. The run stops, says how many it found of how many, names
// the gap of a numbered series, and leaves the earlier model as it was.
struct FewerCase {
    const char *name;
    std::vector<int> numbers; // the photographs seg<n>.png left in the folder
    const char *says;
};

class FewerPhotographsInTheRun : public ModelRunTest,
                                 public ::testing::WithParamInterface<FewerCase> {};

TEST_P(FewerPhotographsInTheRun, StopsItSayingHowManyAndWhichAreMissing) {
    for (int n : GetParam().numbers)
        addImage(QString("seg%1.png").arg(n), 38 + n);
    writeFile(folder + "/Thumbs.db", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    const QByteArray earlier = "# an earlier model\nv 1 2 3\n";
    writeFile(output, earlier);

    const Outcome outcome = main->CreateModel();

    EXPECT_EQ(outcome, Outcome::Failed);
    EXPECT_FALSE(main->Cancelled);
    EXPECT_EQ(recorder.messages,
              QStringList{QString(GetParam().says) +
                          "\nEvery photograph stands for its own angle, so none can be left out: "
                          "put the missing photographs in the folder, or set Segments to the "
                          "number of photographs taken.\nThe run was stopped and no model was "
                          "saved."});
    EXPECT_EQ(fileBytes(output), earlier);
    EXPECT_EQ(app->Cloud.ubound1(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FewerPhotographsInTheRun,
    ::testing::Values(
        FewerCase{"Empty",
                  {},
                  "Segments asks for 4 photographs, one for each step of the turntable, but the "
                  "folder of segment images holds no photograph."},
        FewerCase{"ThirdDeleted",
                  {1, 2, 4},
                  "Segments asks for 4 photographs, one for each step of the turntable, but the "
                  "folder of segment images holds 3 photographs. Missing: seg3.png."},
        FewerCase{"LastDeleted",
                  {1, 2, 3},
                  "Segments asks for 4 photographs, one for each step of the turntable, but the "
                  "folder of segment images holds 3 photographs."},
        FewerCase{"TwoDeleted",
                  {1, 4},
                  "Segments asks for 4 photographs, one for each step of the turntable, but the "
                  "folder of segment images holds 2 photographs. Missing from the numbered "
                  "names: seg2.png, seg3.png."}),
    [](const auto &info) { return std::string(info.param.name); });

// A file manager's copy made after Start's check, or a gap made up by one more photograph: the
// run takes as many photographs as Segments asks for, yet one angle would lie at another's. It
// stops naming the file and leaves the earlier model as it was.
struct SeriesCase {
    const char *name;
    std::vector<const char *> files; // each a photograph
    const char *says;
};

class SeriesInTheRun : public ModelRunTest, public ::testing::WithParamInterface<SeriesCase> {};

TEST_P(SeriesInTheRun, StopsItNamingTheFile) {
    int line = 38;
    for (const char *name : GetParam().files)
        addImage(name, ++line);
    const QByteArray earlier = "# an earlier model\nv 1 2 3\n";
    writeFile(output, earlier);

    EXPECT_EQ(main->CreateModel(), Outcome::Failed);

    EXPECT_EQ(recorder.messages, QStringList{QString(GetParam().says) +
                                             "\nThe run was stopped and no model was saved."});
    EXPECT_EQ(fileBytes(output), earlier);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeriesInTheRun,
    ::testing::Values(
        SeriesCase{
            "ACopy",
            {"seg1.png", "seg2 copy.png", "seg2.png", "seg3.png", "seg4.png"},
            "The segment photographs are numbered like seg1.png, but one of the first 4 in "
            "the folder does not follow that numbering. Named otherwise: seg2 copy.png.\nEach "
            "file the run takes stands for an angle of its own, so a copy beside a "
            "photograph would put every later photograph at the wrong angle: remove copies "
            "from the folder of segment images, and give no two photographs the same number."},
        SeriesCase{
            "AGap",
            {"seg1.png", "seg2.png", "seg4.png", "seg5.png"},
            "Segments asks for 4 photographs, one for each step of the turntable, but the "
            "numbers of the first 4 in the folder of segment images skip one, which would "
            "put every later photograph at the angle of the one before it. Missing: "
            "seg3.png.\nEvery photograph stands for its own angle, so none can be left out: "
            "put the missing photographs in the folder. If a number was skipped when the "
            "photographs were taken, rename them so that their numbers follow one another."}),
    [](const auto &info) { return std::string(info.param.name); });

// Chosen in steps 1 and 3 from the folder of segment images, the centre and edge pictures are no
// segment photographs: each photograph keeps its own angle, and the run says once why two files
// were left out. So also when the folder or the pictures were reached through a symbolic link to
// the folder: the same files by another path.
struct ChosenPathCase {
    const char *name;
    bool folderThroughLink;
    bool picturesThroughLink;
};

class CalibrationPicturesInTheFolder : public ModelRunTest,
                                       public ::testing::WithParamInterface<ChosenPathCase> {};

TEST_P(CalibrationPicturesInTheFolder, AreLeftOutAndToldOnce) {
    addImage("a0 centre.png", int(axisX));
    addImage("a0 edge.png", 20);
    addImage("step1.png", 40);
    addImage("step2.png", 42);
    addImage("step10.png", 46);
    addImage("step3.png", 44);
    const QString link = dir.filePath("linked images");
    ASSERT_TRUE(QFile::link(folder, link));
    const QString chosenFrom = GetParam().picturesThroughLink ? link : folder;
    main->CentreImage = chosenFrom + "/a0 centre.png";
    main->EdgeImage = chosenFrom + "/a0 edge.png";
    if (GetParam().folderThroughLink)
        main->ImageFolder = link;

    const Outcome outcome = main->CreateModel();

    EXPECT_EQ(outcome, Outcome::Written);
    EXPECT_EQ(recorder.messages,
              QStringList{"2 files were left out of the segment photographs: they are the centre "
                          "and edge images chosen in steps 1 and 3."});
    const ModelFile model = readModelFile(output);
    ASSERT_EQ(model.vertices.size(), 36u);
    const int lines[] = {40, 42, 44, 46}; // step1, step2, step3, step10
    for (int s = 1; s <= 4; ++s)
        expectTopRingVertex(model.vertices[std::size_t(s - 1)], s, (axisX - lines[s - 1]) * 0.001,
                            90);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalibrationPicturesInTheFolder,
                         ::testing::Values(ChosenPathCase{"SamePath", false, false},
                                           ChosenPathCase{"FolderThroughALink", true, false},
                                           ChosenPathCase{"PicturesThroughALink", false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ModelRunTest, AnExistingOutputFolderIsKept) {
    ASSERT_TRUE(QDir(folder).mkdir("Output"));
    writeFile(folder + "/Output/keep.txt", "kept");
    addImage("seg1.png", 40);

    main->CreateModel();

    EXPECT_EQ(fileBytes(folder + "/Output/keep.txt"), QByteArray("kept"));
}

// Files that are no pictures (notes, a thumbnail database) take no angle: the photographs
// around them keep their own. Past the segment count no file is opened, whatever it holds.
TEST_F(ModelRunTest, FilesThatAreNoPicturesAreLeftOutAndTakeNoAngle) {
    addImage("a1.png", 40);
    writeFile(folder + "/a2 notes.txt", "notes");
    writeFile(folder + "/a3 Thumbs.db", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    addImage("a4.png", 42);
    addImage("a5.png", 44);
    writeFile(folder + "/a6.png", "past the count: not opened");
    main->efSegments->setText("3");
    ProgressRecorder progress(main->ProgTotal);

    const Outcome outcome = main->CreateModel();

    EXPECT_EQ(outcome, Outcome::Written);
    EXPECT_EQ(main->ProgTotal->maximum(), 3);
    // One step per file, full from file 3 on.
    EXPECT_EQ(progress.values, (std::vector<int>{1, 2, 3, 0}));
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(recorder.messages[0],
              "2 files of the folder were left out of the model: they are no pictures.");
    const ModelFile model = readModelFile(output);
    ASSERT_EQ(model.vertices.size(), 27u);
    const int lines[] = {40, 42, 44};
    for (int s = 1; s <= 3; ++s)
        expectTopRingVertex(model.vertices[std::size_t(s - 1)], s, (axisX - lines[s - 1]) * 0.001,
                            120);
}

TEST_F(ModelRunTest, OneSkippedFileIsToldInTheSingular) {
    addImage("a1.png", 40);
    writeFile(folder + "/a1.txt", "notes");
    addImage("a2.png", 42);
    main->efSegments->setText("2");

    main->CreateModel();

    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(recorder.messages[0],
              "1 file of the folder was left out of the model: it is no picture.");
}

// A file named or made like a photograph that cannot be used would turn every later photograph
// to the angle of the one before: the run stops at it, names it and says why, and writes nothing.
struct UnusableCase {
    const char *name;
    const char *file;
    QByteArray (*bytes)();
    const char *why; // words of the message that tell what is wrong
};

class UnusablePhotographInTheRun : public ModelRunTest,
                                   public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusablePhotographInTheRun, StopsTheRunNamingTheFileAndKeepsTheEarlierModel) {
    const UnusableCase &c = GetParam();
    addImage("seg1.png", 40);
    writeFile(folder + "/" + c.file, c.bytes());
    addImage("seg3.png", 44);
    addImage("seg4.png", 46);
    addImage("seg5.png", 48);
    const QByteArray earlier = "# an earlier model\nv 1 2 3\n";
    writeFile(output, earlier);

    const Outcome outcome = main->CreateModel();

    EXPECT_EQ(outcome, Outcome::Failed);
    EXPECT_FALSE(main->Cancelled);
    ASSERT_EQ(recorder.messages.size(), 1) << recorder.messages.join(" | ").toStdString();
    const QString message = recorder.messages[0];
    EXPECT_TRUE(message.contains("\"" + folder + "/" + c.file + "\"")) << message.toStdString();
    EXPECT_TRUE(message.contains(c.why)) << message.toStdString();
    EXPECT_TRUE(message.contains("no model was saved")) << message.toStdString();
    EXPECT_EQ(fileBytes(output), earlier);
    EXPECT_EQ(app->Cloud.ubound1(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusablePhotographInTheRun,
    ::testing::Values(
        UnusableCase{"OtherSize", "seg2.png",
                     [] { return pngBytes(segmentPicture(42, scanWidth + 1, scanHeight - 1)); },
                     "is 81 x 59 pixels, not the size of the centre image (80 x 60 pixels)"},
        UnusableCase{"CutShortJpeg", "seg2.jpg",
                     [] { return cutShort(jpegBytes(segmentPicture(42)), 80); },
                     "is damaged: its picture data ends early"},
        UnusableCase{"CutShortPng", "seg2.png",
                     [] { return cutShort(pngBytes(segmentPicture(42)), 50); }, "is damaged"},
        UnusableCase{"TiffUnderAJpegName", "seg2.jpg",
                     [] { return QByteArray("II*\0\x08\0\0\0 a TIFF picture", 24); },
                     "cannot be read as one"},
        UnusableCase{"TextUnderAPictureName", "seg2.png", [] { return QByteArray("notes"); },
                     "cannot be read as one"},
        // Whole files whose decoder reports corrupt data, and a BMP shorter than its header.
        UnusableCase{"JpegWithBytesInItsData", "seg2.jpg",
                     [] { return withBytesInData(jpegBytes(segmentPicture(42)), 40); },
                     "is damaged: its picture data ends early or is corrupt"},
        UnusableCase{
            "JpegWithBytesInItsDataBehindAnUnknownJfifVersion", "seg2.jpg",
            [] { return withBytesInData(withJfifVersion2(jpegBytes(segmentPicture(42))), 40); },
            "is damaged: its picture data ends early or is corrupt"},
        UnusableCase{"WebcamJpegWithARestartMarkerLost", "seg2.jpg",
                     [] {
                         return withoutRestartMarker(
                             withBytesBeforeRestarts(restartJpegBytes(segmentPicture(42))), 2);
                     },
                     "is damaged: its picture data ends early or is corrupt"},
        UnusableCase{"BmpCutShort", "seg2.bmp",
                     [] { return cutShort(bmpBytes(segmentPicture(42)), 90); },
                     "is damaged: its picture data ends early or is corrupt"},
        // Stored like the others and tagged to be shown otherwise.
        UnusableCase{"TaggedTurnedHalfWay", "seg2.jpg",
                     [] { return withExifOrientation(jpegBytes(segmentPicture(42)), 3); },
                     "\" carries the EXIF orientation 3 (shown turned 180 degrees), the centre "
                     "image no EXIF orientation (it is shown as stored). A camera fixed before "
                     "the turntable takes every photograph the same way up, so this photograph "
                     "or the centre image was turned or mirrored since, or only a tag was "
                     "changed, and the sizes cannot tell which: Tolvex cannot know that it shows "
                     "what the centre image "
                     "shows. Use the photographs as the camera wrote them, or turn every one of "
                     "them (the centre and edge images too) with the same program, so that all "
                     "carry one orientation.\n"},
        UnusableCase{"TaggedMirrored", "seg2.jpg",
                     [] { return withExifOrientation(jpegBytes(segmentPicture(42)), 2); },
                     "\" carries the EXIF orientation 2 (shown mirrored left to right), the "
                     "centre image no EXIF orientation"},
        UnusableCase{"TaggedAQuarterTurn", "seg2.jpg",
                     [] { return withExifOrientation(jpegBytes(segmentPicture(42)), 6); },
                     "\" carries the EXIF orientation 6 (shown turned 90 degrees clockwise), the "
                     "centre image no EXIF orientation (it is shown as stored). Turned by its tag "
                     "it is 60 x 80 pixels, not the size of the centre image (80 x 60 pixels): "
                     "the sizes differ only because of the tags. A camera fixed"}),
    [](const auto &info) { return std::string(info.param.name); });

// A phone's original, stored turned and tagged to be shown upright, beside copies a program
// turned upright (stored upright, no tag): read by their tags all show one picture, so the run
// takes them, each turned upright, and every line lies at its own radius.
TEST_F(ModelRunTest, APhonesOriginalsAmongUprightCopiesAreTracedUpright) {
    main->CentreOrientation = 6; // the centre image is an original too
    const int lines[] = {40, 42, 44, 46};
    for (int s = 1; s <= 4; ++s) {
        const QImage upright = segmentPicture(lines[s - 1]);
        if (s % 2 == 1) {
            addImage(QString("seg%1.png").arg(s), lines[s - 1]);
            continue;
        }
        // Stored a quarter turn anticlockwise: the tag's quarter turn clockwise sets it upright.
        const QImage stored = upright.transformed(QTransform().rotate(-90));
        writeFile(folder + QString("/seg%1.jpg").arg(s),
                  withExifOrientation(jpegBytes(stored, 95), 6));
    }

    const Outcome outcome = main->CreateModel();
    main->CentreOrientation = 1;

    EXPECT_EQ(outcome, Outcome::Written);
    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join(" | ").toStdString();
    const ModelFile model = readModelFile(output);
    ASSERT_EQ(model.vertices.size(), 36u);
    for (int s = 1; s <= 4; ++s)
        expectTopRingVertex(model.vertices[std::size_t(s - 1)], s, (axisX - lines[s - 1]) * 0.001,
                            90);
}

TEST_F(ModelRunTest, TheModelFileInTheImageFolderIsNotCountedAsSkipped) {
    output = folder + "/model.obj";
    main->OutputLocation = output;
    writeFile(output, "# an earlier model\n");
    addImage("a1.png", 40);
    addImage("z1.png", 42);
    main->efSegments->setText("2");

    const Outcome outcome = main->CreateModel();

    EXPECT_NE(outcome, Outcome::Failed);
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_TRUE(fileBytes(output).startsWith("# Object created by Tolvex\n"));
}

TEST_F(ModelRunTest, ACancelledRunDoesNotTellOfSkippedImages) {
    writeFile(folder + "/a1.txt", "notes");
    addImage("a2.png", 40);
    addImage("a3.png", 40);
    AtFileIndex press(main->ProgTotal, 2, [] { LongOperation::requestStop(); });

    main->CreateModel();

    EXPECT_TRUE(main->Cancelled);
    EXPECT_TRUE(recorder.messages.isEmpty());
}

// Photographs whose names are not valid UTF-8 (left by another system) are traced like the rest:
// the model equals the one of the same photographs under plain names.
TEST_F(ModelRunTest, PhotographsWhoseNamesAreNotUtf8AreTracedLikeTheOthers) {
    const int lines[] = {40, 41, 42, 43};
    for (int i = 0; i < 4; ++i)
        addImage(QString("seg%1.png").arg(i + 1), lines[i]);
    EXPECT_EQ(main->CreateModel(), Outcome::Written);
    const QByteArray plainModel = fileBytes(output);
    ASSERT_TRUE(recorder.messages.isEmpty());
    QFile::remove(output);
    std::vector<std::string> odd;
    for (int i = 0; i < 4; ++i) {
        QFile::remove(folder + QString("/seg%1.png").arg(i + 1));
        odd.push_back(QFile::encodeName(folder).toStdString() + "/seg\xff" + std::to_string(i + 1) +
                      ".png");
        writeNativeFile(odd.back(), pngBytes(segmentPicture(lines[i])));
    }
    main->StartTime = Ticks();

    EXPECT_EQ(main->CreateModel(), Outcome::Written);

    EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join(" | ").toStdString();
    EXPECT_EQ(fileBytes(output), plainModel);
    for (const std::string &name : odd)
        ::unlink(name.c_str()); // Qt's clean-up of the folder cannot name it
}

// Photographs listed when the run began that can no longer be read part way through: the run
// fails, says so, writes nothing and leaves the earlier model whole.
struct GoneCase {
    const char *name;
    void (*remove)(const QString &folder);
};

class GoneDuringTheRun : public ModelRunTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneDuringTheRun, FailsWithAMessageAndKeepsTheEarlierModel) {
    for (int i = 1; i <= 4; ++i)
        addImage(QString("seg%1.png").arg(i), 40 + i);
    const QByteArray earlier = "# an earlier model\nv 1 2 3\n";
    writeFile(output, earlier);
    const QString where = folder;
    AtFileIndex gone(main->ProgTotal, 3, [&] { GetParam().remove(where); });

    const Outcome outcome = main->CreateModel();

    EXPECT_EQ(outcome, Outcome::Failed);
    EXPECT_FALSE(main->Cancelled);
    ASSERT_EQ(recorder.messages.size(), 1) << recorder.messages.join(" | ").toStdString();
    EXPECT_TRUE(recorder.messages[0].startsWith("The segment image \"" + folder +
                                                "/seg3.png\" cannot be opened: it was moved or "
                                                "deleted, or you may not read it.\n"))
        << recorder.messages[0].toStdString();
    EXPECT_TRUE(recorder.messages[0].contains("no model was saved"));
    EXPECT_EQ(fileBytes(output), earlier);
    EXPECT_EQ(app->Cloud.ubound1(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoneDuringTheRun,
    ::testing::Values(
        GoneCase{"FileRemoved", [](const QString &f) { QFile::remove(f + "/seg3.png"); }},
        GoneCase{"FolderRemoved", [](const QString &f) { QDir(f).removeRecursively(); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ModelRunTest, AFolderGoneBeforeTheRunFailsWithAMessage) {
    const QByteArray earlier = "# an earlier model\n";
    writeFile(output, earlier);
    main->ImageFolder = dir.filePath("removed");

    EXPECT_EQ(main->CreateModel(), Outcome::Failed);

    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages[0].contains("can no longer be read"));
    EXPECT_EQ(fileBytes(output), earlier);
}

// Where the model file cannot be written.
struct UnwritableCase {
    const char *name;
    QString (*prepare)(const QString &root); // makes the situation, returns the output path
    const char *reason;                      // the words that tell the user why
    bool asAUser = false;                    // held to file permissions even as root
};

class UnwritableOutput : public ModelRunTest,
                         public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableOutput, IsToldAndFailsAndLeavesWhatWasThere) {
    for (int i = 1; i <= 4; ++i)
        addImage(QString("seg%1.png").arg(i), 40);
    output = GetParam().prepare(dir.path());
    main->OutputLocation = output;
    const QFileInfo before(output);
    const QByteArray earlier = before.isFile() ? fileBytes(output) : QByteArray();

    Outcome outcome = Outcome::Written;
    {
        std::optional<FilePermissionsEnforced> asAUser;
        if (GetParam().asAUser)
            asAUser.emplace();
        outcome = main->CreateModel();
    }

    EXPECT_EQ(outcome, Outcome::Failed);
    EXPECT_FALSE(main->Cancelled);
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages[0].startsWith("The model could not be saved as \"" + output))
        << recorder.messages[0].toStdString();
    EXPECT_TRUE(recorder.messages[0].contains(GetParam().reason))
        << recorder.messages[0].toStdString();
    EXPECT_FALSE(recorder.messages[0].contains("Unknown error"));
    const QFileInfo after(output);
    EXPECT_EQ(after.exists(), before.exists());
    EXPECT_EQ(after.isDir(), before.isDir());
    if (before.isFile()) {
        EXPECT_EQ(fileBytes(output), earlier);
    }
    EXPECT_EQ(app->Cloud.ubound1(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableOutput,
    ::testing::Values(
        UnwritableCase{"FolderMissing",
                       [](const QString &root) { return root + "/no such folder/model.obj"; },
                       "does not exist"},
        UnwritableCase{"PathIsAFolder",
                       [](const QString &root) {
                           QDir(root).mkdir("model.obj");
                           writeFile(root + "/model.obj/inside.txt", "inside");
                           return root + "/model.obj";
                       },
                       "a folder, not a file"},
        UnwritableCase{"NoPermission",
                       [](const QString &root) {
                           QDir(root).mkdir("locked");
                           writeFile(root + "/locked/model.obj", "# an earlier model\n");
                           QFile::setPermissions(root + "/locked",
                                                 QFile::ReadOwner | QFile::ExeOwner);
                           return root + "/locked/model.obj";
                       },
                       "permission", true},
        UnwritableCase{"LinkToAPipe",
                       [](const QString &root) {
                           ::mkfifo(QFile::encodeName(root + "/pipe").constData(), 0600);
                           QFile::link(root + "/pipe", root + "/model.obj");
                           return root + "/model.obj";
                       },
                       "left as it is"},
        // An earlier file whose name leaves no room for the name of the file written aside.
        UnwritableCase{"NoRoomBesideTheEarlierFile",
                       [](const QString &root) {
                           const QString path = root + "/" + QString(250, 'm') + ".obj";
                           writeFile(path, "# an earlier model\n");
                           return path;
                       },
                       "name too long"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ModelRunTest, EmptyMemoryDropsTheRunsWorkingDataAndKeepsTheRest) {
    const QImage picture = segmentPicture(40);
    main->AnimatedPreview.assign(5, picture);
    main->Line.assign(12, 3.0);
    main->LineTop.assign(4, 7);
    main->LineTopX.assign(4, 9);
    main->BigBuffer = picture;
    main->ThePicture = picture;
    main->Segments = 24;
    main->TheCurrentFrame = 3;
    app->PointsX.assign(5, 1.0);
    app->PointsZ.assign(5, 2.0);
    app->Cloud.redim(4, 10);
    app->Unit = 2.5;
    wAreaSelect *areaSelect = wAreaSelect::instance();
    areaSelect->SmallPreviews.assign(6, picture);
    areaSelect->LastPicture = picture;
    areaSelect->CanvasPic = picture;
    wPreview::instance()->ThePicture = picture;

    main->EmptyMemory();

    ASSERT_EQ(main->AnimatedPreview.size(), 1u);
    EXPECT_FALSE(main->AnimatedPreview[0].isNull()); // element 0 is kept
    EXPECT_EQ(areaSelect->SmallPreviews.size(), 1u);
    EXPECT_TRUE(main->Line.empty());
    EXPECT_TRUE(main->LineTop.empty());
    EXPECT_TRUE(main->LineTopX.empty());
    EXPECT_TRUE(app->PointsX.empty());
    EXPECT_TRUE(app->PointsZ.empty());
    EXPECT_EQ(app->Cloud.ubound1(), -1);
    EXPECT_EQ(app->Cloud.ubound2(), -1);
    EXPECT_TRUE(main->BigBuffer.isNull());
    EXPECT_TRUE(areaSelect->LastPicture.isNull());
    EXPECT_TRUE(areaSelect->CanvasPic.isNull());
    EXPECT_TRUE(wPreview::instance()->ThePicture.isNull());
    // What the next Start builds on stays.
    EXPECT_EQ(main->ThePicture, picture);
    EXPECT_FALSE(main->CentrePic.isNull());
    EXPECT_EQ(main->HeightGrid, gridRows);
    EXPECT_EQ(app->CentreCal.size(), std::size_t(gridRows + 1));
    EXPECT_EQ(app->Unit, 2.5);
    EXPECT_EQ(main->Segments, 24);
    EXPECT_EQ(main->TheCurrentFrame, 3);
}

TEST_F(ModelRunTest, EveryRunEndsWithTheBarsAtZeroAndTheWorkingDataEmptied) {
    addImage("seg1.png", 40);
    addImage("seg2.png", 40);
    wAreaSelect::instance()->ProgFile->setValue(5);
    main->ProgFile->setValue(5);

    main->CreateModel();

    EXPECT_EQ(main->ProgTotal->value(), 0);
    EXPECT_EQ(main->ProgFile->value(), 0);
    EXPECT_EQ(wAreaSelect::instance()->ProgFile->value(), 0);
    EXPECT_EQ(main->AnimatedPreview.size(), 1u);
    EXPECT_TRUE(main->Line.empty());
    EXPECT_EQ(app->Cloud.ubound1(), -1);
    EXPECT_TRUE(main->BigBuffer.isNull());
    EXPECT_EQ(main->Process, ProcessSegments);
}

TEST_F(ModelRunTest, AnUnusableSegmentCountIsRefusedWithAMessage) {
    addImage("seg1.png", 40);
    main->efSegments->setText("1e12");
    ProgressRecorder progress(main->ProgTotal);

    const Outcome outcome = main->CreateModel();

    EXPECT_EQ(outcome, Outcome::Failed);
    EXPECT_EQ(recorder.messages.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(output));
    EXPECT_FALSE(QFileInfo::exists(folder + "/Output"));
    EXPECT_EQ(progress.values, std::vector<int>{});
}

// A photographed line right of the axis in most images: the segment photographs were mirrored
// against the centre and edge images. Such a model has no surface to show; nothing is written.
TEST_F(ModelRunTest, ALineRightOfTheAxisInMostImagesWritesNoModel) {
    addImage("seg1.png", 40); // one stray image the right way round
    for (int i = 2; i <= 4; ++i)
        addImage(QString("seg%1.png").arg(i), 70);
    const QByteArray earlier = "# an earlier model\nv 1 2 3\n";
    writeFile(output, earlier);

    const Outcome outcome = main->CreateModel();

    EXPECT_EQ(outcome, Outcome::Failed);
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages[0].startsWith("The laser line on the object lies right of the "
                                                "axis in most of the segment images"));
    EXPECT_TRUE(recorder.messages[0].endsWith("Then choose them all again (steps 1 to 4) and "
                                              "start again."))
        << recorder.messages[0].toStdString();
    EXPECT_EQ(fileBytes(output), earlier);
}

// The replay puts up every traced image's frame in turn, up to the segment count, for the Status
// window's canvas to show: the last whole image of a fractional count, and the last image of a
// whole one.
struct ReplayCase {
    const char *name;
    double segments;
    int lastFrame;
};

class AnimateEdgeReplay : public ModelRunTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(AnimateEdgeReplay, ShowsEveryFrameUpToTheSegmentCount) {
    main->Segments = GetParam().segments;
    QWidget *canvas = wStatus::instance()->Canvas1;
    std::vector<int> shown;
    watchRepaintRequests([&](QWidget *widget) {
        if (widget == canvas)
            shown.push_back(main->TheCurrentFrame);
    });

    main->AnimateEdge();
    watchRepaintRequests({});

    std::vector<int> frames(static_cast<std::size_t>(GetParam().lastFrame));
    std::iota(frames.begin(), frames.end(), 1);
    EXPECT_EQ(shown, frames);
    EXPECT_EQ(main->TheCurrentFrame, GetParam().lastFrame + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnimateEdgeReplay,
                         ::testing::Values(ReplayCase{"Fractional", 7.5, 7},
                                           ReplayCase{"Whole", 4, 4}, ReplayCase{"One", 1, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
