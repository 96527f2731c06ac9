// Times the header read that the folder step and Start's check make of every photograph
// (pictureShape: the size and the EXIF orientation, nothing decoded), on camera-size JPEGs.
//
//   bench_headers [images=120] [width=4000] [height=3000]
//
// One noisy photograph (a camera's few megabytes) is written under `images` names, then read in
// the page cache, as a folder just looked at is, and out of it. Prints the best of several
// passes over them.

#include "benchsupport.h"

#include "platform/imageloader.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

void dropFromCache(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

} // namespace

int main(int argc, char **argv) {
    prepareOffscreenApplication();
    QApplication application(argc, argv);
    const auto argument = [&](int index, int fallback) {
        return argc > index ? std::max(1, std::atoi(argv[index])) : fallback;
    };
    const int count = argument(1, 120);
    QImage picture(argument(2, 4000), argument(3, 3000), QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = 0xff000000u | (noise.generate() & 0x3f3f3fu);
    }
    QTemporaryDir dir;
    const QString first = dir.filePath("photo0.jpg");
    if (!picture.save(first, "JPEG", 92))
        return 1;
    std::vector<QString> files{first};
    for (int i = 1; i < count; ++i) {
        files.push_back(dir.filePath(QString("photo%1.jpg").arg(i)));
        if (!QFile::copy(first, files.back()))
            return 1;
    }
    bool read = true;
    const auto readHeaders = [&] {
        for (const QString &file : files)
            read = pictureShape(file).known() && read;
    };
    const double cached = bestSeconds(5, readHeaders);
    // The same files out of the page cache, as a folder not looked at since the card was copied:
    // each is written out, then dropped from the cache, before every pass (theirs alone).
    double uncached = 1e300;
    for (int pass = 0; pass < 3; ++pass) {
        for (const QString &file : files)
            dropFromCache(file);
        uncached = std::min(uncached, bestSeconds(1, readHeaders));
    }
    if (!read)
        std::fprintf(stderr, "a header did not read\n");
    std::printf("images=%d size=%dx%d file_bytes=%lld cached_s=%.4f cached_per_file_ms=%.3f "
                "uncached_s=%.4f uncached_per_file_ms=%.3f\n",
                count, picture.width(), picture.height(),
                static_cast<long long>(QFile(first).size()), cached, cached * 1000.0 / count,
                uncached, uncached * 1000.0 / count);
    return 0;
}
