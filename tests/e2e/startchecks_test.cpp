// Start end to end on scans that could only give a wrong model: a test scan of another picture
// before the run, a mirrored set-up, a calibration picture of another size, and lengths typed
// with a decimal comma. Either the model is right or the run is refused with nothing written.

#include "e2e/roadfixture.h"
#include "support/filebytes.h"
#include "support/gifbytes.h"
#include "support/pictureedits.h"

#include <QBuffer>
#include <QTest>
#include <sys/stat.h>

namespace {

const Road fullTurn{"full", false, false, "24", nullptr, 24, true};

class StartChecks : public ScanRoad {
  public:
    using ScanRoad::dir;
    using ScanRoad::main;
    using ScanRoad::scan;
    using ScanRoad::type;
    QString model() const { return dir.filePath("scanned object.obj"); }
};

// Calibrate's test scan on a photograph twice as tall leaves that picture traced last; the run
// still lays its rows out on the centre picture.
TEST_F(StartChecks, ATestScanOfATallerPictureBeforeStartChangesNothing) {
    walkToStart(fullTurn);
    SyntheticScan tall = scan;
    tall.height = 2 * scan.height;
    tall.objectBottom = 2 * scan.objectBottom;
    ASSERT_TRUE(tall.segmentImage(3).save(dir.filePath("tall.png")));

    main->pbScan->click();
    wAreaSelect *area = wAreaSelect::instance();
    ASSERT_TRUE(area->isVisible());
    dialogs.files.push_back(dir.filePath("tall.png"));
    area->pbSelectImage->click();
    area->pbScan_Action();
    ASSERT_EQ(main->ThePicture.height(), tall.height);
    area->pbClose_Action();
    ASSERT_TRUE(main->isVisible());
    dialogs.messages.clear();

    main->pbStart->click();

    ASSERT_EQ(dialogs.messages, QStringList{});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    expectTheScannedModel(fullTurn);
}

// Every photograph mirrored: the laser line lies right of the axis, so no scale above 0 can be
// taken. The run is refused and the earlier model stays as it was.
TEST_F(StartChecks, AMirroredScanIsRefusedAndWritesNothing) {
    scan.axisTopX = scan.width - 1 - scan.axisTopX;
    scan.axisShift = -scan.axisShift;
    scan.pixelsPerMetre = -scan.pixelsPerMetre;
    scan.writeTo(dir.path(), 24);
    const QByteArray earlier = "# an earlier model\nv 1.0 2.0 3.0\n";
    writeFile(model(), earlier);
    walkToStart(fullTurn);
    const double scaleBefore = App::instance()->Unit;

    main->pbStart->click();

    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(" | ").toStdString();
    EXPECT_TRUE(dialogs.messages[0].startsWith("The edge line lies on or right of the centre line"))
        << dialogs.messages[0].toStdString();
    EXPECT_NE(wStatus::instance()->stStatus->text(), "Complete");
    EXPECT_EQ(fileBytes(model()), earlier);
    EXPECT_EQ(App::instance()->Unit, scaleBefore);
}

// An edge photograph 60 rows shorter than the others would leave the bottom rows out.
TEST_F(StartChecks, AnEdgePictureOfAnotherSizeIsRefusedAndWritesNothing) {
    walk(fullTurn);
    ASSERT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    const QByteArray earlier = fileBytes(model());
    SyntheticScan shorter = scan;
    shorter.height = scan.height - 60;
    ASSERT_TRUE(shorter.edgeImage().save(dir.filePath("short edge.png")));
    dialogs.files.push_back(dir.filePath("short edge.png"));
    main->pbEdge->click();
    leaveAreaSelection();
    ASSERT_EQ(main->EdgePic.height(), shorter.height);
    dialogs.messages.clear();
    wStatus::instance()->setStage("");

    main->pbStart->click();

    EXPECT_EQ(dialogs.messages,
              QStringList{"The centre image (640 x 360 pixels) and the edge image (640 x 300 "
                          "pixels) must be the same size. Take them with the same camera "
                          "settings."});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "");
    EXPECT_EQ(fileBytes(model()), earlier);
}

// The same lengths typed with decimal commas give the same model, byte for byte.
TEST_F(StartChecks, LengthsWithDecimalCommasGiveTheSameModel) {
    scan.objectHeightMetres = 0.12;
    scan.edgeDistance = 0.05;
    scan.writeTo(dir.path(), 24);
    walk(fullTurn);
    ASSERT_EQ(dialogs.messages, QStringList{});
    ASSERT_EQ(main->efHeight->text(), "0.12");
    ASSERT_EQ(main->efCalDistance->text(), "0.05");
    const QByteArray pointed = fileBytes(model());
    ASSERT_FALSE(pointed.isEmpty());
    ASSERT_TRUE(QFile::remove(model()));

    type(main->efHeight, "0,12");
    type(main->efCalDistance, "0,05");
    main->pbStart->click();

    EXPECT_EQ(dialogs.messages, QStringList{});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    EXPECT_EQ(fileBytes(model()), pointed);
}

// Start looks at as many photographs as the scan takes and no further: a file cut short past them
// is no part of the scan, and the run does not open it either.
TEST_F(StartChecks, ADamagedFilePastTheSegmentCountIsNoPartOfTheScan) {
    walkToStart(fullTurn);
    const QByteArray whole = fileBytes(dir.filePath("segments/seg0000.png"));
    writeFile(dir.filePath("segments/seg0024.png"), whole.left(whole.size() / 3));
    dialogs.messages.clear();

    main->pbStart->click();

    ASSERT_EQ(dialogs.messages, QStringList{});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    expectTheScannedModel(fullTurn);
}

// A named pipe among the photographs holds no picture: step 4, the previews, Start and the run
// leave it out without opening it (opening it would wait for a writer for good).
TEST_F(StartChecks, APipeAmongThePhotographsIsLeftOut) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("segments/seg0005b.png")).constData(), 0600),
              0);

    walk(fullTurn);

    EXPECT_EQ(dialogs.messages, QStringList{});
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "Complete");
    expectTheScannedModel(fullTurn);
}

// Settings and files that could only give a wrong, empty or unsaved model are refused when Start
// is pressed: one message that says why, nothing traced (the run would make the "Output" folder),
// the earlier model as it was.
struct Refusal {
    const char *name;
    void (*prepare)(StartChecks &test);
    const char *says;
};

class StartRefuses : public StartChecks, public ::testing::WithParamInterface<Refusal> {
  public:
    QString segment(int index) const {
        return dir.filePath(QString("segments/seg%1").arg(index, 4, 10, QChar('0')));
    }
    // Photograph `index` of the scan replaced by a file `suffix` holding `bytes`.
    void replaceSegment(int index, const char *suffix, const QByteArray &bytes) {
        QFile::remove(segment(index) + ".png");
        writeFile(segment(index) + suffix, bytes);
    }
    QByteArray segmentJpeg(int index) const {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        scan.segmentImage(index).save(&buffer, "JPEG", 92);
        return bytes;
    }
};

TEST_P(StartRefuses, WithItsReasonBeforeTracingAndKeepsTheEarlierModel) {
    walkToStart(fullTurn);
    const QByteArray earlier = "# an earlier model\nv 1.0 2.0 3.0\n";
    writeFile(model(), earlier);
    GetParam().prepare(*this);
    dialogs.messages.clear();

    main->pbStart->click();

    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join(" | ").toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains(QString(GetParam().says)))
        << dialogs.messages[0].toStdString();
    EXPECT_NE(wStatus::instance()->stStatus->text(), "Complete");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("segments/Output")));
    EXPECT_EQ(fileBytes(model()), earlier);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartRefuses,
    ::testing::Values(
        // One photograph of another size among 24 would put every later one at the angle
        // before its own.
        Refusal{"APaddedPhotograph",
                [](StartChecks &t) {
                    auto &test = static_cast<StartRefuses &>(t);
                    SyntheticScan padded = test.scan;
                    padded.width += 1;
                    padded.height -= 1;
                    ASSERT_TRUE(padded.segmentImage(5).save(test.segment(5) + ".png"));
                },
                "seg0005.png\" is 641 x 359 pixels, not the size of the centre image"},
        Refusal{"AJpegCutInHalf",
                [](StartChecks &t) {
                    auto &test = static_cast<StartRefuses &>(t);
                    const QByteArray whole = test.segmentJpeg(5);
                    test.replaceSegment(5, ".jpg", whole.left(whole.size() * 47 / 100));
                },
                "seg0005.jpg\" is damaged: its picture data ends early"},
        // Bytes between the start marker and the first segment make it no other kind of file.
        Refusal{"AJpegWithBytesAfterItsStartCutShort",
                [](StartChecks &t) {
                    auto &test = static_cast<StartRefuses &>(t);
                    const QByteArray whole = withBytesAfterStart(test.segmentJpeg(5), 2);
                    test.replaceSegment(5, ".jpg", cutShort(whole, 60));
                },
                "seg0005.jpg\" is damaged: its picture data ends early"},
        Refusal{"ATiffUnderAJpegName",
                [](StartChecks &t) {
                    static_cast<StartRefuses &>(t).replaceSegment(
                        5, ".jpg", QByteArray("MM\0*\0\0\0\x08 a TIFF picture", 24));
                },
                "seg0005.jpg\" is named or made like a picture, but cannot be read as one"},
        // Qt's GIF reader decodes the logical screen, whatever size the first frame has.
        Refusal{"AGifFrameOnATallerScreen",
                [](StartChecks &t) {
                    static_cast<StartRefuses &>(t).replaceSegment(
                        5, ".gif", gifBytes(640, 4000, 0, 0, 640, 360));
                },
                "seg0005.gif\" is 640 x 4000 pixels, not the size of the centre image (640 x 360 "
                "pixels)"},
        Refusal{"AGifCutShort",
                [](StartChecks &t) {
                    static_cast<StartRefuses &>(t).replaceSegment(
                        5, ".gif", cutShort(gifBytes(640, 360, 0, 0, 640, 360, 600), 60));
                },
                "seg0005.gif\" is damaged: its picture data ends early"},
        // Read as the run reads it, an icon is a picture of its own size.
        Refusal{"AnIcon",
                [](StartChecks &t) {
                    static_cast<StartRefuses &>(t).replaceSegment(
                        5, ".ico", pictureBytes(QImage(48, 32, QImage::Format_RGB32), "ICO"));
                },
                "seg0005.ico\" is 48 x 32 pixels, not the size of the centre image"},
        Refusal{"AGifNameOnBytesWithoutItsSignature",
                [](StartChecks &t) {
                    static_cast<StartRefuses &>(t).replaceSegment(5, ".gif", bogusGifBytes());
                },
                "seg0005.gif\" is named or made like a picture, but cannot be read as one"},
        Refusal{"ABmpCutShort",
                [](StartChecks &t) {
                    auto &test = static_cast<StartRefuses &>(t);
                    test.replaceSegment(5, ".bmp",
                                        cutShort(bmpBytes(test.scan.segmentImage(5)), 90));
                },
                "seg0005.bmp\" is damaged: its picture data ends early"},
        // A fixed camera takes every photograph the same way up: one tagged otherwise was turned
        // since, and read by its tag it would be traced turned.
        Refusal{"APhotographTaggedTurnedHalfWay",
                [](StartChecks &t) {
                    auto &test = static_cast<StartRefuses &>(t);
                    test.replaceSegment(5, ".jpg", withExifOrientation(test.segmentJpeg(5), 3));
                },
                "seg0005.jpg\" carries the EXIF orientation 3 (shown turned 180 degrees), the "
                "centre image no EXIF orientation (it is shown as stored). A camera fixed"},
        Refusal{"APhotographTaggedAQuarterTurn",
                [](StartChecks &t) {
                    auto &test = static_cast<StartRefuses &>(t);
                    test.replaceSegment(5, ".jpg", withExifOrientation(test.segmentJpeg(5), 6));
                },
                "seg0005.jpg\" carries the EXIF orientation 6 (shown turned 90 degrees "
                "clockwise), the centre image no EXIF orientation (it is shown as stored). Turned "
                "by its tag it is 360 x 640 pixels, not the size of the centre image (640 x 360 "
                "pixels): the sizes differ only because of the tags."},
        Refusal{"HalfASegment", [](StartChecks &t) { t.type(t.main->efSegments, "4,5"); },
                "Segments must be a whole number"},
        Refusal{"ALatheOfTwoVerticesARing",
                [](StartChecks &t) {
                    t.main->cbIncomplete->setChecked(true);
                    t.main->cbLathe->setChecked(true);
                    t.main->efDegrees->setText("180");
                    ASSERT_EQ(t.main->efSegments->text(), "1");
                },
                "In a lathe scan Degrees/Segment must be at most 120"},
        Refusal{"AnOutputFolderThatIsGone",
                [](StartChecks &t) {
                    t.main->OutputLocation = t.dir.filePath("gone/scanned object.obj");
                },
                "The folder it goes in does not exist."},
        Refusal{"AnOutputThatIsAFolder",
                [](StartChecks &t) {
                    QDir(t.dir.path()).mkdir("a folder.obj");
                    t.main->OutputLocation = t.dir.filePath("a folder.obj");
                },
                "That name belongs to a folder, not a file."},
        // A photograph deleted after the folder was chosen: every later one would take the
        // angle of the one before it.
        Refusal{"APhotographDeletedAfterStepFour",
                [](StartChecks &t) {
                    ASSERT_TRUE(QFile::remove(static_cast<StartRefuses &>(t).segment(16) + ".png"));
                },
                "Segments asks for 24 photographs, one for each step of the turntable, but the "
                "folder of segment images holds 23 photographs. Missing: seg0016.png.\n"},
        // A thumbnail database is no photograph: 23 photographs are 23, whatever lies beside.
        Refusal{"AThumbnailDatabaseInPlaceOfAPhotograph",
                [](StartChecks &t) {
                    auto &test = static_cast<StartRefuses &>(t);
                    ASSERT_TRUE(QFile::remove(test.segment(23) + ".png"));
                    writeFile(test.dir.filePath("segments/Thumbs.db"),
                              QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
                },
                "Segments asks for 24 photographs, one for each step of the turntable, but the "
                "folder of segment images holds 23 photographs.\n"},
        Refusal{"SegmentsRaisedAfterStepFour",
                [](StartChecks &t) { t.main->efSegments->setText("25"); },
                "Segments asks for 25 photographs, one for each step of the turntable, but the "
                "folder of segment images holds 24 photographs.\n"},
        // A capture's last frame, at 360 degrees again, makes up the count for a deleted one:
        // every photograph after the gap would lie at the angle of the one before it.
        Refusal{"AGapMadeUpByOneMorePhotograph",
                [](StartChecks &t) {
                    auto &test = static_cast<StartRefuses &>(t);
                    ASSERT_TRUE(QFile::remove(test.segment(16) + ".png"));
                    ASSERT_TRUE(test.scan.segmentImage(0).save(test.segment(24) + ".png"));
                },
                "Segments asks for 24 photographs, one for each step of the turntable, but the "
                "numbers of the first 24 in the folder of segment images skip one, which would put "
                "every later photograph at the angle of the one before it. Missing: "
                "seg0016.png.\n"},
        // A file manager's copy beside a photograph would take an angle of its own.
        Refusal{"AFileManagersCopy",
                [](StartChecks &t) {
                    auto &test = static_cast<StartRefuses &>(t);
                    ASSERT_TRUE(
                        QFile::copy(test.segment(5) + ".png", test.segment(5) + " copy.png"));
                },
                "The segment photographs are numbered like seg0000.png, but one of the first 24 "
                "in the folder does not follow that numbering. Named otherwise: seg0005 "
                "copy.png.\n"},
        // Every pixel of the edge area lit: the trace is the area's middle, no line.
        Refusal{"AnEdgeAreaLitAcross", [](StartChecks &t) { t.main->EdgeColourRange = 255; },
                "The whole edge area counts as lit"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
