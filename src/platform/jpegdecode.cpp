#include "platform/jpegdecode.h"

#include "platform/imageloader.h"
#include "platform/picturesigns.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE declared
#include <vector>

extern "C" {
#include <jpeglib.h>
// after jpeglib.h, whose version it reads
#include <jerror.h>
}

#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo is needed: its extended colour spaces write 32-bit pixels"
#endif

namespace {

// Rows handed to the decoder at a time: enough for the tallest block row of a picture.
constexpr int rowsAtOnce = 16;

// Every decode keeps its state here, outside the function that holds the jump point, so nothing
// that a jump skips over needs its destructor.
struct Decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    bool damaged = false;
    int orientation = 1;
    QImage picture;
    std::vector<unsigned char> cmykRow;
};

Decoder &decoderOf(j_common_ptr info) { return *static_cast<Decoder *>(info->client_data); }

[[noreturn]] void stopDecoding(j_common_ptr info) { std::longjmp(decoderOf(info).jump, 1); }

// Every warning is heard (libjpeg's own manager passes on only the first), and none is printed.
void hearMessage(j_common_ptr info, int level) {
    if (level < 0 && losesPictureData(info->err->msg_code)) {
        decoderOf(info).damaged = true;
        stopDecoding(info); // the picture is refused: the rest of it need not be decoded
    }
}

// Picks the smallest m/8 of the stored size that is at least `atLeast`.
void chooseScale(jpeg_decompress_struct &info, QSize atLeast) {
    const auto eighths = [](JDIMENSION size, unsigned m) { return (qint64(size) * m + 7) / 8; };
    info.scale_denom = 8;
    info.scale_num = 8;
    if (atLeast.isEmpty())
        return;
    for (unsigned m = 1; m < 8; ++m)
        if (eighths(info.image_width, m) >= atLeast.width() &&
            eighths(info.image_height, m) >= atLeast.height()) {
            info.scale_num = m;
            return;
        }
}

bool fitsInto(const QImage *reuse, const jpeg_decompress_struct &info, int orientation) {
    return reuse != nullptr && orientation == 1 && !reuse->isNull() && reuse->isDetached() &&
           reuse->format() == QImage::Format_RGB32 && reuse->width() == int(info.output_width) &&
           reuse->height() == int(info.output_height);
}

// CMYK as Adobe writes it (inverted), the way Qt's reader turns it into RGB.
void cmykToRgb(const unsigned char *in, QRgb *out, int width) {
    for (int x = 0; x < width; ++x, in += 4) {
        const int k = in[3];
        out[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
    }
}

// The header read, the EXIF segment kept for its orientation. Called behind the jump point.
void readHeader(Decoder &d, std::span<const unsigned char> file) {
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_save_markers(&d.info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&d.info, TRUE);
    for (jpeg_saved_marker_ptr marker = d.info.marker_list; marker != nullptr;
         marker = marker->next)
        if (const int turn = exifOrientation(std::span(marker->data, marker->data_length))) {
            d.orientation = turn;
            break;
        }
}

bool headerSteps(Decoder &d, std::span<const unsigned char> file) {
    if (setjmp(d.jump))
        return false;
    readHeader(d, file);
    return true;
}

// The decode itself, between the jump point and the end; false when libjpeg gave up.
bool decodeSteps(Decoder &d, std::span<const unsigned char> file, QSize atLeast, QImage *reuse) {
    if (setjmp(d.jump))
        return false;
    readHeader(d, file);
    const bool cmyk = d.info.num_components == 4;
    if (cmyk)
        d.info.out_color_space = JCS_CMYK;
    else
        d.info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    chooseScale(d.info, atLeast);
    jpeg_calc_output_dimensions(&d.info);
    const qint64 bytes = qint64(d.info.output_width) * d.info.output_height * 4;
    if (bytes > qint64(pictureAllocationLimitMb) * 1024 * 1024 ||
        !fileCanHoldPicture(file.size(), int(d.info.image_width), int(d.info.image_height)))
        return false;
    // Written through bits() while nothing else holds it, so no copy is made.
    QImage *const target = fitsInto(reuse, d.info, d.orientation) ? reuse : &d.picture;
    if (target == &d.picture)
        d.picture =
            QImage(int(d.info.output_width), int(d.info.output_height), QImage::Format_RGB32);
    if (target->isNull())
        return false;
    if (cmyk)
        d.cmykRow.resize(std::size_t(d.info.output_width) * 4);
    jpeg_start_decompress(&d.info);
    uchar *const pixels = target->bits();
    const qsizetype stride = target->bytesPerLine();
    while (d.info.output_scanline < d.info.output_height) {
        const JDIMENSION y = d.info.output_scanline;
        if (cmyk) {
            JSAMPROW row = d.cmykRow.data();
            jpeg_read_scanlines(&d.info, &row, 1);
            cmykToRgb(row, reinterpret_cast<QRgb *>(pixels + stride * y), target->width());
            continue;
        }
        JSAMPROW rows[rowsAtOnce];
        const int count = int(std::min<JDIMENSION>(rowsAtOnce, d.info.output_height - y));
        for (int i = 0; i < count; ++i)
            rows[i] = pixels + stride * (y + JDIMENSION(i));
        jpeg_read_scanlines(&d.info, rows, JDIMENSION(count));
    }
    jpeg_finish_decompress(&d.info);
    if (target == reuse)
        d.picture = *reuse;
    return true;
}

JpegHeader headerOf(const Decoder &d) {
    return {int(d.info.image_width), int(d.info.image_height), d.orientation};
}

// Every decode's error manager: warnings heard by their kind, errors end it.
void prepare(Decoder &d) {
    d.info.err = jpeg_std_error(&d.errors);
    d.errors.error_exit = stopDecoding;
    d.errors.emit_message = hearMessage;
    d.info.client_data = &d;
}

} // namespace

bool losesPictureData(int messageCode) {
    switch (messageCode) {
    case JWRN_JPEG_EOF:          // the file ends early
    case JWRN_HIT_MARKER:        // the data ends before its last block
    case JWRN_HUFF_BAD_CODE:     // bits that are no code
    case JWRN_ARITH_BAD_CODE:    // the same, arithmetic coding
    case JWRN_MUST_RESYNC:       // a restart marker out of its place: blocks lost or misplaced
    case JWRN_BOGUS_PROGRESSION: // progressive scans out of order: coefficients lost
        return true;
    default:
        return false;
    }
}

JpegHeader readJpegHeader(std::span<const unsigned char> file) {
    Decoder d;
    prepare(d);
    const bool read = headerSteps(d, file);
    jpeg_destroy_decompress(&d.info);
    return read ? headerOf(d) : JpegHeader{};
}

JpegDecoding decodeJpeg(std::span<const unsigned char> file, QSize atLeast, QImage *reuse) {
    Decoder d;
    prepare(d);
    const bool decoded = decodeSteps(d, file, atLeast, reuse);
    jpeg_destroy_decompress(&d.info);
    if (!decoded || d.damaged)
        return {{}, d.damaged, headerOf(d)};
    return {std::move(d.picture), false, headerOf(d)};
}
