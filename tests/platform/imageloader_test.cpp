// How the loader reads what cameras, cards and tools leave behind: EXIF orientation tags, and
// damage that only the decoder sees.

#include "platform/imageloader.h"
#include "platform/jpegdecode.h"
#include "platform/pictureproblem.h"
#include "platform/previewloader.h"
#include "support/filebytes.h"
#include "support/gifbytes.h"
#include "support/hugepng.h"
#include "support/pictureedits.h"
#include "support/webcamjpeg.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <algorithm>
#include <csetjmp>
#include <gtest/gtest.h>
#include <sys/resource.h>

extern "C" {
#include <jpeglib.h>
// after jpeglib.h, whose version it reads
#include <jerror.h>
}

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
    // Turned as Qt's reader turns it.
    QImageReader qt(path);
    qt.setAutoTransform(true);
    EXPECT_EQ(loaded, qt.read().convertToFormat(QImage::Format_RGB32));
}

// Header segments behind the EXIF one, `bytes` in all, as colour profiles and makers' notes
// stand before a camera's picture data.
QByteArray withLongHeader(QByteArray jpeg, int bytes) {
    const int exifEnd = 4 + ((uchar(jpeg[4]) << 8) | uchar(jpeg[5]));
    QByteArray segments;
    for (int left = bytes; left > 0; left -= 60000) {
        const int length = std::min(left, 60000) + 2;
        segments += QByteArray("\xFF\xE2", 2);
        segments += char(length >> 8);
        segments += char(length & 0xFF);
        segments += QByteArray(length - 2, 'p');
    }
    return jpeg.insert(exifEnd, segments);
}

class LongHeader : public ::testing::TestWithParam<int> {
  protected:
    QTemporaryDir dir;
};

// The header is read from the file's start, and further in where its segments run on: the size
// and the EXIF orientation are those of the whole file, however long the header.
TEST_P(LongHeader, GivesTheShapeOfTheWholeFile) {
    const QString path = dir.filePath("photograph.jpg");
    writeFile(path,
              withLongHeader(withExifOrientation(jpegBytes(cornerPicture(), 100), 6), GetParam()));
    ASSERT_GT(QFileInfo(path).size(), GetParam());
    EXPECT_EQ(pictureShape(path), (PictureShape{24, 48, 6}));
    EXPECT_EQ(loadPicture(path).size(), QSize(24, 48));
}

// No more than the first read; past it; past the second read too.
INSTANTIATE_TEST_SUITE_P(Bytes, LongHeader, ::testing::Values(0, 100'000, 360'000));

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

const QByteArray &webcamJpeg() {
    static const QByteArray bytes = restartJpegBytes(noisePicture());
    return bytes;
}

struct DamageCase {
    const char *name;
    const char *file;
    QByteArray (*bytes)();
    bool damaged;
    bool endsEarly;                 // seen from the file's headers and ends, without decoding it
    QByteArray (*same)() = nullptr; // a file it must read the same as, pixel for pixel
};

class Damage : public ::testing::TestWithParam<DamageCase> {
  protected:
    QTemporaryDir dir;
};

// A damaged file gives no picture in every way a picture is read (the run's series, a
// calibration picture, a preview), and the next file reads as if none had come before. A file
// whose decoder only skipped bytes reads as the file without them.
TEST_P(Damage, GivesNoPictureAndLeavesTheNextFileWhole) {
    const DamageCase &c = GetParam();
    const QString path = dir.filePath(c.file);
    writeFile(path, c.bytes());
    const QString whole = dir.filePath("whole.jpg");
    writeFile(whole, noiseJpeg());
    const QImage wholePicture = loadPicture(whole);
    ASSERT_EQ(wholePicture.size(), QSize(1600, 1200));

    const QImage picture = loadPicture(path);
    EXPECT_EQ(picture.isNull(), c.damaged);
    QImage reuse(1600, 1200, QImage::Format_RGB32);
    int orientation = 0;
    const QImage series = loadPicture(path, reuse, orientation);
    EXPECT_EQ(series.isNull(), c.damaged);
    const QImage preview = loadPictureForPreview(path, {400, 400});
    EXPECT_EQ(preview.isNull(), c.damaged);
    EXPECT_EQ(pictureDataEndsEarly(path), c.endsEarly);
    if (c.same != nullptr) {
        const QString same = dir.filePath(QString("same.") + QFileInfo(c.file).suffix());
        writeFile(same, c.same());
        EXPECT_TRUE(picture == loadPicture(same)) << "not the pixels of the file without them";
        EXPECT_TRUE(series == picture);
        EXPECT_TRUE(preview == loadPictureForPreview(same, {400, 400}));
    }

    EXPECT_EQ(loadPicture(whole), wholePicture);
    EXPECT_EQ(loadPictureForPreview(whole, {400, 400}).size(), QSize(800, 600));
}

INSTANTIATE_TEST_SUITE_P(
    Files, Damage,
    ::testing::Values(
        DamageCase{"WholeJpeg", "a.jpg", [] { return noiseJpeg(); }, false, false},
        DamageCase{"JpegWithACameraTrailer", "a.jpg",
                   [] { return noiseJpeg() + QByteArray(300, '\x7f'); }, false, false,
                   [] { return noiseJpeg(); }},
        DamageCase{"JpegWithBytesInItsData", "a.jpg",
                   [] { return withBytesInData(noiseJpeg(), 40); }, true, false},
        // The decoder's first warning, of a harmless kind, hides none after it.
        DamageCase{"JpegWithBytesInItsDataBehindAnUnknownJfifVersion", "a.jpg",
                   [] { return withBytesInData(withJfifVersion2(noiseJpeg()), 40); }, true, false},
        // Bytes skipped between segments or before the end marker lose nothing.
        DamageCase{"JpegWithBytesBeforeItsEnd", "a.jpg",
                   [] { return withBytesBeforeEnd(noiseJpeg(), 17); }, false, false,
                   [] { return noiseJpeg(); }},
        DamageCase{"JpegWithBytesBeforeItsScan", "a.jpg",
                   [] { return withBytesBeforeScan(noiseJpeg(), 5); }, false, false,
                   [] { return noiseJpeg(); }},
        DamageCase{"JpegOfAnUnknownJfifVersionWithBytesBeforeItsEnd", "a.jpg",
                   [] { return withBytesBeforeEnd(withJfifVersion2(noiseJpeg()), 17); }, false,
                   false, [] { return noiseJpeg(); }},
        // Bytes between the start marker and the first segment: the file is a JPEG all the same,
        // read by the one decoder that hears its damage.
        DamageCase{"JpegWithBytesAfterItsStart", "a.jpg",
                   [] { return withBytesAfterStart(noiseJpeg(), 2); }, false, false,
                   [] { return noiseJpeg(); }},
        DamageCase{"JpegWithBytesAfterItsStartCutShort", "a.jpg",
                   [] { return cutShort(withBytesAfterStart(noiseJpeg(), 2), 60); }, true, true},
        DamageCase{"WebcamJpeg", "a.jpg", [] { return webcamJpeg(); }, false, false},
        DamageCase{"WebcamJpegWithBytesBeforeEachRestart", "a.jpg",
                   [] { return withBytesBeforeRestarts(webcamJpeg()); }, false, false,
                   [] { return webcamJpeg(); }},
        DamageCase{"WebcamJpegWithARestartMarkerLost", "a.jpg",
                   [] { return withoutRestartMarker(withBytesBeforeRestarts(webcamJpeg()), 40); },
                   true, false},
        DamageCase{"JpegWithABadHuffmanCode", "a.jpg",
                   [] { return withBadHuffmanCode(noiseJpeg()); }, true, false},
        DamageCase{"WebcamJpegWithABadHuffmanCode", "a.jpg",
                   [] { return withBadHuffmanCode(withBytesBeforeRestarts(webcamJpeg())); }, true,
                   false},
        DamageCase{"JpegCutShort", "a.jpg", [] { return cutShort(noiseJpeg(), 80); }, true, true},
        DamageCase{"JpegCutShortBehindAnUnknownJfifVersion", "a.jpg",
                   [] { return cutShort(withJfifVersion2(noiseJpeg()), 80); }, true, true},
        DamageCase{"WebcamJpegCutShort", "a.jpg",
                   [] { return cutShort(withBytesBeforeRestarts(webcamJpeg()), 80); }, true, true},
        DamageCase{"WholeBmp", "a.bmp", [] { return noiseBmp(); }, false, false},
        DamageCase{"BmpWithBytesAfterItsRows", "a.bmp",
                   [] { return noiseBmp() + QByteArray(64, '\0'); }, false, false,
                   [] { return noiseBmp(); }},
        DamageCase{"BmpCutShort", "a.bmp", [] { return cutShort(noiseBmp(), 90); }, true, true},
        DamageCase{"BmpOneByteShort", "a.bmp", [] { return noiseBmp().chopped(1); }, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

// The decoder is heard by its own interface, not through Qt's log: the user's logging rules,
// even where they silence every warning, change nothing.
TEST(DecoderWarnings, AreHeardWhateverTheLoggingRules) {
    QTemporaryDir dir;
    const QString damaged = dir.filePath("a.jpg");
    writeFile(damaged, withBytesInData(noiseJpeg(), 40));
    const QString skipped = dir.filePath("b.jpg");
    writeFile(skipped, withBytesBeforeEnd(noiseJpeg(), 17));
    const QString whole = dir.filePath("c.jpg");
    writeFile(whole, noiseJpeg());
    QLoggingCategory::setFilterRules("*.warning=false\nqt.gui.imageio.jpeg.warning=false");
    const bool refused = loadPicture(damaged).isNull();
    const QImage taken = loadPicture(skipped);
    QLoggingCategory::setFilterRules({});
    EXPECT_TRUE(refused);
    EXPECT_TRUE(taken == loadPicture(whole));
}

// Damage is told by the kind of the decoder's warning: what loses picture data, and nothing
// else.
TEST(DecoderWarnings, DamageIsWhatLosesPictureData) {
    for (const int lost : {JWRN_JPEG_EOF, JWRN_HIT_MARKER, JWRN_HUFF_BAD_CODE, JWRN_ARITH_BAD_CODE,
                           JWRN_MUST_RESYNC, JWRN_BOGUS_PROGRESSION})
        EXPECT_TRUE(losesPictureData(lost)) << lost;
    for (const int kept : {JWRN_EXTRANEOUS_DATA, JWRN_JFIF_MAJOR, JWRN_ADOBE_XFORM, JWRN_BOGUS_ICC,
                           JWRN_NOT_SEQUENTIAL, JWRN_TOO_MUCH_DATA})
        EXPECT_FALSE(losesPictureData(kept)) << kept;
}

// What libjpeg itself warns of while it decodes `jpeg` whole, in order.
std::vector<int> libjpegWarnings(const QByteArray &jpeg) {
    struct Heard {
        jpeg_error_mgr errors{};
        std::jmp_buf jump{};
        std::vector<int> warnings;
    } heard;
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&heard.errors);
    info.client_data = &heard;
    heard.errors.error_exit = [](j_common_ptr c) {
        std::longjmp(static_cast<Heard *>(c->client_data)->jump, 1);
    };
    heard.errors.emit_message = [](j_common_ptr c, int level) {
        if (level < 0)
            static_cast<Heard *>(c->client_data)->warnings.push_back(c->err->msg_code);
    };
    jpeg_create_decompress(&info);
    if (setjmp(heard.jump) == 0) {
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                     static_cast<unsigned long>(jpeg.size()));
        jpeg_read_header(&info, TRUE);
        jpeg_start_decompress(&info);
        std::vector<unsigned char> row(std::size_t(info.output_width) * info.output_components);
        JSAMPROW rows[] = {row.data()};
        while (info.output_scanline < info.output_height)
            jpeg_read_scanlines(&info, rows, 1);
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return heard.warnings;
}

// The damaged files of the table as libjpeg reads them: each loses its data by the warning it
// stands for, so the table above shows the loader hears that warning.
TEST(DecoderWarnings, TheDamagedFilesRaiseTheirWarnings) {
    struct Raised {
        const char *name;
        QByteArray jpeg;
        int warning;
    };
    for (const Raised &c :
         {Raised{"bad Huffman code", withBadHuffmanCode(noiseJpeg()), JWRN_HUFF_BAD_CODE},
          Raised{"bad Huffman code between restarts",
                 withBadHuffmanCode(withBytesBeforeRestarts(webcamJpeg())), JWRN_HUFF_BAD_CODE},
          Raised{"cut short", cutShort(noiseJpeg(), 80), JWRN_JPEG_EOF},
          Raised{"restart marker lost",
                 withoutRestartMarker(withBytesBeforeRestarts(webcamJpeg()), 40),
                 JWRN_MUST_RESYNC}}) {
        SCOPED_TRACE(c.name);
        const std::vector<int> warnings = libjpegWarnings(c.jpeg);
        ASSERT_FALSE(warnings.empty());
        const auto lost = std::find_if(warnings.begin(), warnings.end(), losesPictureData);
        ASSERT_NE(lost, warnings.end());
        EXPECT_EQ(*lost, c.warning);
    }
    EXPECT_EQ(libjpegWarnings(noiseJpeg()), std::vector<int>{});
}

struct QtPixelsCase {
    const char *name;
    QByteArray (*bytes)();
};

class JpegPixels : public ::testing::TestWithParam<QtPixelsCase> {};

// libjpeg decodes every kind of JPEG into the very pixels Qt's reader gives, whole and at the
// size a preview asks for.
TEST_P(JpegPixels, AreQtsPixels) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.jpg");
    writeFile(path, GetParam().bytes());
    QImageReader qt(path);
    const QImage expected = qt.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    EXPECT_TRUE(loadPicture(path) == expected);
    QImage reuse(expected.size(), QImage::Format_RGB32);
    const uchar *pixels = reuse.constBits();
    int orientation = 0;
    const QImage series = loadPicture(path, reuse, orientation);
    EXPECT_TRUE(series == expected);
    EXPECT_EQ(series.constBits(), pixels) << "decoded into the pixels it was given";

    QImageReader qtHalf(path);
    qtHalf.setScaledSize(expected.size() / 2);
    const QImage half = loadPictureForPreview(path, expected.size() / 2);
    EXPECT_EQ(half.size(), expected.size() / 2);
    EXPECT_TRUE(half == qtHalf.read().convertToFormat(QImage::Format_RGB32));
}

QByteArray writtenByQt(const QImage &picture, int quality, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return bytes;
}

QImage oddPicture() { return noisePicture().copy(3, 5, 642, 486); }

INSTANTIATE_TEST_SUITE_P(
    Kinds, JpegPixels,
    ::testing::Values(
        QtPixelsCase{"Quality90", [] { return writtenByQt(oddPicture(), 90); }},
        QtPixelsCase{"Quality100", [] { return writtenByQt(oddPicture(), 100); }},
        QtPixelsCase{"Progressive", [] { return writtenByQt(oddPicture(), 85, true); }},
        QtPixelsCase{"Grey",
                     [] {
                         return writtenByQt(oddPicture().convertToFormat(QImage::Format_Grayscale8),
                                            90);
                     }},
        QtPixelsCase{"WithRestarts", [] { return restartJpegBytes(oddPicture(), 80, 2); }},
        QtPixelsCase{"Cmyk", [] { return libjpegBytes(oddPicture(), 75, 0, true); }}),
    [](const auto &info) { return std::string(info.param.name); });

struct GifCase {
    const char *name;
    QByteArray (*bytes)();
    QSize size; // as decoded
};

class GifSize : public ::testing::TestWithParam<GifCase> {};

// The size read from a GIF's header is the size it decodes to: its logical screen, not its
// first frame's, so Start's check and the run agree.
TEST_P(GifSize, IsTheSizeItDecodesTo) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.gif");
    writeFile(path, GetParam().bytes());
    const QSize size = GetParam().size;
    EXPECT_EQ(pictureShape(path), (PictureShape{size.width(), size.height(), 1}));
    EXPECT_EQ(loadPicture(path).size(), size);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GifSize,
    ::testing::Values(
        GifCase{"FrameOnATallerScreen",
                [] { return gifBytes(320, 4000, 0, 0, 320, 240); },
                {320, 4000}},
        GifCase{
            "FrameFillingTheScreen", [] { return gifBytes(320, 240, 0, 0, 320, 240); }, {320, 240}},
        // A screen without a size takes the first frame's right and bottom edges.
        GifCase{"ScreenWithoutASize", [] { return gifBytes(0, 0, 10, 20, 30, 40, 600); }, {40, 60}},
        GifCase{"ScreenWithoutAHeight", [] { return gifBytes(50, 0, 10, 20, 30, 40); }, {50, 60}}),
    [](const auto &info) { return std::string(info.param.name); });

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A file named ".gif" without a GIF's signature: Qt's GIF reader, chosen by the name, decoded its
// 14500 x 14500 screen (840 MB) to tell whether it could read it, at every header read. It is
// refused as not readable, and neither its header read nor its load decodes anything.
TEST(GifHeader, WithABogusSignatureIsNotReadableAndDecodesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.gif");
    writeFile(path, bogusGifBytes());
    ASSERT_EQ(fileBytes(path).size(), 50);
    const long before = peakKilobytes();

    EXPECT_FALSE(pictureShape(path).known());
    EXPECT_FALSE(pictureSize(path).isValid());
    EXPECT_TRUE(loadPicture(path).isNull());
    EXPECT_TRUE(loadPictureForPreview(path, {100, 100}).isNull());
    EXPECT_EQ(pictureProblem(path).kind, PictureFault::UnknownFormat);
    EXPECT_EQ(pictureRefusalText(path),
              "This file is named or made like a picture, but cannot be read as one: it is "
              "damaged or in a format Tolvex does not read. Save it as JPEG or PNG.");

    EXPECT_LT(peakKilobytes() - before, 100 * 1024) << "a picture was allocated";
}

// A small picture as Qt writes it in `format`.
QByteArray smallPictureBytes(const char *format) {
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    return pictureBytes(picture, format);
}

// The same picture as a plain-text PPM, one pixel a line.
QByteArray asciiPpmBytes() {
    QByteArray bytes = "P3\n64 48\n255\n";
    for (int i = 0; i < 64 * 48; ++i)
        bytes += QByteArray::number(i % 256) + " 20 30\n";
    return bytes;
}

struct FormatCase {
    const char *name;
    const char *file;
    QByteArray (*bytes)();
    QSize size;
};

class FormatEnds : public ::testing::TestWithParam<FormatCase> {
  protected:
    QTemporaryDir dir;
};

// Every format the loader reads tells its size before it is decoded, the size it decodes to, and
// a copy cut short is found damaged without tracing it, as the run finds it: Start's check and
// the run agree on every file.
TEST_P(FormatEnds, TellTheDecodedSizeAndACopyCutShort) {
    const FormatCase &c = GetParam();
    const QByteArray whole = c.bytes();
    ASSERT_FALSE(whole.isEmpty());
    const QString path = dir.filePath(c.file);
    writeFile(path, whole);
    EXPECT_EQ(pictureShape(path), (PictureShape{c.size.width(), c.size.height(), 1}));
    EXPECT_EQ(loadPicture(path).size(), c.size);
    EXPECT_FALSE(pictureDataEndsEarly(path));

    const QString cut = dir.filePath(QString("cut ") + c.file);
    writeFile(cut, cutShort(whole, 60));
    EXPECT_TRUE(loadPicture(cut).isNull());
    EXPECT_TRUE(loadPictureForPreview(cut, {100, 100}).isNull());
    const PictureShape shape = pictureShape(cut);
    if (shape.known()) {
        EXPECT_TRUE(pictureDataEndsEarly(cut)) << "Start would take it";
        EXPECT_EQ(pictureProblem(cut).kind, PictureFault::Damaged);
    } else {
        EXPECT_NE(pictureProblem(cut).kind, PictureFault::NotAPicture) << "it would be left out";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FormatEnds,
    ::testing::Values(
        FormatCase{
            "Gif", "a.gif", [] { return gifBytes(320, 240, 0, 0, 320, 240, 300); }, {320, 240}},
        FormatCase{"Icon", "a.ico", [] { return smallPictureBytes("ICO"); }, {64, 48}},
        FormatCase{"Cursor", "a.cur", [] { return smallPictureBytes("CUR"); }, {64, 48}},
        FormatCase{"XBitmap", "a.xbm", [] { return smallPictureBytes("XBM"); }, {64, 48}},
        FormatCase{"XPixmap", "a.xpm", [] { return smallPictureBytes("XPM"); }, {64, 48}},
        FormatCase{"Ppm", "a.ppm", [] { return smallPictureBytes("PPM"); }, {64, 48}},
        FormatCase{"Pgm", "a.pgm", [] { return smallPictureBytes("PGM"); }, {64, 48}},
        FormatCase{"Pbm", "a.pbm", [] { return smallPictureBytes("PBM"); }, {64, 48}},
        FormatCase{"PlainTextPpm", "a.ppm", asciiPpmBytes, {64, 48}}),
    [](const auto &info) { return std::string(info.param.name); });

struct ClaimCase {
    const char *name;
    const char *file;
    QByteArray (*bytes)();
    QSize claimed;
};

class HugeHeader : public ::testing::TestWithParam<ClaimCase> {};

// A file of a few bytes whose header claims a huge picture: decoding it cost seconds and a
// gigabyte. Its size is told (Start refuses it as not the centre image's), and no step decodes
// it: it is damaged.
TEST_P(HugeHeader, OfASmallFileIsToldAndNeverDecoded) {
    const ClaimCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(c.file);
    writeFile(path, c.bytes());
    ASSERT_LT(fileBytes(path).size(), 1024);
    const long before = peakKilobytes();

    EXPECT_EQ(pictureSize(path), c.claimed);
    EXPECT_TRUE(pictureDataEndsEarly(path));
    EXPECT_TRUE(loadPicture(path).isNull());
    QImage reuse(64, 48, QImage::Format_RGB32);
    int orientation = 0;
    EXPECT_TRUE(loadPicture(path, reuse, orientation).isNull());
    EXPECT_TRUE(loadPictureForPreview(path, {400, 400}).isNull());
    EXPECT_EQ(pictureProblem(path).kind, PictureFault::Damaged);

    EXPECT_LT(peakKilobytes() - before, 100 * 1024) << "a picture was allocated";
}

INSTANTIATE_TEST_SUITE_P(
    Files, HugeHeader,
    ::testing::Values(
        ClaimCase{"Gif",
                  "a.gif",
                  [] { return gifBytes(16383, 16383, 0, 0, 1, 1).left(35); },
                  {16383, 16383}},
        ClaimCase{"XBitmap",
                  "a.xbm",
                  [] {
                      return QByteArray("#define a_width 16383\n#define a_height 16383\n"
                                        "static char a_bits[] = {0x00,")
                          .leftJustified(76, ' ');
                  },
                  {16383, 16383}},
        ClaimCase{"Png", "a.png", [] { return hugePngHeader(16000, 16000); }, {16000, 16000}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
