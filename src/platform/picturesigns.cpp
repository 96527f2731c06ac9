#include "platform/picturesigns.h"

#include <algorithm>
#include <array>
#include <cstring>

using namespace std::string_view_literals;

namespace {

bool startsWith(std::span<const unsigned char> bytes, std::string_view sign, std::size_t at = 0) {
    return bytes.size() >= at + sign.size() &&
           std::memcmp(bytes.data() + at, sign.data(), sign.size()) == 0;
}

unsigned readLE32(std::span<const unsigned char> bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (unsigned(bytes[at + 3]) << 24);
}

unsigned readLE16(std::span<const unsigned char> bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8);
}

// A signed 32-bit size (a BMP stored top down has a negative height), without its sign.
std::uint64_t readMagnitude32(std::span<const unsigned char> bytes, std::size_t at) {
    const auto value = static_cast<std::int64_t>(static_cast<std::int32_t>(readLE32(bytes, at)));
    return static_cast<std::uint64_t>(value < 0 ? -value : value);
}

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view pngEnd = "\0\0\0\0IEND\xAE\x42\x60\x82"sv;

constexpr unsigned char markerByte = 0xFF;
constexpr unsigned char endOfImage = 0xD9;
constexpr unsigned char startOfScan = 0xDA;

// Markers that stand alone, without a length: the restart markers and the start of the image.
bool standsAlone(unsigned char marker) {
    return (marker >= 0xD0 && marker <= 0xD7) || marker == 0xD8 || marker == 0x01;
}

} // namespace

bool namedLikePicture(std::string_view fileName) {
    static constexpr std::array<std::string_view, 22> suffixes = {
        "jpg",  "jpeg", "jpe",  "jfif", "png", "bmp", "dib", "gif", "tif", "tiff", "webp",
        "heic", "heif", "avif", "ppm",  "pgm", "pbm", "pnm", "xbm", "xpm", "ico",  "cur"};
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string_view suffix = fileName.substr(dot + 1);
    return std::any_of(suffixes.begin(), suffixes.end(), [&](std::string_view known) {
        return known.size() == suffix.size() &&
               std::equal(known.begin(), known.end(), suffix.begin(), [](char a, char b) {
                   return a == (b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b);
               });
    });
}

// The start-of-image marker alone: libjpeg reads a file from it and skips what stands before the
// next marker, so a file that starts with it is read as a JPEG whatever follows.
bool isJpeg(std::span<const unsigned char> file) { return startsWith(file, "\xFF\xD8"); }

bool isPng(std::span<const unsigned char> file) { return startsWith(file, pngSignature); }

bool endsWithPngEnd(std::span<const unsigned char> file) {
    return file.size() >= pngEnd.size() && startsWith(file, pngEnd, file.size() - pngEnd.size());
}

bool pngDataComplete(std::span<const unsigned char> file) {
    if (!isPng(file))
        return false;
    std::size_t at = pngSignature.size();
    // Each chunk: its data length, its type, the data and a checksum of four bytes.
    while (file.size() - at >= 12) {
        const std::size_t length = (std::size_t(file[at]) << 24) | (file[at + 1] << 16) |
                                   (file[at + 2] << 8) | file[at + 3];
        if (file.size() - at - 12 < length)
            return false;
        if (startsWith(file, "IEND", at + 4))
            return true;
        at += 12 + length;
    }
    return false;
}

bool isGif(std::span<const unsigned char> file) {
    return startsWith(file, "GIF87a") || startsWith(file, "GIF89a");
}

namespace {

// Moves `at` past a GIF's sub-blocks and their empty end; false when the file ends first.
bool passSubBlocks(std::span<const unsigned char> b, std::size_t &at) {
    while (at < b.size() && b[at] != 0)
        at += std::size_t(b[at]) + 1;
    if (at >= b.size())
        return false;
    ++at;
    return true;
}

// The bytes of a colour table that `flags` (a screen's or a frame's) announce.
std::size_t colourTableBytes(unsigned char flags) {
    return flags & 0x80 ? std::size_t(3) << ((flags & 7) + 1) : 0;
}

} // namespace

bool gifDataComplete(std::span<const unsigned char> b) {
    constexpr std::size_t firstBlock = 13;
    if (!isGif(b) || b.size() < firstBlock)
        return false;
    std::size_t at = firstBlock + colourTableBytes(b[10]);
    while (at < b.size()) {
        const unsigned char block = b[at];
        if (block == 0x3B) // the trailer
            return true;
        if (block == 0x21) { // an extension: its label, then sub-blocks
            at += 2;
        } else if (block == 0x2C) { // a frame: its descriptor, a colour table, its code size
            if (at + 10 > b.size())
                return false;
            at += 10 + colourTableBytes(b[at + 9]) + 1;
        } else {
            return false;
        }
        if (!passSubBlocks(b, at))
            return false;
    }
    return false;
}

bool isXbm(std::span<const unsigned char> file) { return startsWith(file, "#define"); }

namespace {

// The number an X bitmap defines for the name ending in `suffix` ("_width"), 0 when none.
std::uint64_t xbmDefined(std::string_view text, std::string_view suffix) {
    const std::size_t at = text.find(suffix);
    if (at == std::string_view::npos)
        return 0;
    std::uint64_t value = 0;
    for (std::size_t i = text.find_first_not_of(" \t", at + suffix.size());
         i < text.size() && text[i] >= '0' && text[i] <= '9' && value < (1u << 30); ++i)
        value = value * 10 + std::uint64_t(text[i] - '0');
    return value;
}

std::string_view textOf(std::span<const unsigned char> b) {
    return {reinterpret_cast<const char *>(b.data()), b.size()};
}

} // namespace

PixelSize xbmPictureSize(std::span<const unsigned char> head) {
    const std::string_view text = textOf(head);
    const std::uint64_t width = xbmDefined(text, "_width"), height = xbmDefined(text, "_height");
    if (!isXbm(head) || width == 0 || height == 0 || width >= 32768 || height >= 32768)
        return {};
    return {int(width), int(height)};
}

bool xbmDataComplete(std::span<const unsigned char> b) {
    const std::string_view text = textOf(b);
    const PixelSize size = xbmPictureSize(b);
    const std::size_t open = text.find('{');
    if (size.width == 0 || open == std::string_view::npos)
        return false;
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos)
        return false;
    std::uint64_t values = 0;
    for (std::size_t at = text.find("0x", open); at < close; at = text.find("0x", at + 2))
        ++values;
    return values >= std::uint64_t(size.width + 7) / 8 * std::uint64_t(size.height);
}

std::uint64_t mostPixelsOfFile(std::uint64_t fileBytes) {
    // A PNG's compressor packs at most 1032 bytes into one, of eight one-bit pixels each.
    constexpr std::uint64_t densest = 8 * 1032;
    constexpr std::uint64_t alwaysCheap = 4 * 1024 * 1024;
    return std::max(alwaysCheap, std::min(fileBytes, std::uint64_t(1) << 40) * densest);
}

bool fileCanHoldPicture(std::uint64_t fileBytes, int width, int height) {
    if (width <= 0 || height <= 0)
        return true; // no size claimed: nothing to compare
    return std::uint64_t(width) * std::uint64_t(height) <= mostPixelsOfFile(fileBytes);
}

PixelSize gifPictureSize(std::span<const unsigned char> b) {
    constexpr std::size_t screenAt = 6, firstBlock = 13;
    if (!isGif(b) || b.size() < firstBlock)
        return {};
    const int screenWidth = int(readLE16(b, screenAt));
    const int screenHeight = int(readLE16(b, screenAt + 2));
    if (screenWidth > 0 && screenHeight > 0)
        return {screenWidth, screenHeight};
    std::size_t at = firstBlock + colourTableBytes(b[10]);
    // Extensions (each a label and sub-blocks up to an empty one) may come before the frame.
    while (at < b.size() && b[at] == 0x21) {
        at += 2;
        while (at < b.size() && b[at] != 0)
            at += std::size_t(b[at]) + 1;
        ++at;
    }
    if (at + 9 > b.size() || b[at] != 0x2C)
        return {};
    const int right = int(readLE16(b, at + 1) + readLE16(b, at + 5));
    const int bottom = int(readLE16(b, at + 3) + readLE16(b, at + 7));
    return {screenWidth > 0 ? screenWidth : right, screenHeight > 0 ? screenHeight : bottom};
}

bool startsLikePicture(std::span<const unsigned char> b) {
    if (isJpeg(b) || isPng(b) || isGif(b) || startsWith(b, "II*\0"sv) || startsWith(b, "MM\0*"sv))
        return true;
    if (startsWith(b, "RIFF") && startsWith(b, "WEBP", 8))
        return true;
    // HEIF and AVIF: an ISO box "ftyp" with a picture brand.
    if (startsWith(b, "ftyp", 4))
        for (const std::string_view brand : {"heic", "heix", "hevc", "mif1", "msf1", "avif"})
            if (startsWith(b, brand, 8))
                return true;
    return isBmp(b);
}

bool isBmp(std::span<const unsigned char> b) {
    // "BM" alone is too common a start; its header size must be one of the known ones.
    if (!startsWith(b, "BM") || b.size() < 18)
        return false;
    const unsigned header = readLE32(b, 14);
    return header == 12 || header == 40 || header == 52 || header == 56 || header == 64 ||
           header == 108 || header == 124;
}

bool bmpDataComplete(std::span<const unsigned char> b, std::uint64_t fileSize) {
    if (!isBmp(b))
        return false;
    const bool core = readLE32(b, 14) == 12; // the oldest header: 16-bit sizes, no compression
    if (b.size() < (core ? 26u : bmpHeaderBytes))
        return false;
    const std::uint64_t pixelsAt = readLE32(b, 10);
    const std::uint64_t width = core ? readLE16(b, 18) : readMagnitude32(b, 18);
    const std::uint64_t height = core ? readLE16(b, 20) : readMagnitude32(b, 22);
    const unsigned bits = readLE16(b, core ? 24 : 28);
    const unsigned compression = core ? 0 : readLE32(b, 30);
    // Uncompressed rows (also with bit fields) are padded to 4 bytes; compressed data gives its
    // size in the header.
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    const std::uint64_t data =
        uncompressed ? (width * bits + 31) / 32 * 4 * height : readLE32(b, 34);
    return fileSize >= pixelsAt + data;
}

bool endsWithJpegEnd(std::span<const unsigned char> file) {
    return file.size() >= 2 && file[file.size() - 2] == markerByte &&
           file[file.size() - 1] == endOfImage;
}

bool jpegDataComplete(std::span<const unsigned char> file) {
    const std::size_t size = file.size();
    if (size < 4 || !isJpeg(file))
        return false;
    std::size_t at = 2;
    bool inScan = false; // past a start-of-scan header: compressed data until the next marker
    while (at < size) {
        // In compressed data a 0xFF byte is followed by 0 (a stuffed byte) or by a restart
        // marker; anything else is the next marker. Stray bytes between segments are passed
        // over, as the decoder passes over them.
        const auto *found = static_cast<const unsigned char *>(
            std::memchr(file.data() + at, markerByte, size - at));
        if (found == nullptr)
            return false;
        at = static_cast<std::size_t>(found - file.data());
        // Fill bytes: any number of 0xFF may come before a marker.
        while (at < size && file[at] == markerByte)
            ++at;
        if (at >= size)
            return false;
        const unsigned char marker = file[at++];
        if (marker == endOfImage)
            return true;
        if (inScan && (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7)))
            continue; // still in the compressed data
        if (standsAlone(marker)) {
            inScan = false;
            continue;
        }
        if (at + 2 > size)
            return false;
        const std::size_t length = (std::size_t(file[at]) << 8) | file[at + 1];
        if (length < 2 || at + length > size)
            return false;
        at += length;
        inScan = marker == startOfScan;
    }
    return false;
}

int exifOrientation(std::span<const unsigned char> b) {
    constexpr std::size_t tiff = 6; // past "Exif\0\0"
    if (!startsWith(b, std::string_view("Exif\0\0", 6)) || b.size() < tiff + 8)
        return 0;
    const bool little = startsWith(b, "II*\0"sv, tiff);
    if (!little && !startsWith(b, "MM\0*"sv, tiff))
        return 0;
    const auto read16 = [&](std::size_t at) {
        return little ? readLE16(b, at) : unsigned(b[at] << 8 | b[at + 1]);
    };
    const auto read32 = [&](std::size_t at) {
        return little ? readLE32(b, at)
                      : unsigned(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
    };
    // The first directory (of the picture itself): a count, then entries of 12 bytes.
    const std::size_t directory = tiff + std::size_t(read32(tiff + 4));
    if (directory + 2 > b.size() || directory < tiff)
        return 0;
    const std::size_t entries = read16(directory);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = directory + 2 + i * 12;
        if (entry + 12 > b.size())
            return 0;
        if (read16(entry) == 0x0112) { // the orientation, a SHORT held in the entry itself
            const unsigned value = read16(entry + 8);
            return read16(entry + 2) == 3 && value >= 1 && value <= 8 ? int(value) : 0;
        }
    }
    return 0;
}
