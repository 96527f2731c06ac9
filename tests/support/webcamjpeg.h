#pragma once

// JPEGs as a USB webcam writes them in its motion-JPEG mode: restart markers after every row of
// blocks, and a few stray bytes before each of them. The decoder skips the bytes and warns of
// them; the picture is the same, pixel for pixel, as without them.

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstdio> // jpeglib.h needs FILE declared
#include <cstdlib>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

// The picture written by libjpeg's compressor, with a restart marker after every `restartRows`
// rows of blocks (none for 0). With `cmyk`, as a print workflow saves it: its red, green and blue
// taken for cyan, magenta and yellow, with a black that varies across, stored as YCCK.
inline QByteArray libjpegBytes(const QImage &image, int quality, int restartRows,
                               bool cmyk = false) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = cmyk ? 4 : 3;
    info.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.restart_in_rows = restartRows;
    jpeg_start_compress(&info, TRUE);
    std::vector<uchar> cmykRow(std::size_t(rgb.width()) * 4);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar *>(rgb.constScanLine(int(info.next_scanline)));
        for (int x = 0; cmyk && x < rgb.width(); ++x) {
            std::copy(row + x * 3, row + x * 3 + 3, cmykRow.begin() + x * 4);
            cmykRow[std::size_t(x) * 4 + 3] = uchar(200 + x % 56);
        }
        if (cmyk)
            row = cmykRow.data();
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

// A webcam's frame: a restart marker after every `restartRows` rows of blocks.
inline QByteArray restartJpegBytes(const QImage &image, int quality = 90, int restartRows = 1) {
    return libjpegBytes(image, quality, restartRows);
}

// The JPEG with 1, 2, 3, 4, 1, ... stray bytes (no 0xFF among them) before each of its restart
// markers; `restarts` is set to how many it found.
inline QByteArray withBytesBeforeRestarts(const QByteArray &jpeg, int *restarts = nullptr) {
    const qsizetype data = jpeg.indexOf("\xFF\xDA");
    QByteArray out = jpeg.left(data);
    int found = 0;
    for (qsizetype i = data; i < jpeg.size(); ++i) {
        const uchar next = i + 1 < jpeg.size() ? uchar(jpeg[i + 1]) : 0;
        if (uchar(jpeg[i]) == 0xFF && next >= 0xD0 && next <= 0xD7) {
            out += QByteArray(1 + found % 4, char(0x2A + found % 7));
            ++found;
        }
        out += jpeg[i];
    }
    if (restarts != nullptr)
        *restarts = found;
    return out;
}

// The JPEG without its restart marker number `which` (from 0), as a lost byte pair leaves it.
inline QByteArray withoutRestartMarker(const QByteArray &jpeg, int which) {
    int found = 0;
    for (qsizetype i = jpeg.indexOf("\xFF\xDA"); i + 1 < jpeg.size(); ++i)
        if (uchar(jpeg[i]) == 0xFF && uchar(jpeg[i + 1]) >= 0xD0 && uchar(jpeg[i + 1]) <= 0xD7 &&
            found++ == which)
            return QByteArray(jpeg).remove(i, 2);
    return jpeg;
}
