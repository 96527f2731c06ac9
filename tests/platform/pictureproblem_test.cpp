// Why a picture gave no image: gone or unreadable, too large, damaged, or no picture at all.

#include "platform/imageloader.h"
#include "platform/pictureproblem.h"
#include "support/filebytes.h"
#include "support/filepermissions.h"
#include "support/hugepng.h"
#include "support/pictureedits.h"
#include "support/webcamjpeg.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One problem file: its name picks how make writes it, and the remaining fields hold what
// pictureProblem and pictureRefusalText must return.
struct ProblemCase {
    const char *name;
    PictureFault kind;
    QSize size;          // the size told, for a picture too large
    const char *refusal; // the message that refuses it as a calibration picture
};

class PictureProblems : public ::testing::TestWithParam<ProblemCase> {
  protected:
    // Each test gets a fresh directory, which QTemporaryDir removes when the fixture is destroyed.
    QTemporaryDir dir;

    QString make(const std::string &name) {
        // The suffix comes from the case name: the notes cases get ".txt", names starting "jpeg"
        // or "bmp" get that suffix, and the rest get ".png". The suffix is what makes a text or
        // empty file count as meant to be a picture or not.
        const QString path = dir.filePath(name == "notes" || name == "empty notes" ? "notes.txt"
                                          : name.starts_with("jpeg")               ? "picture.jpg"
                                          : name.starts_with("bmp")                ? "picture.bmp"
                                                                                   : "picture.png");
        if (name == "gone") {
            // The path is returned without writing any file.
            return path;
        } else if (name == "folder gone") {
            // The "segments" folder is never created, so the path cannot be opened.
            return dir.filePath("segments/picture.png");
        } else if (name == "no permission") {
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::red);
            picture.save(path);
            // A valid picture left with only the owner's write permission, so reading it is
            // refused.
            QFile::setPermissions(path, QFile::WriteOwner);
        } else if (name == "20000 x 15000") {
            // A header that claims a size far beyond what the file holds. The table expects
            // exactly this size back.
            writeFile(path, hugePngHeader(20000, 15000));
        } else if (name == "100000 x 100000") {
            writeFile(path, hugePngHeader());
        } else if (name == "small header without data") {
            writeFile(path, hugePngHeader(100, 100));
        } else if (name == "jpeg cut short") {
            writeFile(path, cutShort(jpegBytes(noise()), 47));
        } else if (name == "jpeg with bytes in its data") {
            writeFile(path, withBytesInData(jpegBytes(noise()), 40));
        } else if (name == "jpeg with bytes in its data behind an unknown jfif version") {
            writeFile(path, withBytesInData(withJfifVersion2(jpegBytes(noise())), 40));
        } else if (name == "jpeg with a restart marker lost") {
            writeFile(path, withoutRestartMarker(restartJpegBytes(noise()), 10));
        } else if (name == "bmp cut short") {
            writeFile(path, cutShort(bmpBytes(noise()), 90));
        } else if (name == "text" || name == "notes") {
            writeFile(path, "these are notes, not a photograph\n");
        } else if (name == "empty" || name == "empty notes") {
            // An empty file. Named ".png" it counts as Empty, while named ".txt" it is
            // NotAPicture.
            writeFile(path, {});
        }
        return path;
    }

    // Noise, so that the picture data outweighs the headers.
    static QImage noise() {
        QImage picture(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x ^ y) % 256, y % 256));
        return picture;
    }
};

TEST_P(PictureProblems, AreToldApart) {
    const ProblemCase &c = GetParam();
    const QString path = make(c.name);
    FilePermissionsEnforced asAUser;
    // Only a picture that really failed to load is classified, so this guards each case.
    ASSERT_TRUE(loadPicture(path).isNull());
    const PictureProblem problem = pictureProblem(path);
    EXPECT_EQ(problem.kind, c.kind);
    // A size is told only for these two faults, and only there is it compared.
    if (c.kind == PictureFault::TooLarge || c.kind == PictureFault::Damaged) {
        EXPECT_EQ(problem.size, c.size);
    }
    EXPECT_EQ(pictureRefusalText(path), c.refusal);
}

// Given for files not named like pictures.
const char *const unableToOpen = "Unable to open image";
const char *const cannotOpen =
    "This file cannot be opened: it was moved or deleted, or you may not read it.";
const char *const damaged = "This picture is damaged: its picture data ends early or is corrupt, "
                            "as in a copy that was cut short. Copy it again from the camera.";
const char *const unknownFormat =
    "This file is named or made like a picture, but cannot be read as one: it is damaged or in a "
    "format Tolvex does not read. Save it as JPEG or PNG.";

INSTANTIATE_TEST_SUITE_P(
    Files, PictureProblems,
    ::testing::Values(
        ProblemCase{"gone", PictureFault::CannotOpen, {}, cannotOpen},
        ProblemCase{"folder gone", PictureFault::CannotOpen, {}, cannotOpen},
        ProblemCase{"no permission", PictureFault::CannotOpen, {}, cannotOpen},
        ProblemCase{"20000 x 15000",
                    PictureFault::TooLarge,
                    {20000, 15000},
                    "This picture is too large to open: 20000 x 15000 pixels."},
        ProblemCase{"100000 x 100000",
                    PictureFault::TooLarge,
                    {100000, 100000},
                    "This picture is too large to open: 100000 x 100000 pixels."},
        // A header that reads and no picture after it: a file cut short.
        ProblemCase{"small header without data", PictureFault::Damaged, {100, 100}, damaged},
        ProblemCase{"jpeg cut short", PictureFault::Damaged, {400, 300}, damaged},
        // Whole files whose decoder reports corrupt data, and a BMP shorter than its header.
        ProblemCase{"jpeg with bytes in its data", PictureFault::Damaged, {400, 300}, damaged},
        ProblemCase{"jpeg with bytes in its data behind an unknown jfif version",
                    PictureFault::Damaged,
                    {400, 300},
                    damaged},
        ProblemCase{"jpeg with a restart marker lost", PictureFault::Damaged, {400, 300}, damaged},
        ProblemCase{"bmp cut short", PictureFault::Damaged, {400, 300}, damaged},
        // Named like a picture: meant as one, in no format that is read.
        ProblemCase{"text", PictureFault::UnknownFormat, {}, unknownFormat},
        // Named like a picture and no bytes: a copy that never got them.
        ProblemCase{"empty",
                    PictureFault::Empty,
                    {},
                    "This picture is empty: the file holds no bytes, as in a copy that was never "
                    "finished. Copy it again from the camera."},
        ProblemCase{"empty notes", PictureFault::NotAPicture, {}, unableToOpen},
        ProblemCase{"notes", PictureFault::NotAPicture, {}, unableToOpen}),
    [](const auto &info) {
        // Google Test allows only letters, digits and underscores in parameter names, so every
        // other character of the case name becomes '_'.
        std::string name = info.param.name;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
