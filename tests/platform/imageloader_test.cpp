// How the loader reads what cameras, cards and tools leave behind: EXIF orientation tags, and
// damage that only the decoder sees.

#include "platform/imageloader.h"
#include "platform/previewloader.h"
#include "support/filebytes.h"
#include "support/pictureedits.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A dark picture stored 48 x 24 with a white block in its top-left corner, so a turn shows.
QImage cornerPicture() {
    QImage picture(48, 24, QImage::Format_RGB32);
    picture.fill(qRgb(20, 30, 40));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            picture.setPixel(x, y, qRgb(255, 255, 255));
    return picture;
}

struct TurnCase {
    int orientation;
    QSize size;   // as read
    QPoint block; // a pixel of the white block as read
    QPoint dark;  // the opposite corner
};

class ExifOrientation : public ::testing::TestWithParam<TurnCase> {
  protected:
    QTemporaryDir dir;
};

TEST_P(ExifOrientation, TurnsThePictureAndIsToldWithIt) {
    const TurnCase &c = GetParam();
    const QString path = dir.filePath("photograph.jpg");
    writeFile(path, withExifOrientation(jpegBytes(cornerPicture(), 100), c.orientation));

    const QImage loaded = loadPicture(path);
    ASSERT_EQ(loaded.size(), c.size);
    EXPECT_GT(qRed(loaded.pixel(c.block)), 200);
    EXPECT_LT(qRed(loaded.pixel(c.dark)), 60);
    EXPECT_EQ(pictureShape(path), (PictureShape{c.size.width(), c.size.height(), c.orientation}));
    QImage reuse = cornerPicture();
    int orientation = 0;
    EXPECT_EQ(loadPicture(path, reuse, orientation), loaded);
    EXPECT_EQ(orientation, c.orientation);
    EXPECT_EQ(loadPictureForPreview(path, {100, 100}), loaded);
}

INSTANTIATE_TEST_SUITE_P(Tags, ExifOrientation,
                         ::testing::Values(TurnCase{1, {48, 24}, {3, 3}, {44, 20}},
                                           TurnCase{2, {48, 24}, {44, 3}, {3, 20}},
                                           TurnCase{3, {48, 24}, {44, 20}, {3, 3}},
                                           TurnCase{4, {48, 24}, {3, 20}, {44, 3}},
                                           TurnCase{5, {24, 48}, {3, 3}, {20, 44}},
                                           TurnCase{6, {24, 48}, {20, 3}, {3, 44}},
                                           TurnCase{7, {24, 48}, {20, 44}, {3, 3}},
                                           TurnCase{8, {24, 48}, {3, 44}, {20, 3}}),
                         [](const auto &info) {
                             return "orientation" + std::to_string(info.param.orientation);
                         });

// Noise, so that the picture data outweighs the headers; large enough that a preview decodes
// it at a quarter of its size.
QImage noisePicture() {
    QImage picture(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x ^ y) % 256, y % 256));
    return picture;
}

const QByteArray &noiseJpeg() {
    static const QByteArray bytes = jpegBytes(noisePicture());
    return bytes;
}

const QByteArray &noiseBmp() {
    static const QByteArray bytes = bmpBytes(noisePicture());
    return bytes;
}

struct DamageCase {
    const char *name;
    const char *file;
    QByteArray (*bytes)();
    bool damaged;
    bool endsEarly; // seen from the file's headers and ends, without decoding it
};

class Damage : public ::testing::TestWithParam<DamageCase> {
  protected:
    QTemporaryDir dir;
};

// A damaged file gives no picture in every way a picture is read (the run's series, a
// calibration picture, a preview), and the next file reads as if none had come before.
TEST_P(Damage, GivesNoPictureAndLeavesTheNextFileWhole) {
    const DamageCase &c = GetParam();
    const QString path = dir.filePath(c.file);
    writeFile(path, c.bytes());
    const QString whole = dir.filePath("whole.jpg");
    writeFile(whole, noiseJpeg());
    const QImage wholePicture = loadPicture(whole);
    ASSERT_EQ(wholePicture.size(), QSize(1600, 1200));

    EXPECT_EQ(loadPicture(path).isNull(), c.damaged);
    QImage reuse(1600, 1200, QImage::Format_RGB32);
    int orientation = 0;
    EXPECT_EQ(loadPicture(path, reuse, orientation).isNull(), c.damaged);
    const QImage preview = loadPictureForPreview(path, {400, 400});
    EXPECT_EQ(preview.isNull(), c.damaged);
    EXPECT_EQ(pictureDataEndsEarly(path), c.endsEarly);

    EXPECT_EQ(loadPicture(whole), wholePicture);
    EXPECT_EQ(loadPictureForPreview(whole, {400, 400}).size(), QSize(800, 600));
}

INSTANTIATE_TEST_SUITE_P(
    Files, Damage,
    ::testing::Values(
        DamageCase{"WholeJpeg", "a.jpg", [] { return noiseJpeg(); }, false, false},
        DamageCase{"JpegWithACameraTrailer", "a.jpg",
                   [] { return noiseJpeg() + QByteArray(300, '\x7f'); }, false, false},
        DamageCase{"JpegWithBytesInItsData", "a.jpg",
                   [] { return withBytesInData(noiseJpeg(), 40); }, true, false},
        DamageCase{"JpegWithBytesBeforeItsEnd", "a.jpg",
                   [] { return withBytesBeforeEnd(noiseJpeg(), 17); }, true, false},
        DamageCase{"JpegWithBytesBeforeItsScan", "a.jpg",
                   [] { return withBytesBeforeScan(noiseJpeg(), 5); }, true, false},
        DamageCase{"JpegCutShort", "a.jpg", [] { return cutShort(noiseJpeg(), 80); }, true, true},
        DamageCase{"WholeBmp", "a.bmp", [] { return noiseBmp(); }, false, false},
        DamageCase{"BmpWithBytesAfterItsRows", "a.bmp",
                   [] { return noiseBmp() + QByteArray(64, '\0'); }, false, false},
        DamageCase{"BmpCutShort", "a.bmp", [] { return cutShort(noiseBmp(), 90); }, true, true},
        DamageCase{"BmpOneByteShort", "a.bmp", [] { return noiseBmp().chopped(1); }, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

// The decoder's warnings are heard even where the user's logging rules silence every warning.
TEST(DecoderWarnings, AreHeardWhateverTheLoggingRules) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.jpg");
    writeFile(path, withBytesBeforeEnd(noiseJpeg(), 17));
    QLoggingCategory::setFilterRules("*.warning=false\nqt.gui.imageio.jpeg.warning=false");
    const bool refused = loadPicture(path).isNull();
    QLoggingCategory::setFilterRules({});
    EXPECT_TRUE(refused);
}

} // namespace
