#pragma once

#include <QImage>
#include <QSize>

#include <span>

// A JPEG decoded by libjpeg itself rather than through Qt's reader, so that every warning of the
// decoder is heard by its kind: Qt's reader passes on only the first one, as text.
struct JpegDecoding {
    QImage picture;       // 32-bit RGB as stored (no EXIF turn); null when it does not decode
    bool damaged = false; // the decoder lost picture data on the way
};

// True for the decoder's warnings (libjpeg message codes) that mean picture data was lost: the
// data or the file ends early, a code that is no code, a restart marker out of its place.
// Bytes skipped between segments or before a marker, an unknown JFIF version or a bad colour
// profile lose nothing.
bool losesPictureData(int messageCode);

// Decodes the JPEG `file` at the smallest of 1/8, 2/8 .. 8/8 of its size that is at least
// `atLeast` (the whole size for an empty one). The picture lands in `reuse`'s pixels when it has
// that size, is 32-bit RGB and nothing else shares its pixels. Decoding stops at the first damage.
JpegDecoding decodeJpeg(std::span<const unsigned char> file, QSize atLeast = {},
                        QImage *reuse = nullptr);
