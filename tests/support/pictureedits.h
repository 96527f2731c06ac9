#pragma once

// Picture files as they reach the program after a camera, a card or a tool had them: bytes
// inserted into a JPEG's data, an EXIF orientation tag added, a picture mirrored. Each edits
// a picture written by Qt.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

// Where a JPEG's compressed data starts: just past its start-of-scan header.
inline qsizetype jpegDataStart(const QByteArray &jpeg) {
    const qsizetype scan = jpeg.indexOf("\xFF\xDA");
    if (scan < 0)
        return -1;
    const int length = (uchar(jpeg[scan + 2]) << 8) | uchar(jpeg[scan + 3]);
    return scan + 2 + length;
}

// `count` bytes that hold no marker, put in before the JPEG's end marker: the decoder finds them
// left over when the picture is done ("extraneous bytes before marker 0xd9").
inline QByteArray withBytesBeforeEnd(QByteArray jpeg, int count) {
    return jpeg.insert(jpeg.size() - 2, QByteArray(count, '\x33'));
}

// `count` bytes of 0xFF, put into the middle of the JPEG's compressed data, as a card's erased
// sector reads: the decoder meets a marker where there is none and loses every block after it.
// (Bytes without 0xFF the decoder takes for data; it finishes early and skips what is left
// before the end marker, as it skips stray bytes a camera put there.)
inline QByteArray withBytesInData(QByteArray jpeg, int count) {
    const qsizetype start = jpegDataStart(jpeg);
    return jpeg.insert(start + (jpeg.size() - 2 - start) / 2, QByteArray(count, '\xFF'));
}

// 32 one bits (each 0xFF byte stuffed with a 0x00, as the data holds it) written over the JPEG's
// compressed data half a kilobyte before its end: no Huffman table has a code of all ones, so
// the decoder meets bits that are no code ("Corrupt JPEG data: bad Huffman code"). libjpeg-turbo
// tells such bits only where it decodes with care, in the last kilobytes of the data; further up
// it decodes them as a zero without a word.
inline QByteArray withBadHuffmanCode(QByteArray jpeg) {
    return jpeg.replace(jpeg.size() - 2 - 512, 8,
                        QByteArray("\xFF\x00\xFF\x00\xFF\x00\xFF\x00", 8));
}

// The JPEG as it reads with a JFIF version of 2.01, which the decoder warns of first, before any
// other warning.
inline QByteArray withJfifVersion2(QByteArray jpeg) {
    const qsizetype jfif = jpeg.indexOf(QByteArray("JFIF\0", 5));
    jpeg[jfif + 5] = 2;
    jpeg[jfif + 6] = 1;
    return jpeg;
}

// `count` zero bytes right after the JPEG's start marker, before its first segment, as some
// cameras and converters leave them: "FF D8 00 00 FF E0 ...".
inline QByteArray withBytesAfterStart(QByteArray jpeg, int count) {
    return jpeg.insert(2, QByteArray(count, '\0'));
}

// `count` stray bytes between two of the JPEG's header segments, right before its
// start-of-scan marker.
inline QByteArray withBytesBeforeScan(QByteArray jpeg, int count) {
    return jpeg.insert(jpeg.indexOf("\xFF\xDA"), QByteArray(count, '\x12'));
}

// The JPEG with an EXIF segment right after its start marker that holds one tag: the
// orientation (1-8) the picture is to be shown in, as a camera or an editing tool writes it.
inline QByteArray withExifOrientation(QByteArray jpeg, int orientation) {
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("II*\0\x08\0\0\0", 8);          // little-endian TIFF header, first IFD at 8
    exif += QByteArray("\x01\0", 2);                   // one entry:
    exif += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8); // orientation, SHORT, count 1
    exif += char(orientation);
    exif += QByteArray(3, '\0');
    exif += QByteArray(4, '\0'); // no next IFD
    QByteArray segment("\xFF\xE1", 2);
    segment += char((exif.size() + 2) >> 8);
    segment += char((exif.size() + 2) & 0xFF);
    return jpeg.insert(2, segment + exif);
}

// The picture file mirrored left to right in place, as `mogrify -flop` leaves it; a PNG keeps
// every pixel, so mirroring twice gives the file's pixels back.
inline bool mirrorPictureFile(const QString &path) {
    const QImage picture(path);
    return !picture.isNull() && picture.mirrored(true, false).save(path);
}
