// Times the whole model run over a folder of segment photographs against only decoding them, and
// reports the peak memory of the process.
//
//   bench_run [images=100] [width=1600] [height=1200] [png|jpeg]
//
// The photographs are written as PNG (the default) or as JPEG, as cameras give them. With
// TOLVEX_BENCH_MODEL=<path> the model file of the run is kept there, so the files of two builds
// can be compared byte for byte.
//
// The last line reads "run/decode=<run time over decode time> peak_rss_mb=<peak resident MB>".

#include "benchsupport.h"

#include "app/app.h"
#include "platform/dialogs.h"
#include "platform/folderlisting.h"
#include "platform/imageloader.h"
#include "platform/numberfield.h"
#include "platform/ticks.h"
#include "scanwindow/wtolvex.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Decoding and the run take turns, and each keeps its best time: a machine that is busy for
// a moment slows one turn of each, not the ratio.
constexpr int repetitions = 5;

// Messages go to the console: a modal box would stop the benchmark.
class ConsoleDialogs : public Dialogs {
  public:
    std::optional<QString> openFile(QWidget *, const QString &) override { return {}; }
    std::optional<QString> chooseFolder(QWidget *, const QString &) override { return {}; }
    std::optional<QString> saveFile(QWidget *, const QString &, const QString &) override {
        return {};
    }
    void message(QWidget *, const QString &text) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    std::optional<QColor> chooseColour(QWidget *, const QColor &, const QString &) override {
        return {};
    }
};

// A turntable scan: an off-centre solid of revolution whose laser line moves across the
// picture from one image to the next, a soft red line on a noisy dark background.
struct Scan {
    int width = 1600;
    int height = 1200;
    double axisX() const { return width * 0.5; }
    int objectTop() const { return height / 10; }
    int objectBottom() const { return height - height / 10; }

    // The line's x in row y of image `index` of `count`; the axis itself for the centre image.
    double lineX(int y, int index, int count) const {
        if (count == 0)
            return axisX();
        const double t = double(y - objectTop()) / (objectBottom() - objectTop());
        const double radius = width * (0.18 + 0.05 * std::sin(3.0 * t));
        const double turn = 2.0 * 3.141592653589793 * index / count;
        return axisX() - radius - width * 0.04 * std::cos(turn);
    }

    QImage picture(int index, int count) const {
        QImage image(width, height, QImage::Format_RGB32);
        std::uint32_t seed = 2463534242u + std::uint32_t(index) * 7919u;
        const auto noise = [&seed] {
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            return int(seed % 41u);
        };
        for (int y = 0; y < height; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                row[x] = qRgb(noise(), noise() / 2, noise() / 2);
            if (y < objectTop() || y > objectBottom())
                continue;
            const double centre = lineX(y, index, count);
            const int from = std::max(0, int(centre) - 8);
            const int to = std::min(width - 1, int(centre) + 8);
            for (int x = from; x <= to; ++x) {
                const double d = x - centre;
                const double glow = std::exp(-d * d / 8.0);
                row[x] = qRgb(std::max(qRed(row[x]), int(255 * glow)),
                              std::max(qGreen(row[x]), int(60 * glow)),
                              std::max(qBlue(row[x]), int(50 * glow)));
            }
        }
        return image;
    }
};

// Page faults so far: on some virtual machines the first touch of a page costs 15-45
// microseconds, so the run's fresh memory shows in its time.
long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Processor time of the whole process so far: on a shared machine it moves less than the wall
// time, so it shows whether a change in the ratio is the program's own.
double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec * 1e-9;
}

int argument(int argc, char **argv, int index, int fallback) {
    return argc > index ? std::max(1, std::atoi(argv[index])) : fallback;
}

// "png" or "jpeg" from the fourth argument; nothing for any other word.
std::optional<std::string> pictureFormat(int argc, char **argv) {
    const std::string format = argc > 4 ? argv[4] : "png";
    if (format == "png" || format == "jpeg")
        return format;
    return std::nullopt;
}

// The main window as Start leaves it right before the model run: calibrated grid, axis and
// scale, the folder and the output file, the recognition settings of the segment images.
void prepareRun(wTolvex &main, const Scan &scan, const QImage &centre, int count,
                const QString &folder, const QString &output) {
    App *app = App::instance();
    main.cbIncomplete->setChecked(false);
    main.cbLathe->setChecked(false);
    main.efSegments->setText(QString::number(count));
    main.efVertical->setText("200");
    main.efHeight->setText("100");
    main.CentrePic = centre;
    main.ThePicture = main.CentrePic;
    main.ObjectHeight = scan.objectBottom() - scan.objectTop();
    main.TopMark = int(scan.axisX());
    main.Shift = 0.0f;
    main.ImageFolder = folder;
    main.OutputLocation = output;
    main.ImageColour = 0xFF0000;
    main.SegmentsColourRange = 100;
    main.SegmentsGapValue = 40;
    main.SegmentsSmoothing = 2;
    main.RedRecog = true;
    main.GreenRecog = false;
    main.BlueRecog = false;
    main.TraceColour = 0xFFFFFF;
    main.StartX[ProcessSegments] = 0.0f;
    main.StartY[ProcessSegments] = 0.0f;
    main.FinishX[ProcessSegments] = 1.0f;
    main.FinishY[ProcessSegments] = 1.0f;
    main.GetHeight = false;
    main.FindHeightGrid();
    main.NewCentreCalib();
    app->Unit = 8.0; // pixels per millimetre
    app->UnitMultiply = 0.001;
    LongOperation::clearStopRequest();
    main.StartTime = Ticks();
}

int countVertices(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int vertices = 0;
    while (!file.atEnd())
        vertices += file.readLine().startsWith("v ") ? 1 : 0;
    return vertices;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    ConsoleDialogs dialogs;
    Dialogs::replace(&dialogs);

    const int count = argument(argc, argv, 1, 100);
    const std::optional<std::string> format = pictureFormat(argc, argv);
    if (!format) {
        std::fprintf(stderr, "the format is png or jpeg\n");
        return 1;
    }
    const bool jpeg = *format == "jpeg";
    Scan scan;
    scan.width = argument(argc, argv, 2, 1600);
    scan.height = argument(argc, argv, 3, 1200);

    QTemporaryDir work;
    const QString folder = work.filePath("segments");
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QString name =
            QString("%1/seg%2.%3").arg(folder).arg(i, 4, 10, QChar('0')).arg(jpeg ? "jpg" : "png");
        if (!scan.picture(i, count).save(name, jpeg ? "JPEG" : "PNG")) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(name));
            return 1;
        }
    }
    const std::vector<std::string> files = listSegmentFiles(folder.toStdString());

    wTolvex *main = wTolvex::instance();
    const QString output = work.filePath("scanned object.obj");
    const QImage centre = scan.picture(0, 0);
    wTolvex::RunOutcome outcome = wTolvex::RunOutcome::Failed;
    double decode = 1e300;
    double run = 1e300;
    double firstRun = 0.0; // what a user's one run after start-up costs, fresh memory and all
    double decodeProcessor = 1e300;
    double runProcessor = 1e300;
    long runFaults = 0;
    for (int turn = 0; turn < repetitions; ++turn) {
        const double beforeDecode = processorSeconds();
        decode = std::min(decode, fullDecodeSeconds(files, 1));
        decodeProcessor = std::min(decodeProcessor, processorSeconds() - beforeDecode);
        // The window state the run starts from is set outside the timing: only the run counts.
        prepareRun(*main, scan, centre, count, folder, output);
        const long faultsBefore = minorFaults();
        const double beforeRun = processorSeconds();
        const double took = bestSeconds(1, [&] { outcome = main->CreateModel(); });
        if (turn == 0)
            firstRun = took;
        run = std::min(run, took);
        runProcessor = std::min(runProcessor, processorSeconds() - beforeRun);
        runFaults += minorFaults() - faultsBefore;
    }
    runFaults /= repetitions;
    if (outcome != wTolvex::RunOutcome::Written || decode == 0.0) {
        std::fprintf(stderr, "the run wrote no model\n");
        return 1;
    }

    if (const QString keep = qEnvironmentVariable("TOLVEX_BENCH_MODEL"); !keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(output, keep);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long peakMb = usage.ru_maxrss / 1024;
    std::printf("images=%d size=%dx%d format=%s decode_s=%.3f run_s=%.3f vertices=%d "
                "faults_per_run=%ld cpu_run/decode=%.2f first_run_s=%.3f\n",
                count, scan.width, scan.height, format->c_str(), decode, run, countVertices(output),
                runFaults, runProcessor / decodeProcessor, firstRun);
    std::printf("run/decode=%.2f peak_rss_mb=%ld\n", run / decode, peakMb);
    return 0;
}
