#include "areaselect/previewmaking.h"

#include "areaselect/previewstretch.h"
#include "platform/imageloader.h"
#include "platform/pictureviews.h"
#include "platform/previewloader.h"
#include "scanwindow/wtolvex.h"

namespace {

// The largest pictures whose preview is made within half a screen frame on the build machine,
// also when it is busy: a 640 x 480 JPEG takes about 3 ms, a 1280 x 960 one 7-8 ms (decoded at
// half size), a 640 x 480 PNG 8-9.5 ms, a 1280 x 960 PNG 25-37. Keeping a preview instead costs
// 640 KB, and first touching that memory takes longer than decoding a webcam frame.
constexpr qint64 QuickJpegPixels = 1280 * 960;
constexpr qint64 QuickOtherPixels = 640 * 480;

} // namespace

QImage previewOf(const QImage &picture) {
    const QImage rgb = asRgb32(picture);
    if (rgb.isNull())
        return newPicture(PreviewSize, PreviewSize);
    // Every pixel is written: no fill first.
    QImage preview(PreviewSize, PreviewSize, QImage::Format_RGB32);
    stretchPicture(viewOf(rgb), mutableViewOf(preview));
    return preview;
}

QImage previewOfFile(const QString &path) {
    const QImage picture = loadPictureForPreview(path, {PreviewSize, PreviewSize});
    return picture.isNull() ? QImage() : previewOf(picture);
}

PreviewCost previewCostOf(const QString &path, const PictureShape &centre) {
    PictureReader picture(path);
    const QSize stored = picture.storedSize();
    if (stored.isEmpty())
        return PreviewCost::NoPreview;
    const int orientation = picture.orientation();
    const QSize shown = orientation >= 5 ? stored.transposed() : stored;
    if (shapeFault({shown.width(), shown.height(), orientation}, centre))
        return PreviewCost::NoPreview;
    const qint64 quickPixels = picture.isJpeg() ? QuickJpegPixels : QuickOtherPixels;
    return qint64(stored.width()) * stored.height() <= quickPixels ? PreviewCost::Quick
                                                                   : PreviewCost::Slow;
}
