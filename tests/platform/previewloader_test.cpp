/*
 * Checks loadPictureForPreview against a 400 x 400 preview box: in the cases shown, a JPEG is
 * decoded at the smallest eighth-step reduction that still covers the box, a PNG in full, each as
 * RGB32. The EXIF turn is applied after the reduction, just as loadPicture applies it, and files
 * that do not decode give a null image. The fixture writes each picture with a bright block in one
 * corner so that a reduced or turned result can be checked pixel by pixel.
 */
#include "platform/imageloader.h"
#include "platform/previewloader.h"

#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PreviewLoader : public ::testing::Test {
  protected:
    QTemporaryDir dir;

    // A dark picture with a white block in its top-left corner, so that a turn shows.
    QString write(const char *name, QSize size, const char *format,
                  QImageIOHandler::Transformation turn = QImageIOHandler::TransformationNone) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(qRgb(20, 30, 40));
        for (int y = 0; y < size.height() / 4; ++y)
            for (int x = 0; x < size.width() / 4; ++x)
                picture.setPixel(x, y, qRgb(255, 255, 255));
        const QString path = dir.filePath(name);
        QImageWriter writer(path, format);
        // For JPEG the writer records the turn as EXIF orientation rather than turning the pixels.
        writer.setTransformation(turn);
        EXPECT_TRUE(writer.write(picture)) << name;
        return path;
    }
};

constexpr QSize Preview(400, 400);

struct SizeCase {
    const char *name;
    QSize stored;
    const char *format;
    QSize loaded;
};

class ReducedSize : public PreviewLoader, public ::testing::WithParamInterface<SizeCase> {};

// The bright pixel near the top-left and the dark one near the far corner show the whole picture
// was decoded, not a crop.
TEST_P(ReducedSize, JpegDecodesAtTheSmallestEighthCoveringThePreviewOthersInFull) {
    const SizeCase c = GetParam();
    const QImage loaded = loadPictureForPreview(write(c.name, c.stored, c.format), Preview);
    EXPECT_EQ(loaded.size(), c.loaded);
    EXPECT_EQ(loaded.format(), QImage::Format_RGB32);
    // The picture is whole: its corner block and its far corner.
    EXPECT_EQ(qRed(loaded.pixel(2, 2)), 255);
    EXPECT_LT(qRed(loaded.pixel(loaded.width() - 3, loaded.height() - 3)), 60);
}

// 2400 x 1800 at an eighth is 300 x 225, short of 400, so a quarter gives 600 x 450; 3200 square
// at an eighth is exactly 400; 300 x 200 is already smaller than the box; the PNG stays full size.
INSTANTIATE_TEST_SUITE_P(Formats, ReducedSize,
                         ::testing::Values(SizeCase{"big.jpg", {2400, 1800}, "jpeg", {600, 450}},
                                           SizeCase{"square.jpg", {3200, 3200}, "jpeg", {400, 400}},
                                           SizeCase{"small.jpg", {300, 200}, "jpeg", {300, 200}},
                                           SizeCase{"big.png", {2400, 1800}, "png", {2400, 1800}}),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             // Test names may not hold a dot, so it is replaced by an underscore.
                             name[name.find('.')] = '_';
                             return name;
                         });

// 1600 x 800 at a quarter is 400 x 200, too short for the box, so a half gives 800 x 400, which
// the quarter turn makes 400 x 800.
TEST_F(PreviewLoader, TheExifOrientationStillApplies) {
    const QString path =
        write("turned.jpg", {1600, 800}, "jpeg", QImageIOHandler::TransformationRotate90);
    const QImage full = loadPicture(path);
    const QImage reduced = loadPictureForPreview(path, Preview);
    ASSERT_EQ(full.size(), QSize(800, 1600));
    // Half the stored 1600 x 800, then turned as the full decode is.
    ASSERT_EQ(reduced.size(), QSize(400, 800));
    // Turned clockwise: the block now stands in the top-right corner of both.
    EXPECT_EQ(qRed(full.pixel(full.width() - 3, 2)), 255);
    EXPECT_EQ(qRed(reduced.pixel(reduced.width() - 3, 2)), 255);
    EXPECT_LT(qRed(reduced.pixel(2, 2)), 60);
}

TEST_F(PreviewLoader, FilesThatDoNotDecodeAreNotPictures) {
    QFile text(dir.filePath("text.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all\n");
    text.close();
    EXPECT_TRUE(loadPictureForPreview(dir.filePath("text.jpg"), Preview).isNull());
    EXPECT_TRUE(loadPictureForPreview(dir.filePath("missing.jpg"), Preview).isNull());
}

} // namespace
