/*
 * Tests LoadPreviews on the area-selection window. Each test writes pictures into a temporary
 * folder that SetUp makes the image folder, sets a kind in Process (and, for segments, a count in
 * efSegments), and calls LoadPreviews. It then checks SmallPreviews, Filenames, the slider, the
 * progress bar and the text in TempCounter. Helpers read each preview back as one sampled colour,
 * or 0 where it is missing, and measure peak memory through getrusage. The LongOperation stop
 * request is cleared around every test, so a cancel made in one test cannot cut short the next.
 */
#include "areaselectfixture.h"

#include "areaselect/previewstretch.h"
#include "platform/arrays.h"
#include "platform/imageloader.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/pictureviews.h"
#include "support/filebytes.h"
#include "support/pictureedits.h"
#include "support/scangenerator.h"
#include "tracing/wpreview.h"

#include "support/gifbytes.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>

#include <QTemporaryDir>
#include <functional>
#include <sys/resource.h>

namespace {

// On Linux ru_maxrss is the peak resident size in kilobytes. Being a peak it never falls, so the
// difference of two readings shows only growth past the earlier peak.
long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs `action` when `watched` receives an event of `type`.
class OnEvent : public QObject {
  public:
    // The filter gets no parent, so it watches only while the caller keeps it; a local OnEvent
    // stops filtering when it goes out of scope.
    OnEvent(QObject *watched, QEvent::Type type, std::function<void()> action)
        : type_(type), action_(std::move(action)) {
        watched->installEventFilter(this);
    }
    bool seen = false;

  protected:
    // Returns false so the event still reaches the watched object; seen is set before the action
    // runs, so it holds even if the action throws.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == type_) {
            seen = true;
            action_();
        }
        return false;
    }

  private:
    QEvent::Type type_;
    std::function<void()> action_;
};

class PreviewLoading : public AreaSelectTest {
  protected:
    // A fresh empty folder for every test, removed with its files when the fixture is destroyed.
    QTemporaryDir dir;

    void SetUp() override {
        AreaSelectTest::SetUp();
        // Clears a stop request left by an earlier test, which would otherwise end this test's
        // load before its first file.
        LongOperation::clearStopRequest();
        main->ImageFolder = dir.path();
    }
    void TearDown() override {
        LongOperation::clearStopRequest();
        // CentrePic sets the size every segment photograph must match, so it is reset here;
        // otherwise later tests would refuse their pictures.
        main->CentrePic = QImage();
        main->CentreOrientation = 1;
        AreaSelectTest::TearDown();
    }

    // A picture file of one colour; its size tells it apart once loaded.
    QString picture(const QString &name, QRgb colour, QSize size = QSize(40, 30)) const {
        const QString path = dir.filePath(name);
        // ASSERT_* cannot be used in a function that returns a value, so a failed save is only
        // recorded and the path is still returned.
        EXPECT_TRUE(solidPicture(size.width(), size.height(), colour).save(path, "PNG"));
        return path;
    }

    // Writes bytes that decode as no picture under any name, so a file such as b.png is listed by
    // its name but gives no preview.
    QString textFile(const QString &name) const {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        return path;
    }

    // Process 3 is the segment kind. The count goes through the text field, so the tests also
    // cover how the field's text is read.
    void loadSegments(const char *count) {
        main->efSegments->setText(count);
        area->Process = 3;
        area->LoadPreviews();
    }

    // The colour of each preview from 1, or 0 where none was loaded.
    std::vector<Color> previewColours() const {
        // SmallPreviews and Filenames are used from 1; index 0 is never a position. A missing
        // preview and a black one both read as 0, so every picture here uses a non-black colour.
        std::vector<Color> colours;
        for (std::size_t i = 1; i < area->SmallPreviews.size(); ++i) {
            const QImage &preview = area->SmallPreviews[i];
            // (200, 200) is the middle of a 400 x 400 preview.
            colours.push_back(preview.isNull() ? 0 : colourAt(preview, 200, 200));
        }
        return colours;
    }

    QStringList listedNames() const {
        QStringList names;
        for (std::size_t i = 1; i < area->Filenames.size(); ++i)
            names << QFileInfo(area->Filenames[i]).fileName();
        return names;
    }
};

// Order ignores case (a, b, C). The hidden file and the folder "c" take no position. Only previews
// are decoded, so the full-size shared picture keeps the 7 x 7 it held before.
TEST_F(PreviewLoading, SegmentImagesLoadInNameOrderSkippingHiddenFilesAndFolders) {
    picture("b.png", 0x0000B0);
    picture("a.png", 0x0000A0);
    picture("C.png", 0x0000C0);
    picture(".hidden.png", 0x111111);
    QDir(dir.path()).mkdir("c");
    const QImage zoomedPhotograph = solidPicture(7, 7, 0x777777);
    wPreview::instance()->ThePicture = zoomedPhotograph;
    loadSegments("3");
    EXPECT_EQ(listedNames(), (QStringList{"a.png", "b.png", "C.png"}));
    EXPECT_EQ(previewColours(), (std::vector<Color>{0x0000A0, 0x0000B0, 0x0000C0}));
    EXPECT_EQ(area->SmallPreviews[1].size(), QSize(400, 400));
    EXPECT_EQ(area->Slider1->maximum(), 3);
    EXPECT_EQ(area->Slider1->value(), 1);
    EXPECT_FALSE(area->Slider1->isHidden());
    EXPECT_TRUE(area->ProgFile->isHidden());
    EXPECT_EQ(area->ProgFile->maximum(), 3);
    EXPECT_EQ(area->ProgFile->value(), 3);
    EXPECT_EQ(area->TempCounter->text(), "");
    // The images are read at preview size, never into the shared full-size picture.
    EXPECT_EQ(wPreview::instance()->ThePicture, zoomedPhotograph);
    EXPECT_EQ(colourAt(area->CanvasPic, 10, 10), 0x0000A0u);
}

// Five files and a count of 3: only img1 to img3 are listed and ubound is 3, not 5.
TEST_F(PreviewLoading, OnlyAsManyAsTheSegmentCountAreLoaded) {
    for (int i = 1; i <= 5; ++i)
        picture(QString("img%1.png").arg(i), 0x000010u * static_cast<QRgb>(i));
    loadSegments("3");
    EXPECT_EQ(listedNames(), (QStringList{"img1.png", "img2.png", "img3.png"}));
    EXPECT_EQ(previewColours(), (std::vector<Color>{0x10, 0x20, 0x30}));
    EXPECT_EQ(ubound(area->SmallPreviews), 3);
}

// Two files for four positions: positions 3 and 4 stay empty, yet the bar still reaches 4. Showing
// position 3 leaves the canvas white.
TEST_F(PreviewLoading, PositionsPastTheLastFileStayEmpty) {
    picture("a.png", 0x0000A0);
    picture("b.png", 0x0000B0);
    loadSegments("4");
    EXPECT_EQ(previewColours(), (std::vector<Color>{0x0000A0, 0x0000B0, 0, 0}));
    EXPECT_EQ(area->Slider1->maximum(), 4);
    EXPECT_EQ(area->ProgFile->value(), 4);
    area->Slider1->setValue(3);
    EXPECT_EQ(colourAt(area->CanvasPic, 200, 200), 0xFFFFFFu);
}

// Slider position i shows the photograph the run takes as image i: in number order, past the
// files that are no pictures and the centre and edge pictures chosen from the folder.
TEST_F(PreviewLoading, EachPositionShowsTheRunsPhotographOfThatNumber) {
    // Sorting is by number, so step_num10 comes after step_num3. The files named in CentreImage
    // and EdgeImage take no position, though "a centre.png" would otherwise sort first.
    picture("a centre.png", 0x0000E0);
    picture("a edge.png", 0x0000E1);
    picture("step_num1.png", 0x000001);
    textFile("desktop.ini");
    picture("step_num10.png", 0x00000A);
    picture("step_num2.png", 0x000002);
    textFile("step_num2 notes.txt");
    picture("step_num3.png", 0x000003);
    main->CentreImage = dir.filePath("a centre.png");
    main->EdgeImage = dir.filePath("a edge.png");
    loadSegments("4");
    EXPECT_EQ(listedNames(),
              (QStringList{"step_num1.png", "step_num2.png", "step_num3.png", "step_num10.png"}));
    EXPECT_EQ(previewColours(), (std::vector<Color>{0x01, 0x02, 0x03, 0x0A}));
    // TearDown does not reset these paths, so the test clears them itself.
    main->CentreImage.clear();
    main->EdgeImage.clear();
}

// b.png keeps its place in the listing with no preview, while d.txt takes no place, so the three
// .png names fill positions 1 to 3 and position 4 is empty.
TEST_F(PreviewLoading, FilesThatAreNotPicturesAreSkipped) {
    picture("a.png", 0x0000A0);
    textFile("b.png");
    picture("c.png", 0x0000C0);
    textFile("d.txt");
    loadSegments("4");
    EXPECT_EQ(previewColours(), (std::vector<Color>{0x0000A0, 0, 0x0000C0, 0}));
}

// Where a photograph gives no preview, the text below the canvas names it and says why; it goes
// once a preview is shown again.
TEST_F(PreviewLoading, APhotographWithoutAPreviewIsNamedWithTheReason) {
    picture("a.png", qRgb(200, 0, 0));
    // A JPEG copy cut short half way, as an interrupted copy leaves it.
    const QString whole = dir.filePath("whole.jpg");
    ASSERT_TRUE(solidPicture(320, 240, qRgb(0, 90, 0)).save(whole, "JPEG"));
    QFile source(whole);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    source.close();
    QFile cut(dir.filePath("b.jpg"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();
    // Leaves only a.png, b.jpg and c.png in the folder.
    ASSERT_TRUE(QFile::remove(whole));
    picture("c.png", qRgb(0, 0, 200));

    loadSegments("3");
    EXPECT_EQ(area->TempCounter->text(), "") << "position 1 has its preview";
    // The message follows the shown position: set on 2 and cleared again on 3.
    area->Slider1->setValue(2);
    EXPECT_EQ(area->TempCounter->text(),
              "b.jpg is damaged: its picture data ends early or is corrupt, as in a copy that was "
              "cut short. Copy it again from the camera.");
    EXPECT_EQ(area->CanvasPic.pixel(200, 200), qRgb(255, 255, 255)) << "no grey-filled picture";
    area->Slider1->setValue(3);
    EXPECT_EQ(area->TempCounter->text(), "") << "a preview again";
}

// A picture that cannot stand beside the centre image is no photograph of the scan: it is not
// decoded for a preview (a 35-byte GIF claiming 16383 x 16383 pixels cost a gigabyte), and the
// text below the canvas says why.
TEST_F(PreviewLoading, APictureNotOfTheCentreImagesSizeIsNotDecoded) {
    // Each photograph is measured against this 40 x 30 centre picture before it is decoded.
    main->CentrePic = solidPicture(40, 30, qRgb(0, 0, 0));
    picture("a.png", qRgb(200, 0, 0));
    // One pixel wider than the centre picture, which is enough to be refused.
    picture("b.png", qRgb(0, 200, 0), QSize(41, 30));
    writeFile(dir.filePath("c.gif"), gifBytes(16383, 16383, 0, 0, 40, 30, 200));
    picture("d.png", qRgb(0, 0, 200));
    // Peak memory before the load. A full 16383 x 16383 decode at 4 bytes a pixel would be about 1
    // GiB, far past the 100 MiB limit below.
    const long before = peakKilobytes();

    loadSegments("4");

    EXPECT_LT(peakKilobytes() - before, 100 * 1024) << "a picture was allocated";
    // 200 is 0xC8, so qRgb(200, 0, 0) reads back as 0xC80000 and qRgb(0, 0, 200) as 0x0000C8.
    EXPECT_EQ(previewColours(), (std::vector<Color>{0xC80000, 0, 0, 0x0000C8}));
    area->Slider1->setValue(2);
    EXPECT_EQ(area->TempCounter->text(),
              "b.png is 41 x 30 pixels, not the size of the centre image (40 x 30 pixels), so its "
              "rows would not match the calibration. Take every photograph with the same camera "
              "settings.");
    area->Slider1->setValue(3);
    // Only the start of the message is compared.
    EXPECT_TRUE(area->TempCounter->text().startsWith("c.gif is 16383 x 16383 pixels, not the size"))
        << area->TempCounter->text().toStdString();
}

// Damage that only the decoder reports, and a BMP shorter than its header, are damage too: no
// preview, and the file named as damaged.
TEST_F(PreviewLoading, DamageTheDecoderReportsShowsNoPreviewAndIsNamed) {
    const QImage green = solidPicture(320, 240, qRgb(0, 90, 0));
    writeFile(dir.filePath("a.jpg"), withBytesInData(withJfifVersion2(jpegBytes(green)), 40));
    writeFile(dir.filePath("b.bmp"), cutShort(bmpBytes(green), 90));
    picture("c.png", qRgb(200, 0, 0));

    loadSegments("3");
    // The slider is moved to 3 first so that setting the position is always a change; QSlider
    // emits valueChanged only when its value changes, and only then is the message updated.
    for (const int position : {1, 2}) {
        area->Slider1->setValue(3);
        area->Slider1->setValue(position);
        EXPECT_EQ(area->TempCounter->text(),
                  QString(position == 1 ? "a.jpg" : "b.bmp") +
                      " is damaged: its picture data ends early or is corrupt, as in a copy that "
                      "was cut short. Copy it again from the camera.");
        EXPECT_EQ(area->CanvasPic.pixel(200, 200), qRgb(255, 255, 255)) << position;
    }
}

// The stop is asked for when the bar reaches 2, so files 1 and 2 are loaded and img3 to img6 are
// never read. The canvas still shows position 1.
TEST_F(PreviewLoading, CancelKeyStopsBeforeTheNextFile) {
    for (int i = 1; i <= 6; ++i)
        picture(QString("img%1.png").arg(i), 0x000010u * static_cast<QRgb>(i));
    // The key is pressed while the second file loads.
    QObject::connect(area->ProgFile, &QProgressBar::valueChanged, area, [](int value) {
        if (value == 2)
            LongOperation::requestStop();
    });
    loadSegments("6");
    EXPECT_EQ(previewColours(), (std::vector<Color>{0x10, 0x20, 0, 0, 0, 0}));
    EXPECT_EQ(area->TempCounter->text(), "");
    EXPECT_TRUE(area->ProgFile->isHidden());
    EXPECT_EQ(colourAt(area->CanvasPic, 200, 200), 0x10u);
    // The cancel is not kept anywhere.
    EXPECT_FALSE(main->Cancelled);
    EXPECT_FALSE(UserCancelled());
}

TEST_F(PreviewLoading, CancelBeforeTheFirstFileLoadsNothing) {
    picture("a.png", 0x0000A0);
    // The key is pressed once the loading has begun (its bar shows), before the first file.
    OnEvent pressed(area->ProgFile, QEvent::ShowToParent, [] { LongOperation::requestStop(); });
    loadSegments("1");
    EXPECT_TRUE(pressed.seen);
    EXPECT_EQ(previewColours(), (std::vector<Color>{0}));
    EXPECT_EQ(listedNames(), QStringList{"a.png"});
    EXPECT_FALSE(area->CanvasPic.isNull());
}

// The text typed as the segment count, the slider maximum it should give, and how many of the four
// pictures should get a preview.
struct CountCase {
    const char *text;
    int sliderMaximum;
    int loaded;
};

class SegmentCount : public PreviewLoading, public ::testing::WithParamInterface<CountCase> {};

// A count below one still leaves one slider position but reads no file. When nothing loads, the
// shared picture must keep its 7 x 7 size.
TEST_P(SegmentCount, CountBelowOneReadsNoFile) {
    const CountCase c = GetParam();
    for (int i = 1; i <= 4; ++i)
        picture(QString("img%1.png").arg(i), 0x000010u * static_cast<QRgb>(i));
    const QImage before = solidPicture(7, 7, 0x777777);
    wPreview::instance()->ThePicture = before;
    loadSegments(c.text);
    EXPECT_EQ(area->Slider1->maximum(), c.sliderMaximum);
    EXPECT_EQ(area->Slider1->minimum(), 1);
    EXPECT_EQ(ubound(area->SmallPreviews), c.sliderMaximum);
    int loaded = 0;
    for (Color colour : previewColours())
        loaded += colour != 0;
    EXPECT_EQ(loaded, c.loaded);
    if (c.loaded == 0) {
        EXPECT_EQ(wPreview::instance()->ThePicture.size(), before.size());
    }
}

// "2.5" gives three positions and reads three of the four files. "0", "0.4", "-3" and "abc" each
// give a single empty position.
INSTANTIATE_TEST_SUITE_P(Counts, SegmentCount,
                         ::testing::Values(CountCase{"0", 1, 0}, CountCase{"0.4", 1, 0},
                                           CountCase{"-3", 1, 0}, CountCase{"abc", 1, 0},
                                           CountCase{"2.5", 3, 3}, CountCase{"1", 1, 1}));

// With no folder the listing is left as it was (index 0 plus "kept"), and the bar never shows.
TEST_F(PreviewLoading, WithoutAFolderOnlyTheSliderAndPreviewCountChange) {
    main->ImageFolder.clear();
    area->Filenames = {QString(), QString("kept")};
    loadSegments("5");
    EXPECT_EQ(area->Slider1->maximum(), 5);
    EXPECT_EQ(ubound(area->SmallPreviews), 5);
    EXPECT_EQ(area->Filenames.size(), 2u);
    EXPECT_TRUE(area->ProgFile->isHidden());
}

TEST_F(PreviewLoading, CentreImageIsStretchedIntoOnePreview) {
    // Left half red, right half green, 1000 x 500: x scaled by 0.4, y by 0.8.
    QImage image = solidPicture(1000, 500, 0xFF0000);
    for (int y = 0; y < 500; ++y)
        for (int x = 500; x < 1000; ++x)
            image.setPixel(x, y, 0xFF00FF00);
    const QString path = dir.filePath("centre.png");
    ASSERT_TRUE(image.save(path));
    main->CentreImage = path;
    // The slider starts at 7 to show that the centre kind resets it to a single hidden position.
    area->Slider1->setMaximum(7);
    area->Slider1->setValue(7);
    area->Process = 1;
    area->LoadPreviews();
    ASSERT_EQ(area->SmallPreviews.size(), 2u);
    const QImage &preview = area->SmallPreviews[1];
    EXPECT_EQ(preview.size(), QSize(400, 400));
    // x scales by 0.4, so preview column 199 comes from source x 497.5, still red, and column 200
    // from source x 500, the first green column.
    EXPECT_EQ(colourAt(preview, 199, 399), 0xFF0000u);
    EXPECT_EQ(colourAt(preview, 200, 0), 0x00FF00u);
    EXPECT_EQ(area->Slider1->maximum(), 1);
    EXPECT_EQ(area->Slider1->value(), 1);
    EXPECT_TRUE(area->Slider1->isHidden());
    EXPECT_EQ(area->TempCounter->text(), "");
    // Unlike segment photographs, the centre image is held at full size in the shared picture.
    EXPECT_EQ(wPreview::instance()->ThePicture.size(), QSize(1000, 500));
    EXPECT_EQ(colourAt(area->CanvasPic, 300, 300), 0x00FF00u);
}

TEST_F(PreviewLoading, EdgeImageAndTestImage) {
    main->EdgeImage = picture("edge.png", 0x00E000);
    area->Process = 2;
    area->LoadPreviews();
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 0, 0), 0x00E000u);

    // A test image is the picture already chosen; no file is read.
    main->EdgeImage.clear();
    wPreview::instance()->ThePicture = solidPicture(30, 20, 0x404000);
    area->Process = 4;
    area->LoadPreviews();
    // The 30 x 20 test image is stretched over all 400 x 400, so its colour reaches the far
    // corner.
    EXPECT_EQ(colourAt(area->SmallPreviews[1], 399, 399), 0x404000u);
    EXPECT_TRUE(area->Slider1->isHidden());
}

// Camera photographs are read at a reduced size and their previews kept packed: the canvas must
// still show what the preview from the full decode shows.
TEST_F(PreviewLoading, APhotographsPreviewLooksAsOneFromTheFullDecode) {
    SyntheticScan scan;
    scan.width = 2000;
    scan.height = 1500;
    scan.axisTopX = 1100.0;
    scan.objectTop = 100;
    scan.objectBottom = 1400;
    scan.lineSigma = 3.0;
    const QString path = dir.filePath("photo.jpg");
    ASSERT_TRUE(scan.segmentImage(3).save(path, "JPEG", 90));
    loadSegments("1");
    const QImage shown = area->SmallPreviews[1];
    ASSERT_EQ(shown.size(), QSize(400, 400));

    // The reference preview: the whole file decoded at full size, then stretched to 400 x 400.
    QImage fromFullDecode = newPicture(400, 400);
    stretchPicture(viewOf(loadPicture(path)), mutableViewOf(fromFullDecode));
    // Pixel by pixel the background noise is filtered a little differently: within a level or
    // two of 255 on average.
    EXPECT_LT(meanDifference(shown, fromFullDecode), 3.0);
    // The laser line lies where it lay on every row of the object, as bright.
    const auto brightestRed = [](const QImage &preview, int y) {
        // Only a strictly brighter column replaces the current one, so on ties the leftmost column
        // wins.
        int brightest = 0;
        for (int x = 1; x < preview.width(); ++x)
            brightest =
                qRed(preview.pixel(x, y)) > qRed(preview.pixel(brightest, y)) ? x : brightest;
        return brightest;
    };
    const auto redAround = [](const QImage &preview, int x, int y) {
        // Sums red over the nine columns x-4 to x+4, so a line that is a pixel off still counts
        // fully.
        int sum = 0;
        for (int u = x - 4; u <= x + 4; ++u)
            sum += qRed(preview.pixel(u, y));
        return sum;
    };
    double lineShown = 0.0, lineFull = 0.0;
    // The object spans source rows 100 to 1400. In a 400-row preview that is 100*400/1500 = 26 and
    // 1400*400/1500 = 373, so rows 27 to 372 lie inside it.
    for (int y = 100 * 400 / 1500 + 1; y < 1400 * 400 / 1500; ++y) {
        const int x = brightestRed(fromFullDecode, y);
        ASSERT_LE(std::abs(brightestRed(shown, y) - x), 1) << "row " << y;
        lineShown += redAround(shown, x, y);
        lineFull += redAround(fromFullDecode, x, y);
    }
    // Summed over all those rows, the line's red in the shown preview must be within 2% of the
    // full decode's.
    EXPECT_NEAR(lineShown / lineFull, 1.0, 0.02);
}

TEST_F(PreviewLoading, WindowWithoutAKindChangesNothing) {
    picture("a.png", 0x0000A0);
    main->efSegments->setText("1");
    // Process 0 names no kind, so the previews, the listing and the canvas keep their starting
    // state.
    area->Process = 0;
    area->LoadPreviews();
    EXPECT_EQ(area->SmallPreviews.size(), 1u);
    EXPECT_EQ(area->Filenames.size(), 1u);
    EXPECT_TRUE(area->CanvasPic.isNull());
}

TEST_F(PreviewLoading, NothingLoadsWhileAnotherLongOperationRuns) {
    picture("a.png", 0x0000A0);
    {
        // Holding another LongOperation makes LoadPreviews return without loading anything.
        LongOperation other;
        ASSERT_TRUE(other.acquired());
        loadSegments("1");
        EXPECT_EQ(area->SmallPreviews.size(), 1u);
        EXPECT_TRUE(area->CanvasPic.isNull());
    }
    loadSegments("1");
    EXPECT_EQ(previewColours(), (std::vector<Color>{0x0000A0}));
    // After a load finishes, no long operation remains running.
    EXPECT_FALSE(LongOperation::running());
}

TEST_F(PreviewLoading, ReloadingDropsTheCopyKeptForAZoomAndTheOldPreviews) {
    picture("a.png", 0x0000A0);
    textFile("b.png");
    loadSegments("2");
    // A preview at position 2 that does not come from this folder's files.
    area->SmallPreviews.set(2, solidPicture(400, 400, 0x999999)); // as a zoom of another folder
    area->keepShownPreview();
    ASSERT_FALSE(area->LastPicture.isNull());
    loadSegments("2");
    // The reload drops the kept copy and rebuilds every preview, so position 2 is empty again
    // because b.png is not a picture.
    EXPECT_TRUE(area->LastPicture.isNull());
    EXPECT_EQ(previewColours(), (std::vector<Color>{0x0000A0, 0}));
}

} // namespace
