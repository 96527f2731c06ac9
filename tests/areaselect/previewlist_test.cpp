#include "areaselect/previewlist.h"
#include "areaselect/previewpacking.h"
#include "areaselectfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <random>

namespace {

// A photograph: a noisy dark background and a red line one pixel wide down `lineX`.
QImage noisyPhotograph(QSize size, int lineX) {
    QImage picture(size, QImage::Format_RGB32);
    std::mt19937 random(3);
    std::uniform_int_distribution<int> noise(10, 30);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y,
                             x == lineX ? qRgb(230, 40, 30)
                                        : qRgb(noise(random), noise(random), noise(random)));
    return picture;
}

// A preview as a photograph gives it.
QImage photographPreview() { return noisyPhotograph({400, 400}, 150); }

TEST(PreviewPacking, ADrawnPictureComesBackExactly) {
    QImage drawn = solidPicture(400, 400, 0x101010);
    for (int y = 50; y < 350; ++y)
        drawn.setPixel(y / 2 + 100, y, 0xffff0000);
    const QByteArray packed = packPreview(drawn);
    EXPECT_LT(packed.size(), 64 * 1024);
    EXPECT_EQ(unpackPreview(packed), drawn);
}

TEST(PreviewPacking, APhotographComesBackSmallAndLooksTheSame) {
    const QImage photograph = photographPreview();
    const QByteArray packed = packPreview(photograph);
    EXPECT_LT(packed.size(), photograph.sizeInBytes() / 4);
    const QImage back = unpackPreview(packed);
    ASSERT_EQ(back.size(), photograph.size());
    ASSERT_EQ(back.format(), QImage::Format_RGB32);
    EXPECT_LT(meanDifference(back, photograph), 3.0);
    // The one-pixel line keeps its colour: each channel is packed at full resolution.
    for (int y : {0, 133, 399}) {
        EXPECT_NEAR(qRed(back.pixel(150, y)), 230, 12) << y;
        EXPECT_NEAR(qGreen(back.pixel(150, y)), 40, 12) << y;
    }
}

TEST(PreviewPacking, AnythingElseUnpacksToNothing) {
    EXPECT_TRUE(packPreview(QImage()).isEmpty());
    for (const QByteArray &bytes : {QByteArray(), QByteArray("P"), QByteArray("E\x01\x02"),
                                    QByteArray("not a preview at all")})
        EXPECT_TRUE(unpackPreview(bytes).isNull()) << bytes.toStdString();
}

TEST(PreviewList, KeepsPackedPreviewsAndPicturesPutInFront) {
    PreviewList previews(0);
    EXPECT_EQ(ubound(previews), 0);
    redim(previews, 3);
    EXPECT_EQ(previews.size(), 4u);
    const QImage one = photographPreview();
    const QImage two = solidPicture(400, 400, 0x223344);
    previews.keepPreview(1, one);
    previews.keepPreview(2, two);
    EXPECT_TRUE(previews.has(1));
    EXPECT_FALSE(previews.has(3));
    EXPECT_TRUE(previews[3].isNull());
    EXPECT_TRUE(previews[9].isNull());
    EXPECT_EQ(previews[2], two);
    EXPECT_EQ(previews[1], unpackPreview(packPreview(one)));

    // A zoomed view stands in front of the packed preview, also when the loading packs anew.
    const QImage zoomed = solidPicture(400, 400, 0xAAAAAA);
    previews.set(2, zoomed);
    previews.keepPreview(2, solidPicture(400, 400, 0x556677));
    EXPECT_EQ(previews[2], zoomed);
    // The copy put back is the packed preview itself.
    previews.set(2, solidPicture(400, 400, 0x556677));
    EXPECT_EQ(colourAt(previews[2], 0, 0), 0x556677u);
    previews.set(2, QImage());
    EXPECT_EQ(colourAt(previews[2], 0, 0), 0x556677u);

    previews.resize(2);
    EXPECT_TRUE(previews[2].isNull());
    previews.set(5, zoomed);
    EXPECT_EQ(previews.size(), 2u);
    previews.assign(3, zoomed);
    EXPECT_EQ(previews[1], zoomed);
    EXPECT_EQ(previews[2], zoomed);
}

TEST(PreviewList, KeepsPreviewsAsTheyAreUntilTheirBudgetIsSpentThenPacks) {
    const QImage photograph = photographPreview();
    const QImage packedLook = unpackPreview(packPreview(photograph));
    ASSERT_NE(packedLook, photograph);
    PreviewList previews(2 * photograph.sizeInBytes());
    redim(previews, 4);
    for (std::size_t index = 1; index <= 3; ++index)
        previews.keepPreview(index, photograph);
    EXPECT_EQ(previews[1], photograph);
    EXPECT_EQ(previews[2], photograph);
    EXPECT_EQ(previews[3], packedLook);

    // A preview kept anew, or dropped with its element, gives its share back.
    previews.keepPreview(2, photograph);
    EXPECT_EQ(previews[2], photograph);
    redim(previews, 1);
    previews.resize(5);
    previews.keepPreview(3, photograph);
    EXPECT_EQ(previews[3], photograph);
    previews.keepPreview(4, photograph);
    EXPECT_EQ(previews[4], packedLook);
    previews.assign(5, QImage());
    previews.keepPreview(4, photograph);
    EXPECT_EQ(previews[4], photograph);

    // A zoomed view stands in front of a preview kept as it is, and its copy drops back to it.
    const QImage zoomed = solidPicture(400, 400, 0xAAAAAA);
    previews.set(4, zoomed);
    EXPECT_EQ(previews[4], zoomed);
    previews.set(4, photograph);
    EXPECT_EQ(previews[4], photograph);
    EXPECT_TRUE(previews.has(4));
}

struct FileCase {
    const char *name;
    QSize size;
    const char *format;
};

class PreviewFromFile : public ::testing::TestWithParam<FileCase> {
  protected:
    QTemporaryDir dir;
};

// A photograph: a noisy dark background and a red band down its fourth tenth.
QImage bandPhotograph(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> noise(10, 30);
    const int left = size.width() * 3 / 10, right = size.width() * 4 / 10;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y,
                             x >= left && x < right
                                 ? qRgb(230, 40, 30)
                                 : qRgb(noise(random), noise(random), noise(random)));
    return picture;
}

// The preview of bandPhotograph, whatever its size: the whole photograph stretched to 400 x 400,
// so the band covers columns 120 to 159 from top to bottom and nothing else is red.
void expectBandPreview(const QImage &preview) {
    ASSERT_EQ(preview.size(), QSize(400, 400));
    for (int y : {2, 100, 200, 397}) {
        for (int x : {125, 140, 155}) {
            EXPECT_NEAR(qRed(preview.pixel(x, y)), 230, 25) << x << "," << y;
            EXPECT_NEAR(qGreen(preview.pixel(x, y)), 40, 25) << x << "," << y;
        }
        for (int x : {2, 100, 175, 300, 397})
            EXPECT_LT(qRed(preview.pixel(x, y)), 50) << x << "," << y;
    }
}

// Whether a preview is kept or made again when shown, the canvas shows the photograph stretched
// to the preview's size, and the same pixels each time.
TEST_P(PreviewFromFile, ShowsThePreviewOfTheFile) {
    const FileCase c = GetParam();
    const QString path = dir.filePath(c.name);
    ASSERT_TRUE(bandPhotograph(c.size).save(path, c.format, 90));

    PreviewList previews(0);
    redim(previews, 3);
    previews.keepFromFile(2, path);
    EXPECT_TRUE(previews.has(2));
    const QImage shown = previews[2];
    expectBandPreview(shown);
    EXPECT_FALSE(previews.has(1));
    EXPECT_EQ(previews[1], QImage());
    // Shown again after another one.
    previews.keepFromFile(3, path);
    EXPECT_EQ(previews[3], shown);
    EXPECT_EQ(previews[2], shown);

    // A zoomed view put in front stays in front of a preview kept anew, and drops back to it.
    const QImage zoomed = solidPicture(400, 400, 0xAAAAAA);
    previews.set(2, zoomed);
    previews.keepFromFile(2, path);
    EXPECT_EQ(previews[2], zoomed);
    previews.set(2, QImage());
    EXPECT_EQ(previews[2], shown);
}

INSTANTIATE_TEST_SUITE_P(Files, PreviewFromFile,
                         // Webcam frames are kept by name and made again when shown; the
                         // larger ones are made once and kept packed (the budget is 0).
                         ::testing::Values(FileCase{"webcam.jpg", {640, 480}, "JPEG"},
                                           FileCase{"tall.jpg", {960, 1280}, "JPEG"},
                                           FileCase{"webcam.png", {640, 480}, "PNG"},
                                           FileCase{"camera.jpg", {1600, 1200}, "JPEG"},
                                           FileCase{"large.png", {700, 500}, "PNG"}),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST(PreviewList, AFileThatIsNoPictureLeavesTheElementAsItWas) {
    QTemporaryDir dir;
    const QString text = dir.filePath("notes.jpg");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    PreviewList previews;
    redim(previews, 2);
    previews.keepFromFile(1, text);
    previews.keepFromFile(2, dir.filePath("missing.png"));
    EXPECT_FALSE(previews.has(1));
    EXPECT_FALSE(previews.has(2));
    const QImage kept = solidPicture(400, 400, 0x123456);
    previews.keepPreview(1, kept);
    previews.keepFromFile(1, text);
    EXPECT_EQ(previews[1], kept);
}

} // namespace
