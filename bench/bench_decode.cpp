// Times the program's picture loader against Qt's image reader alone on the same files, so that
// what the loader adds to every decode (its checks for damage and for the EXIF orientation)
// shows on its own, whatever the machine's speed.
//
//   bench_decode [images=24] [width=1600] [height=1200]
//
// The photographs are written as JPEG and as BMP. Qt and the loader take turns, each keeping its
// best time. The last line reads "jpeg loader/qt=<ratio> series/qt=<ratio> preview/qt=<ratio>
// bmp loader/qt=<ratio>".

#include "benchsupport.h"

#include "platform/previewloader.h"
#include "support/scangenerator.h"

#include <QApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

constexpr int turns = 7;

int argument(int argc, char **argv, int index, int fallback) {
    return argc > index ? std::max(1, std::atoi(argv[index])) : fallback;
}

// The best of `turns` passes of each over every file, taken in turns: {first, second} seconds.
std::pair<double, double> bestOfTurns(const std::vector<QString> &files,
                                      const std::function<bool(const QString &)> &first,
                                      const std::function<bool(const QString &)> &second) {
    double a = 1e300, b = 1e300;
    bool read = true;
    for (int turn = 0; turn < turns; ++turn) {
        a = std::min(a, bestSeconds(1, [&] {
                         for (const QString &file : files)
                             read = first(file) && read;
                     }));
        b = std::min(b, bestSeconds(1, [&] {
                         for (const QString &file : files)
                             read = second(file) && read;
                     }));
    }
    if (!read)
        std::fprintf(stderr, "a file did not decode\n");
    return {a, b};
}

} // namespace

int main(int argc, char **argv) {
    prepareOffscreenApplication();
    QApplication application(argc, argv);
    const int count = argument(argc, argv, 1, 24);
    SyntheticScan scan;
    scan.width = argument(argc, argv, 2, 1600);
    scan.height = argument(argc, argv, 3, 1200);
    const double scale = scan.width / 480.0;
    scan.axisTopX = scan.width * 0.6;
    scan.axisShift = 0.0;
    scan.pixelsPerMetre = 2000.0 * scale;
    scan.lineSigma = 1.6 * scale;
    scan.objectTop = scan.height / 10;
    scan.objectBottom = scan.height - scan.height / 10;

    QTemporaryDir dir;
    std::vector<QString> jpegs, bmps;
    for (int i = 0; i < count; ++i) {
        const QImage picture = scan.segmentImage(i);
        jpegs.push_back(dir.filePath(QString("seg%1.jpg").arg(i)));
        bmps.push_back(dir.filePath(QString("seg%1.bmp").arg(i)));
        if (!picture.save(jpegs.back(), "JPEG", 92) || !picture.save(bmps.back(), "BMP"))
            return 1;
    }

    const auto qtRead = [](const QString &file) {
        QImageReader reader(file);
        reader.setAutoTransform(true);
        return !reader.read().convertToFormat(QImage::Format_RGB32).isNull();
    };
    const auto [qtJpeg, loaderJpeg] =
        bestOfTurns(jpegs, qtRead, [](const QString &file) { return !loadPicture(file).isNull(); });

    QImage qtReuse, loaderReuse;
    const auto [qtSeries, loaderSeries] = bestOfTurns(
        jpegs, [&](const QString &file) { return QImageReader(file).read(&qtReuse); },
        [&](const QString &file) {
            int orientation = 1;
            loaderReuse = loadPicture(file, loaderReuse, orientation);
            return !loaderReuse.isNull();
        });

    const QSize preview(400, 400);
    const auto [qtPreview, loaderPreview] = bestOfTurns(
        jpegs,
        [&](const QString &file) {
            QImageReader reader(file);
            reader.setScaledSize(reader.size() / 2);
            return !reader.read().isNull();
        },
        [&](const QString &file) { return !loadPictureForPreview(file, preview).isNull(); });

    const auto [qtBmp, loaderBmp] =
        bestOfTurns(bmps, qtRead, [](const QString &file) { return !loadPicture(file).isNull(); });

    std::printf("images=%d size=%dx%d jpeg_qt_s=%.4f jpeg_loader_s=%.4f series_qt_s=%.4f "
                "series_loader_s=%.4f preview_qt_s=%.4f preview_loader_s=%.4f bmp_qt_s=%.4f "
                "bmp_loader_s=%.4f\n",
                count, scan.width, scan.height, qtJpeg, loaderJpeg, qtSeries, loaderSeries,
                qtPreview, loaderPreview, qtBmp, loaderBmp);
    std::printf("jpeg loader/qt=%.3f series/qt=%.3f preview/qt=%.3f bmp loader/qt=%.3f\n",
                loaderJpeg / qtJpeg, loaderSeries / qtSeries, loaderPreview / qtPreview,
                loaderBmp / qtBmp);
    return 0;
}
