#include "areaselect/previewlist.h"
#include "areaselect/previewpacking.h"
#include "areaselectfixture.h"

#include <QFile>
#include <QImageReader>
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
    bool madeWhenShown; // quick to make again: only the file's name is kept
};

class PreviewFromFile : public ::testing::TestWithParam<FileCase> {
  protected:
    QTemporaryDir dir;

    // The photograph with its line a third or two thirds of the way across.
    int writePhotograph(const QString &path, int thirds) const {
        const FileCase &c = GetParam();
        const int lineX = c.size.width() * thirds / 3;
        EXPECT_TRUE(noisyPhotograph(c.size, lineX).save(path, c.format, 90));
        return lineX;
    }

    // The file decoded in full by Qt's own reader and made small by Qt's smooth scaling, which
    // averages the pixels each preview pixel covers: no code of the program's.
    static QImage scaledByQt(const QString &path) {
        return QImageReader(path)
            .read()
            .convertToFormat(QImage::Format_RGB32)
            .scaled(400, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    // The preview shows the file's picture: it looks as Qt's scaled picture does and its
    // one-pixel line stands in the preview's column for `lineX`.
    void expectPreviewOf(const QImage &preview, const QString &path, int lineX) const {
        ASSERT_EQ(preview.size(), QSize(400, 400));
        EXPECT_LT(meanDifference(preview, scaledByQt(path)), 3.0);
        const int column = lineX * 400 / GetParam().size.width();
        for (int y : {40, 200, 360}) {
            int reddest = 0;
            for (int x = 1; x < 400; ++x)
                if (qRed(preview.pixel(x, y)) > qRed(preview.pixel(reddest, y)))
                    reddest = x;
            EXPECT_NEAR(reddest, column, 1) << "row " << y;
        }
    }
};

// Whether a preview is kept or made again when shown, the canvas shows the file's picture. One
// made when shown shows the file as it is then; one kept shows it as it was when loaded.
TEST_P(PreviewFromFile, ShowsThePreviewOfTheFile) {
    const FileCase &c = GetParam();
    const QString path = dir.filePath(c.name);
    const int lineX = writePhotograph(path, 1);

    PreviewList previews(0);
    redim(previews, 3);
    previews.keepFromFile(2, path);
    EXPECT_TRUE(previews.has(2));
    const QImage shown = previews[2];
    expectPreviewOf(shown, path, lineX);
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

    // The file changed on disk after the loading.
    const QString before = dir.filePath("before");
    ASSERT_TRUE(QFile::copy(path, before));
    const int movedX = writePhotograph(path, 2);
    EXPECT_FALSE(previews[3].isNull()); // another shown first: the next one is made anew
    if (c.madeWhenShown)
        expectPreviewOf(previews[2], path, movedX);
    else
        expectPreviewOf(previews[2], before, lineX);
}

INSTANTIATE_TEST_SUITE_P(Files, PreviewFromFile,
                         ::testing::Values(FileCase{"webcam.jpg", {640, 480}, "JPEG", true},
                                           FileCase{"tall.jpg", {960, 1280}, "JPEG", true},
                                           FileCase{"webcam.png", {640, 480}, "PNG", true},
                                           FileCase{"camera.jpg", {1600, 1200}, "JPEG", false},
                                           FileCase{"large.png", {700, 500}, "PNG", false}),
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
