#include "platform/picturesigns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void append(Bytes &bytes, std::initializer_list<int> values) {
    for (const int v : values)
        bytes.push_back(static_cast<unsigned char>(v));
}

// A segment with its two length bytes: marker, then `payload` bytes of `fill`.
void segment(Bytes &bytes, int marker, int payload, int fill = 0x11) {
    append(bytes, {0xFF, marker, (payload + 2) >> 8, (payload + 2) & 0xFF});
    bytes.insert(bytes.end(), static_cast<std::size_t>(payload), static_cast<unsigned char>(fill));
}

// Compressed data as an encoder writes it: 0xFF stuffed with 0, and a restart marker.
void scanData(Bytes &bytes) {
    append(bytes, {0x12, 0x34, 0xFF, 0x00, 0x56, 0xFF, 0xD0, 0x78, 0xFF, 0x00, 0x9A});
}

// A baseline JPEG's layout: the picture's headers (with an EXIF thumbnail that holds its own end
// marker), one scan, the end marker.
Bytes baselineJpeg() {
    Bytes bytes;
    append(bytes, {0xFF, 0xD8});
    segment(bytes, 0xE1, 20, 0xD9); // payload full of 0xD9, and a thumbnail's FF D9 inside
    bytes[bytes.size() - 3] = 0xFF;
    segment(bytes, 0xDB, 67);
    segment(bytes, 0xC0, 15);
    segment(bytes, 0xC4, 30);
    segment(bytes, 0xDA, 10);
    scanData(bytes);
    append(bytes, {0xFF, 0xD9});
    return bytes;
}

TEST(JpegDataComplete, AWholeFileIsCompleteAndEveryCutOfItIsNot) {
    const Bytes whole = baselineJpeg();
    EXPECT_TRUE(jpegDataComplete(whole));
    EXPECT_TRUE(endsWithJpegEnd(whole));
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        const std::span<const unsigned char> part(whole.data(), cut);
        EXPECT_FALSE(jpegDataComplete(part)) << "cut at " << cut;
    }
}

// A PNG's layout: the signature, then chunks of length, type, data and checksum, the last IEND.
void chunk(Bytes &bytes, const char *type, int length) {
    append(bytes, {length >> 24, (length >> 16) & 0xFF, (length >> 8) & 0xFF, length & 0xFF});
    bytes.insert(bytes.end(), type, type + 4);
    bytes.insert(bytes.end(), static_cast<std::size_t>(length), 0x49); // data full of 'I'
    append(bytes, {0xAE, 0x42, 0x60, 0x82});
}

Bytes wholePng() {
    Bytes bytes;
    append(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
    chunk(bytes, "IHDR", 13);
    chunk(bytes, "IDAT", 300);
    chunk(bytes, "IDAT", 12);
    // "IEND" in a chunk's data ends nothing.
    const std::string_view inData = "IEND";
    std::copy(inData.begin(), inData.end(), bytes.end() - 4 - 12);
    chunk(bytes, "IEND", 0);
    return bytes;
}

TEST(PngDataComplete, AWholeFileIsCompleteAndEveryCutOfItIsNot) {
    const Bytes whole = wholePng();
    EXPECT_TRUE(isPng(whole));
    EXPECT_TRUE(endsWithPngEnd(whole));
    EXPECT_TRUE(pngDataComplete(whole));
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        const std::span<const unsigned char> part(whole.data(), cut);
        EXPECT_FALSE(pngDataComplete(part)) << "cut at " << cut;
        EXPECT_FALSE(endsWithPngEnd(part)) << "cut at " << cut;
    }
}

TEST(PngDataComplete, BytesAfterTheEndChunkAreAllowedAndNoPngIsComplete) {
    Bytes trailer = wholePng();
    append(trailer, {0, 0, 0, 0});
    EXPECT_FALSE(endsWithPngEnd(trailer));
    EXPECT_TRUE(pngDataComplete(trailer));
    Bytes notPng = wholePng();
    notPng[1] = 'Q';
    EXPECT_FALSE(isPng(notPng));
    EXPECT_FALSE(pngDataComplete(notPng));
}

TEST(JpegDataComplete, BytesAfterTheEndMarkerAreAllowed) {
    Bytes trailer = baselineJpeg();
    append(trailer, {0, 0, 0, 0, 'f', 't', 'y', 'p'}); // padding, a video after the picture
    EXPECT_FALSE(endsWithJpegEnd(trailer));
    EXPECT_TRUE(jpegDataComplete(trailer));
}

TEST(JpegDataComplete, AProgressiveFileWithManyScansIsComplete) {
    Bytes bytes;
    append(bytes, {0xFF, 0xD8});
    segment(bytes, 0xC2, 15);
    for (int scan = 0; scan < 3; ++scan) {
        segment(bytes, 0xC4, 20);
        segment(bytes, 0xDA, 10);
        scanData(bytes);
    }
    append(bytes, {0xFF, 0xD9});
    EXPECT_TRUE(jpegDataComplete(bytes));
    bytes.erase(bytes.end() - 2, bytes.end()); // the end marker
    EXPECT_FALSE(jpegDataComplete(bytes));
}

TEST(JpegDataComplete, NoJpegIsComplete) {
    const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0xFF, 0xD9};
    EXPECT_FALSE(jpegDataComplete(png));
    EXPECT_FALSE(isJpeg(png));
    EXPECT_TRUE(isJpeg(baselineJpeg()));
}

struct NameCase {
    const char *name;
    bool picture;
};

TEST(NamedLikePicture, CommonPictureSuffixesInAnyCase) {
    const NameCase cases[] = {{"seg01.jpg", true},     {"SEG01.JPG", true},  {"a.JpEg", true},
                              {"scan.png", true},      {"scan.tif", true},   {"scan.tiff", true},
                              {"phone.heic", true},    {"notes.txt", false}, {"Thumbs.db", false},
                              {"jpg", false},          {"model.obj", false}, {"a.jpg.txt", false},
                              {"archive.jpgx", false}, {"", false}};
    for (const NameCase &c : cases)
        EXPECT_EQ(namedLikePicture(c.name), c.picture) << c.name;
}

struct StartCase {
    const char *name;
    std::string bytes;
    bool picture;
};

TEST(StartsLikePicture, TheFirstBytesOfCommonFormats) {
    using namespace std::string_literals;
    const std::string bmpHeader = "BM"s + std::string(12, '\0') + "\x28\0\0\0"s;
    const StartCase cases[] = {
        {"jpeg", "\xFF\xD8\xFF\xE0"s, true},
        {"jpeg with bytes before its first segment", "\xFF\xD8\0\0\xFF\xE0"s, true},
        {"png", "\x89PNG\r\n\x1A\n"s, true},
        {"gif", "GIF89a"s, true},
        {"tiff, Intel order", "II*\0\x08\0\0\0"s, true},
        {"tiff, Motorola order", "MM\0*\0\0\0\x08"s, true},
        {"webp", "RIFF\x10\0\0\0WEBPVP8 "s, true},
        {"heic",
         "\0\0\0\x18"
         "ftypheic"s,
         true},
        {"bmp", bmpHeader, true},
        {"text beginning with BM", "BMW service notes, 2024"s, false},
        {"wave sound", "RIFF\x10\0\0\0WAVEfmt "s, false},
        {"mp4 video",
         "\0\0\0\x18"
         "ftypisom"s,
         false},
        {"thumbnail database", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"s, false},
        {"text", "notes"s, false},
        {"empty", ""s, false},
    };
    for (const StartCase &c : cases) {
        const auto *data = reinterpret_cast<const unsigned char *>(c.bytes.data());
        EXPECT_EQ(startsLikePicture({data, c.bytes.size()}), c.picture) << c.name;
    }
}

// A BMP's headers as a writer lays them out: file header, then an info header of `infoSize`
// bytes (12: the oldest, with 16-bit sizes).
Bytes bmpHeader(int infoSize, int width, int height, int bits, int compression = 0,
                unsigned imageSize = 0) {
    const auto le = [](Bytes &bytes, unsigned value, int count) {
        for (int i = 0; i < count; ++i)
            bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    };
    Bytes bytes{'B', 'M'};
    le(bytes, 0, 4); // the file size: often wrong, so never read
    le(bytes, 0, 4);
    le(bytes, static_cast<unsigned>(14 + infoSize), 4); // the pixels follow the headers
    le(bytes, static_cast<unsigned>(infoSize), 4);
    if (infoSize == 12) {
        le(bytes, static_cast<unsigned>(width), 2);
        le(bytes, static_cast<unsigned>(height), 2);
        le(bytes, 1, 2);
        le(bytes, static_cast<unsigned>(bits), 2);
        return bytes;
    }
    le(bytes, static_cast<unsigned>(width), 4);
    le(bytes, static_cast<unsigned>(height), 4);
    le(bytes, 1, 2);
    le(bytes, static_cast<unsigned>(bits), 2);
    le(bytes, static_cast<unsigned>(compression), 4);
    le(bytes, imageSize, 4);
    bytes.resize(static_cast<std::size_t>(14 + infoSize), 0);
    return bytes;
}

struct BmpCase {
    const char *name;
    Bytes header;
    std::uint64_t wholeSize; // the headers and every row the header asks for
};

// Each layout is complete at its whole size and after, and short by one byte is not: rows
// padded to 4 bytes, a top-down picture (negative height), the oldest header, compressed data.
TEST(BmpDataComplete, TheFileHoldsEveryRowItsHeaderAsksFor) {
    const BmpCase cases[] = {
        {"24-bit, rows padded", bmpHeader(40, 5, 3, 24), 54 + 16 * 3},
        {"32-bit, top down", bmpHeader(40, 10, -4, 32), 54 + 40 * 4},
        {"1-bit", bmpHeader(40, 33, 2, 1), 54 + 8 * 2},
        {"bit fields, V5 header", bmpHeader(124, 7, 2, 32, 3), 138 + 28 * 2},
        {"oldest header", bmpHeader(12, 5, 3, 24), 26 + 16 * 3},
        {"run-length coded", bmpHeader(40, 100, 100, 8, 1, 500), 54 + 500},
    };
    for (const BmpCase &c : cases) {
        EXPECT_TRUE(bmpDataComplete(c.header, c.wholeSize)) << c.name;
        EXPECT_TRUE(bmpDataComplete(c.header, c.wholeSize + 100)) << c.name;
        EXPECT_FALSE(bmpDataComplete(c.header, c.wholeSize - 1)) << c.name;
    }
}

TEST(BmpDataComplete, AHeaderCutShortOrNoBmpIsNotComplete) {
    const Bytes header = bmpHeader(40, 5, 3, 24);
    EXPECT_FALSE(bmpDataComplete(std::span(header).first(30), 1000));
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.resize(64, 0);
    EXPECT_FALSE(bmpDataComplete(png, 1000));
    EXPECT_FALSE(isBmp(png));
    EXPECT_TRUE(isBmp(header));
}

} // namespace

namespace {

// An EXIF segment whose first directory holds one entry: `tag` of `type` with `value`.
std::vector<unsigned char> exifSegment(bool littleEndian, unsigned tag, unsigned type,
                                       unsigned value) {
    const auto two = [&](unsigned v) {
        const auto low = static_cast<unsigned char>(v), high = static_cast<unsigned char>(v >> 8);
        return littleEndian ? std::vector<unsigned char>{low, high}
                            : std::vector<unsigned char>{high, low};
    };
    std::vector<unsigned char> bytes = {'E', 'x', 'i', 'f', 0, 0};
    const std::vector<unsigned char> order =
        littleEndian ? std::vector<unsigned char>{'I', 'I', 42, 0, 8, 0, 0, 0}
                     : std::vector<unsigned char>{'M', 'M', 0, 42, 0, 0, 0, 8};
    bytes.insert(bytes.end(), order.begin(), order.end());
    for (const auto &part : {two(1), two(tag), two(type), std::vector<unsigned char>(4, 0)})
        bytes.insert(bytes.end(), part.begin(), part.end());
    bytes[bytes.size() - 4 + (littleEndian ? 0 : 3)] = 1; // a count of 1
    for (const auto &part : {two(value), two(0)})
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// A GIF's layout: screen with a colour table, an extension, a frame with a local table and two
// data blocks, the trailer.
std::vector<unsigned char> wholeGif() {
    std::vector<unsigned char> gif = {'G', 'I', 'F', '8', '9', 'a', 4, 0, 3, 0, 0x80, 0, 0};
    gif.insert(gif.end(), 6, 0x3B);                    // two colours, each byte the trailer's
    append(gif, {0x21, 0xF9, 4, 0, 0, 0, 0, 0});       // graphic control
    append(gif, {0x2C, 0, 0, 0, 0, 4, 0, 3, 0, 0x80}); // a frame, a local table
    gif.insert(gif.end(), 6, 0x3B);
    append(gif, {2, 3, 0x3B, 0x3B, 0x3B, 1, 0x3B, 0, 0x3B}); // code size, two blocks, the end
    return gif;
}

TEST(GifDataComplete, AWholeFileIsCompleteAndEveryCutOfItIsNot) {
    const std::vector<unsigned char> whole = wholeGif();
    EXPECT_TRUE(gifDataComplete(whole));
    std::vector<unsigned char> trailing = whole;
    append(trailing, {0, 0, 0});
    EXPECT_TRUE(gifDataComplete(trailing)) << "bytes after the trailer";
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(gifDataComplete(std::span(whole.data(), size))) << size;
}

TEST(XbmDataComplete, HoldsEveryByteItsSizeAsksFor) {
    const std::string whole = "#define a_width 9\n#define a_height 2\nstatic char a_bits[] = {\n"
                              "0x01, 0x02, 0x03, 0x04 };\n";
    const auto bytes = [](std::string_view text) {
        return std::span(reinterpret_cast<const unsigned char *>(text.data()), text.size());
    };
    EXPECT_TRUE(isXbm(bytes(whole)));
    EXPECT_EQ(xbmPictureSize(bytes(whole)).width, 9);
    EXPECT_EQ(xbmPictureSize(bytes(whole)).height, 2);
    EXPECT_TRUE(xbmDataComplete(bytes(whole)));
    for (std::size_t size = 0; size < whole.size() - 3; ++size)
        EXPECT_FALSE(xbmDataComplete(bytes(std::string_view(whole).substr(0, size)))) << size;
    std::string shortOfAByte = whole;
    shortOfAByte.replace(shortOfAByte.find(", 0x04"), 6, "");
    EXPECT_FALSE(xbmDataComplete(bytes(shortOfAByte)));
}

// A file holds at most about 8000 pixels a byte, and a few million pixels always pass.
TEST(FileCanHoldPicture, AtMostTheDensestFormatsPixelsAByte) {
    EXPECT_TRUE(fileCanHoldPicture(35, 2048, 2048));
    EXPECT_FALSE(fileCanHoldPicture(35, 2048, 2049));
    EXPECT_FALSE(fileCanHoldPicture(35, 16383, 16383));
    EXPECT_TRUE(fileCanHoldPicture(1000, 8256, 1000));
    EXPECT_FALSE(fileCanHoldPicture(1000, 8257, 1000));
    EXPECT_TRUE(fileCanHoldPicture(5'000'000, 6000, 4000));
    EXPECT_TRUE(fileCanHoldPicture(0, 0, 0)) << "no size claimed";
}

} // namespace

TEST(ExifOrientation, IsTheOrientationTagOfTheFirstDirectoryInEitherByteOrder) {
    EXPECT_EQ(exifOrientation(exifSegment(true, 0x0112, 3, 6)), 6);
    EXPECT_EQ(exifOrientation(exifSegment(false, 0x0112, 3, 8)), 8);
    EXPECT_EQ(exifOrientation(exifSegment(false, 0x0112, 3, 1)), 1);
    // No orientation: another tag, another type, a value EXIF does not number, a cut segment,
    // no EXIF at all.
    EXPECT_EQ(exifOrientation(exifSegment(true, 0x0110, 3, 6)), 0);
    EXPECT_EQ(exifOrientation(exifSegment(true, 0x0112, 4, 6)), 0);
    EXPECT_EQ(exifOrientation(exifSegment(true, 0x0112, 3, 9)), 0);
    const std::vector<unsigned char> whole = exifSegment(true, 0x0112, 3, 6);
    for (std::size_t size = 0; size < whole.size() - 2; ++size)
        EXPECT_EQ(exifOrientation(std::span(whole.data(), size)), 0) << size;
    std::vector<unsigned char> xmp = whole;
    xmp[0] = 'h';
    EXPECT_EQ(exifOrientation(xmp), 0);
}

TEST(GifPictureSize, IsTheScreenOrTheFirstFramesEdgesAndNothingWhenCut) {
    // Screen 0 x 0, no colour table, a frame at (2, 3) of 4 x 5.
    const std::vector<unsigned char> gif = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0,
                                            0,   ',', 2,   0,   3,   0,   4, 0, 5, 0, 0};
    EXPECT_EQ(gifPictureSize(gif).width, 6);
    EXPECT_EQ(gifPictureSize(gif).height, 8);
    for (std::size_t size = 0; size < gif.size() - 1; ++size)
        EXPECT_EQ(gifPictureSize(std::span(gif.data(), size)).width, 0) << size;
    std::vector<unsigned char> screen = gif;
    screen[6] = 44;
    screen[8] = 33;
    EXPECT_EQ(gifPictureSize(std::span(screen.data(), 13)).width, 44);
    EXPECT_EQ(gifPictureSize(std::span(screen.data(), 13)).height, 33);
    screen[4] = '8'; // GIF88a: no GIF
    EXPECT_EQ(gifPictureSize(screen).width, 0);
}
