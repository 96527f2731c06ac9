// Times the area-selection window's loading of the previews of a folder of photographs against
// only decoding them in full, and against only decoding them at the reduced size a preview is
// read at (what a viewer's draft decode costs: a JPEG at the smallest eighth that still covers
// the preview), and reports the peak memory of the loading.
//
//   bench_previews [images=50] [width=4000] [height=3000] [png|jpeg=jpeg]
//
// It prints the time of one step of the image slider over the loaded previews (the mean and the
// 95th percentile), then "peak_rss_mb=<peak resident MB while the previews load>",
// "previews/decode=<loading time over decoding time>" and last
// "previews/reduced=<loading time over the reduced decoding's time>".

#include "benchsupport.h"

#include "areaselect/wareaselect.h"
#include "platform/folderlisting.h"
#include "platform/imageloader.h"
#include "platform/jpegdecode.h"
#include "platform/picturesigns.h"
#include "platform/numberfield.h"
#include "scanwindow/wtolvex.h"
#include "support/scangenerator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int repetitions = 2;
// Drawing and encoding a camera-sized photograph takes long; the rest of the folder repeats
// these under other names, which costs the loading and the decoding just the same.
constexpr int distinctPictures = 8;

// A turntable scan drawn at camera size: the laser line as wide, relative to the picture, as in
// the small scans of the tests.
SyntheticScan cameraScan(int width, int height) {
    SyntheticScan scan;
    const double scale = width / 480.0;
    scan.width = width;
    scan.height = height;
    scan.axisTopX = width * 0.6;
    scan.axisShift = 0.0;
    scan.objectTop = height / 10;
    scan.objectBottom = height - height / 10;
    scan.pixelsPerMetre = 2000.0 * scale;
    scan.lineSigma = 1.6 * scale;
    return scan;
}

bool writeFolder(const QString &folder, int count, const SyntheticScan &scan, bool jpeg) {
    namespace fs = std::filesystem;
    QDir().mkpath(folder);
    const char *suffix = jpeg ? "jpg" : "png";
    for (int i = 0; i < count; ++i) {
        const QString name =
            QString("%1/seg%2.%3").arg(folder).arg(i, 4, 10, QChar('0')).arg(suffix);
        if (i >= distinctPictures) {
            const QString first = QString("%1/seg%2.%3")
                                      .arg(folder)
                                      .arg(i % distinctPictures, 4, 10, QChar('0'))
                                      .arg(suffix);
            std::error_code error;
            fs::create_hard_link(first.toStdString(), name.toStdString(), error);
            if (error && !QFile::copy(first, name))
                return false;
        } else if (!scan.segmentImage(i).save(name, jpeg ? "JPEG" : "PNG", jpeg ? 90 : -1)) {
            return false;
        }
    }
    return true;
}

// The peak resident size counts from here (Linux); false where it cannot be reset.
bool resetPeakMemory() {
    malloc_trim(0);
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

long peakMemoryMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + std::strlen("VmHWM:")) / 1024;
    return -1;
}

// The slider stepped over every image, each preview shown on the canvas in turn: the time of
// each step, in seconds.
std::vector<double> sliderSteps(QSlider *slider, int count) {
    std::vector<double> steps;
    slider->setValue(count);
    for (int i = 1; i <= count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        slider->setValue(i);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        steps.push_back(took.count());
    }
    return steps;
}

double percentile95(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * 95 / 100)];
}

// Decoding every file's bytes, already in memory, at the size its preview is read at: a JPEG by
// the decoder alone at the smallest eighth that covers the preview, any other picture in full.
// Nothing else a preview takes (reading the file, the checks, the stretch) is counted.
double reducedDecodeSeconds(const std::vector<std::string> &files, int repetitions) {
    std::vector<QByteArray> contents;
    for (const std::string &file : files) {
        QFile in(QString::fromStdString(file));
        if (!in.open(QIODevice::ReadOnly))
            return 0.0;
        contents.push_back(in.readAll());
    }
    bool decoded = true;
    const double seconds = bestSeconds(repetitions, [&] {
        for (const QByteArray &bytes : contents) {
            const std::span<const unsigned char> data(
                reinterpret_cast<const unsigned char *>(bytes.constData()),
                static_cast<std::size_t>(bytes.size()));
            const QImage picture =
                isJpeg(data) ? decodeJpeg(data, {PreviewSize, PreviewSize}).picture
                             : QImage::fromData(bytes);
            decoded = !picture.isNull() && decoded;
        }
    });
    return decoded ? seconds : 0.0;
}

int argument(int argc, char **argv, int index, int fallback) {
    return argc > index ? std::max(1, std::atoi(argv[index])) : fallback;
}

} // namespace

int main(int argc, char **argv) {
    prepareOffscreenApplication();
    QApplication application(argc, argv);

    const int count = argument(argc, argv, 1, 50);
    const SyntheticScan scan =
        cameraScan(argument(argc, argv, 2, 4000), argument(argc, argv, 3, 3000));
    const bool jpeg = argc <= 4 || std::strcmp(argv[4], "png") != 0;

    QTemporaryDir work;
    const QString folder = work.filePath("segments");
    if (!writeFolder(folder, count, scan, jpeg)) {
        std::fprintf(stderr, "could not write the photographs into %s\n", qPrintable(folder));
        return 1;
    }
    const std::vector<std::string> files = listSegmentFiles(folder.toStdString());

    const double decode = fullDecodeSeconds(files, repetitions);
    const double reduced = reducedDecodeSeconds(files, repetitions);

    wTolvex *main = wTolvex::instance();
    main->ImageFolder = folder;
    main->efSegments->setText(QString::number(count));
    wAreaSelect *area = wAreaSelect::instance();
    area->Process = ProcessSegments;
    const bool peakCounted = resetPeakMemory();
    const double previews = bestSeconds(repetitions, [&] { area->LoadPreviews(); });
    const long peakMb = peakCounted ? peakMemoryMb() : -1;

    // Of the passes over the slider, the one with the shortest total.
    std::vector<double> steps;
    double sliderSeconds = 1e300;
    for (int i = 0; i < repetitions; ++i) {
        std::vector<double> pass = sliderSteps(area->Slider1, count);
        const double total = std::accumulate(pass.begin(), pass.end(), 0.0);
        if (total < sliderSeconds) {
            sliderSeconds = total;
            steps = std::move(pass);
        }
    }

    int loaded = 0;
    for (int i = 1; i <= count; ++i)
        loaded += area->SmallPreviews.has(static_cast<std::size_t>(i)) ? 1 : 0;
    if (loaded != count || decode == 0.0 || reduced == 0.0) {
        std::fprintf(stderr, "only %d of %d previews loaded\n", loaded, count);
        return 1;
    }
    std::printf("images=%d size=%dx%d format=%s decode_s=%.3f reduced_s=%.3f previews_s=%.3f\n",
                count, scan.width, scan.height, jpeg ? "jpeg" : "png", decode, reduced, previews);
    std::printf("slider_step_ms=%.2f slider_step_p95_ms=%.2f\n", sliderSeconds * 1e3 / count,
                percentile95(steps) * 1e3);
    std::printf("peak_rss_mb=%ld\n", peakMb);
    std::printf("previews/decode=%.2f\n", previews / decode);
    std::printf("previews/reduced=%.2f\n", previews / reduced);
    return 0;
}
