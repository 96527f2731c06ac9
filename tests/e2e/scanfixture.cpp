// The generated scan of the real-window walk, and the check of the model it gives.
//   scanfixture write <folder> [scale]  centre.png, edge.png and segments/ of 24 photographs;
//                                       with a scale, the scan drawn that many times larger in
//                                       each direction, its segments one photograph linked 24
//                                       times (they would differ only in their noise)
//   scanfixture write-numbered <folder> as a capture script leaves a scan: segments/ holding
//                                       step_num1.png .. step_num36.png (10 degrees a step)
//                                       beside centre.png and edge.png, of an object that is no
//                                       solid of revolution
//   scanfixture write-webcam <folder>   the scan of "write" as a USB webcam takes it: centre.jpg,
//                                       edge.jpg and segments/seg0000.jpg.. with restart markers
//                                       and 1-4 stray bytes before each of them
//   scanfixture check <model.obj> [scale]
//   scanfixture check-numbered <model.obj>
//                                       vertex and face counts, each vertex at its photograph's
//                                       radius within 1% and at its segment's angle within 0.05
//                                       degrees
//   scanfixture check-turn <model.obj> <photographs>
//                                       as check, for the scan's photographs repeated round one
//                                       turn of that many (the solid looks the same from each)
//   scanfixture layout [numbered]       the numbers the walk needs to find the line on screen
//   scanfixture repeat <folder> <times> <into>
//                                       the photographs of <folder> <times> over, as hard links
//                                       m00001.png... in <into>, for a long run
//   scanfixture tag <picture> <into.jpg> <orientation> [degrees]
//                                       the picture as a JPEG tagged with the EXIF orientation,
//                                       its pixels first turned clockwise by the degrees (a
//                                       phone's original: -90 and orientation 6, shown upright)

#include "platform/numbertext.h"
#include "support/modelfile.h"
#include "support/pictureedits.h"
#include "support/scangenerator.h"
#include "support/webcamjpeg.h"
#include "tracing/heightgrid.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr int segments = 24;
constexpr int numberedSegments = 36;   // as a capture script takes them, 10 degrees apart
constexpr int verticalDivisions = 200; // what every start puts into "Vertical Segments"

SyntheticScan walkScan(int scale = 1, bool numbered = false) {
    SyntheticScan scan;
    // Each photograph of the numbered scan shows its own radius: one at another's angle shows.
    scan.wobble = numbered ? 0.01 : 0.0;
    scan.wobbleTurn = numbered ? numberedSegments : segments;
    scan.width = 640 * scale;
    scan.height *= scale;
    scan.objectTop *= scale;
    scan.objectBottom *= scale;
    scan.pixelsPerMetre = 4000.0 * scale;
    scan.axisTopX = 470.0 * scale;
    scan.lineSigma = 4.0 * scale; // broad enough that a click near the line picks a bright pixel
    return scan;
}

int fail(const QString &why) {
    std::fprintf(stderr, "%s\n", qPrintable(why));
    return 1;
}

int check(const QString &path, const SyntheticScan &scan, int ringSize) {
    const ModelFile model = readModel(path);
    if (model.lines.size() < 2)
        return fail("no model file at " + path);
    const std::vector<Vertex> &vertices = model.vertices;
    const int faces = int(model.faces.size());
    if (model.lines.value(0) != "# Object created by Tolvex")
        return fail("the model file does not begin with its header");
    if (vertices.empty() || vertices.size() % ringSize != 0)
        return fail(
            QString("%1 vertices do not make rings of %2").arg(vertices.size()).arg(ringSize));
    const int rings = int(vertices.size()) / ringSize;
    if (faces != (rings - 1) * ringSize)
        return fail(QString("%1 faces for %2 rings").arg(faces).arg(rings));

    const HeightGridLayout grid = layHeightGrid(verticalDivisions, scan.height);
    const double metresPerRow = scan.objectHeightMetres / (scan.objectBottom - scan.objectTop);
    int checked = 0;
    for (int ring = 0; ring < rings; ++ring) {
        const double y = vertices[std::size_t(ring * ringSize)].y;
        const long gridRow = std::lround(grid.heightGrid + 1 - y / (metresPerRow * grid.gap));
        for (int s = 0; s < ringSize; ++s) {
            const double expected = scan.segmentRadiusAtRow(int(gridRow * grid.gap), s);
            const Vertex &v = vertices[std::size_t(ring * ringSize + s)];
            const double radius = std::hypot(v.x, v.z);
            if (std::abs(radius - expected) > expected * 0.01)
                return fail(QString("ring %1 vertex %2: radius %3, expected %4")
                                .arg(ring)
                                .arg(s)
                                .arg(radius)
                                .arg(expected));
            // Segment s (from 0) lies at 90 - s * 360 / ringSize degrees.
            const double degrees = std::atan2(v.z, v.x) * 180.0 / 3.141592653589793;
            const double off = std::remainder(degrees - (90.0 - s * 360.0 / ringSize), 360.0);
            if (std::abs(off) > 0.05)
                return fail(QString("ring %1 vertex %2: %3 degrees off its segment's angle")
                                .arg(ring)
                                .arg(s)
                                .arg(off));
            ++checked;
        }
    }
    std::printf("%d rings, %d faces, %d vertices at their radius and angle\n", rings, faces,
                checked);
    return 0;
}

// A large scan takes about a second to draw and save per photograph, so its segments are links.
void writeLarge(const SyntheticScan &scan, const QString &folder) {
    namespace fs = std::filesystem;
    const fs::path segmentsFolder = fs::path(folder.toStdString()) / "segments";
    fs::create_directories(segmentsFolder);
    scan.centreImage().save(folder + "/centre.png");
    scan.edgeImage().save(folder + "/edge.png");
    const fs::path first = segmentsFolder / "seg0000.png";
    scan.segmentImage(0).save(QString::fromStdString(first.string()));
    for (int i = 1; i < segments; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "seg%04d.png", i);
        fs::create_hard_link(first, segmentsFolder / name);
    }
}

// Links made in one process: a shell loop forking a copy per photograph took over a minute for
// the walk's 2400 on a loaded machine.
int repeat(const QString &from, int times, const QString &into) {
    namespace fs = std::filesystem;
    std::vector<fs::path> photos;
    for (const fs::directory_entry &entry : fs::directory_iterator(from.toStdString()))
        if (entry.is_regular_file())
            photos.push_back(entry.path());
    std::sort(photos.begin(), photos.end());
    if (photos.empty() || times < 1)
        return fail("nothing to repeat in " + from);
    fs::create_directories(into.toStdString());
    // The scan's photographs are stored uncompressed, which decodes fast; compressed as a camera
    // or an editor stores a PNG, the run takes long enough for a walk to work during it.
    const fs::path sources = into.toStdString() + "-sources";
    fs::create_directories(sources);
    for (fs::path &photo : photos) {
        const fs::path compressed = sources / photo.filename();
        if (!QImage(QString::fromStdString(photo.string()))
                 .save(QString::fromStdString(compressed.string()), "PNG", 0))
            return fail("cannot compress " + QString::fromStdString(photo.string()));
        photo = compressed;
    }
    int count = 0;
    for (int round = 0; round < times; ++round)
        for (const fs::path &photo : photos) {
            char name[32];
            std::snprintf(name, sizeof name, "m%05d.png", ++count);
            fs::create_hard_link(photo, fs::path(into.toStdString()) / name);
        }
    std::printf("%d\n", count);
    return 0;
}

// The picture saved as a JPEG of the same pixels carrying an EXIF orientation tag, as a camera or
// an editor that turns by the tag writes it; `stored` turns the pixels first.
int tagged(const QString &from, const QString &into, int orientation,
           const QTransform &stored = {}) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!QImage(from).transformed(stored).save(&buffer, "JPEG", 95))
        return fail("cannot read " + from);
    QFile file(into);
    if (!file.open(QIODevice::WriteOnly) || file.write(withExifOrientation(jpeg, orientation)) < 0)
        return fail("cannot write " + into);
    return 0;
}

// The scan written as a webcam in its motion-JPEG mode writes every frame.
int writeWebcam(const SyntheticScan &scan, const QString &folder) {
    std::filesystem::create_directories((folder + "/segments").toStdString());
    const auto write = [](const QImage &picture, const QString &path) {
        int restarts = 0;
        const QByteArray bytes = withBytesBeforeRestarts(restartJpegBytes(picture, 95), &restarts);
        QFile file(path);
        return restarts > 0 && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    bool written = write(scan.centreImage(), folder + "/centre.jpg") &&
                   write(scan.edgeImage(), folder + "/edge.jpg");
    for (int i = 0; i < segments && written; ++i)
        written = write(scan.segmentImage(i),
                        folder + QString("/segments/seg%1.jpg").arg(i, 4, 10, QChar('0')));
    return written ? 0 : fail("cannot write the webcam scan into " + folder);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int scale = args.size() == 4 && args[1] != "check-turn" ? args[3].toInt() : 1;
    if (scale < 1)
        return fail("the scale is a whole number from 1");
    const bool numbered = args.value(1).endsWith("-numbered") ||
                          (args.value(1) == "layout" && args.value(2) == "numbered");
    const SyntheticScan scan = walkScan(scale, numbered);
    if ((args.size() == 3 || args.size() == 4) && args[1] == "write") {
        if (scale == 1)
            scan.writeTo(args[2], segments);
        else
            writeLarge(scan, args[2]);
        return 0;
    }
    if (args.size() == 3 && args[1] == "write-webcam")
        return writeWebcam(scan, args[2]);
    if (args.size() == 3 && args[1] == "write-numbered") {
        scan.writeNumberedTo(args[2], numberedSegments);
        return 0;
    }
    if (((args.size() == 3 || args.size() == 4) && args[1] == "check") ||
        (args.size() == 3 && args[1] == "check-numbered"))
        return check(args[2], scan, numbered ? numberedSegments : segments);
    if (args.size() == 4 && args[1] == "check-turn")
        return check(args[2], scan, args[3].toInt());
    if ((args.size() == 2 || (args.size() == 3 && args[2] == "numbered")) && args[1] == "layout") {
        // Image size; the line's x at the middle row in the centre, edge and segment images;
        // the object height and the edge distance.
        const int middle = scan.height / 2;
        std::printf("%d %d %.3f %.3f %.3f %s %s\n", scan.width, scan.height, scan.axisX(middle),
                    scan.axisX(middle) - scan.edgeDistance * scan.pixelsPerMetre,
                    scan.axisX(middle) - scan.segmentRadiusAtRow(middle, 0) * scan.pixelsPerMetre,
                    Str(scan.objectHeightMetres).c_str(), Str(scan.edgeDistance).c_str());
        return 0;
    }
    if (args.size() == 5 && args[1] == "repeat")
        return repeat(args[2], args[3].toInt(), args[4]);
    if ((args.size() == 5 || args.size() == 6) && args[1] == "tag")
        return tagged(args[2], args[3], args[4].toInt(),
                      QTransform().rotate(args.value(5).toDouble()));
    return fail("usage: scanfixture write <folder> [scale] | write-numbered <folder> | check "
                "<model.obj> [scale] | check-numbered <model.obj> | check-turn <model.obj> "
                "<photographs> | layout [numbered] | repeat "
                "<folder> <times> <into> | tag <picture> <into.jpg> <orientation>");
}
