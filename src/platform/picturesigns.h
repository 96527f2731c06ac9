#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Signs that a file is meant to be a photograph, whether or not this program can read it: a
// file that shows one and still gives no picture is a photograph gone wrong, not a stray file.

// The name ends in a suffix of a common picture format (letter case ignored).
bool namedLikePicture(std::string_view fileName);

// The first bytes are those of a common picture format. At least 16 bytes are looked at when
// the file has them.
bool startsLikePicture(std::span<const unsigned char> firstBytes);

// The file starts as a JPEG does (its start-of-image marker).
bool isJpeg(std::span<const unsigned char> file);

// The last two bytes of a complete JPEG file (its end-of-image marker). Those bytes cannot occur
// inside the compressed data, so a file that ends with them was not cut short in it.
bool endsWithJpegEnd(std::span<const unsigned char> file);

// True when a JPEG file holds its whole picture: past its headers, the compressed data is
// followed by an end-of-image marker. Data after that marker (a camera's trailer, padding) is
// allowed; a file that ends inside its headers or its compressed data is not complete.
bool jpegDataComplete(std::span<const unsigned char> file);

// The bytes of a BMP's headers that bmpDataComplete reads.
constexpr std::size_t bmpHeaderBytes = 38;

// The file starts as a BMP does ("BM" and a known header size).
bool isBmp(std::span<const unsigned char> file);

// True when a BMP file of `fileSize` bytes holds every pixel row its header asks for; false for
// one shorter than its header says (a copy cut short) and for one whose header itself is cut.
// `start`: the first bmpHeaderBytes of the file, or all of it when it is shorter.
bool bmpDataComplete(std::span<const unsigned char> start, std::uint64_t fileSize);

// The file starts as a PNG does.
bool isPng(std::span<const unsigned char> file);

// The last twelve bytes of a complete PNG file (its IEND chunk).
bool endsWithPngEnd(std::span<const unsigned char> file);

// True when a PNG file holds its whole picture: its chunks, each whole, lead to an IEND chunk.
// Bytes after that chunk are allowed; a file that ends inside a chunk was cut short.
bool pngDataComplete(std::span<const unsigned char> file);

// The file starts as a GIF does ("GIF87a" or "GIF89a").
bool isGif(std::span<const unsigned char> file);

// True when a GIF file holds its whole picture: its blocks, each whole, lead to its trailer.
// A file that ends inside a block or before the trailer was cut short.
bool gifDataComplete(std::span<const unsigned char> file);

// The file starts as an X bitmap does (a "#define" of its width).
bool isXbm(std::span<const unsigned char> file);

// True when an X bitmap holds every byte of pixels its width and height ask for, up to its
// closing brace.
bool xbmDataComplete(std::span<const unsigned char> file);

// True when a file of `fileBytes` bytes can hold a picture of `width` x `height` pixels. No
// format read packs more than about 8000 pixels into a byte (a PNG of one bit a pixel at its
// compressor's limit), so a header that claims more of a small file is damaged or made to
// mislead, and is not decoded: decoding it would cost seconds and a gigabyte. Pictures up to a
// few million pixels cost little whatever they hold and always pass.
bool fileCanHoldPicture(std::uint64_t fileBytes, int width, int height);

// The most pixels fileCanHoldPicture passes for a file of `fileBytes` bytes.
std::uint64_t mostPixelsOfFile(std::uint64_t fileBytes);

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The size a GIF decodes to, from its first bytes: its logical screen, or where the screen gives
// no width or height, the right or bottom edge of its first frame. 0 x 0 when the bytes give no
// size (not a GIF, or its first frame lies past them).
PixelSize gifPictureSize(std::span<const unsigned char> head);

// The size an X bitmap's defines give it, from its first bytes; 0 x 0 when they give none (or
// one Qt's reader refuses).
PixelSize xbmPictureSize(std::span<const unsigned char> head);

// The orientation an EXIF segment (a JPEG's APP1 data, from "Exif\0\0") gives its picture, as
// EXIF numbers it (1 to 8); 0 when it is no EXIF segment or holds no orientation from 1 to 8.
int exifOrientation(std::span<const unsigned char> app1);
