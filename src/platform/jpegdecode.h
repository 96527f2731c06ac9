#pragma once

#include <QImage>
#include <QSize>

#include <span>

// A JPEG decoded by libjpeg itself rather than through Qt's reader, so that every warning of the
// decoder is heard by its kind: Qt's reader passes on only the first one, as text.
// What a JPEG's header tells: its size as stored, 0 x 0 when the header cannot be read, and its
// EXIF orientation (see exifOrientation).
struct JpegHeader {
    int width = 0;
    int height = 0;
    int orientation = 1;
};

struct JpegDecoding {
    QImage picture;       // 32-bit RGB as stored (no EXIF turn); null when it does not decode
    bool damaged = false; // the decoder lost picture data on the way
    JpegHeader header;
};

// Reads the header alone: nothing is decoded.
JpegHeader readJpegHeader(std::span<const unsigned char> file);

// True for the decoder's warnings (libjpeg message codes) that mean picture data was lost: the
// data or the file ends early, a code that is no code, a restart marker out of its place.
// Bytes skipped between segments or before a marker, an unknown JFIF version or a bad colour
// profile lose nothing.
bool losesPictureData(int messageCode);

// Decodes the JPEG `file` at the smallest of 1/8, 2/8 .. 8/8 of its size that is at least
// `atLeast` (the whole size for an empty one). The picture lands in `reuse`'s pixels when it has
// that size, is 32-bit RGB, nothing else shares its pixels and the picture is shown as stored (a
// turned one is a new picture anyway). Decoding stops at the first damage.
JpegDecoding decodeJpeg(std::span<const unsigned char> file, QSize atLeast = {},
                        QImage *reuse = nullptr);
