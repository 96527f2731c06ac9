// File names as the file system gives them: a name that is not valid UTF-8 is listed, shown and
// opened like any other.

#include "platform/filenames.h"
#include "platform/imageloader.h"
#include "platform/pictureproblem.h"
#include "platform/previewloader.h"
#include "support/filebytes.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class NativeName : public ::testing::TestWithParam<std::string> {};

TEST_P(NativeName, GoesBackToTheSameBytes) {
    const std::string &bytes = GetParam();
    const QString name = fileNameFromNative(bytes);
    EXPECT_EQ(nativeFileName(name).toStdString(), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NativeName,
    ::testing::Values("/photos/seg0001.png", "/fotos/caf\xc3\xa9.png", "seg0003\xff.png",
                      "\xff\xfe", "cut\xc3", "\xc3\xa9\xc3", "overlong\xc0\xaf",
                      "encoded surrogate \xed\xa0\x80",
                      // U+10080: its low surrogate is U+DC80, like an escaped byte 0x80.
                      "pair \xf0\x90\x82\x80 and \x80", ""),
    [](const auto &info) { return std::to_string(info.index); });

TEST(NativeName, ValidNamesAreTheirUsualText) {
    EXPECT_EQ(fileNameFromNative("/fotos/caf\xc3\xa9.png"), QString::fromUtf8("/fotos/café.png"));
    EXPECT_EQ(nativeFileName("/fotos/café.png"), QByteArray("/fotos/caf\xc3\xa9.png"));
    // Each byte that does not decode is one character of its own.
    EXPECT_EQ(fileNameFromNative("a\xff"
                                 "b")
                  .size(),
              3);
}

TEST(NativeName, APhotographWhoseNameIsNotUtf8IsListedAndOpens) {
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(qRgb(200, 30, 10));
    writeNativeFile(folder + "/seg0002.png", pngBytes(picture));
    writeNativeFile(folder + "/seg0003\xff.png", pngBytes(picture));
    writeNativeFile(folder + "/seg0004.png", pngBytes(picture));

    const std::vector<QString> files = listSegmentFiles(dir.path());
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(nativeFileName(files[1]).toStdString(), folder + "/seg0003\xff.png");
    EXPECT_EQ(QFileInfo(files[1]).path(), dir.path());
    for (const QString &file : files) {
        const QImage loaded = loadPicture(file);
        ASSERT_FALSE(loaded.isNull()) << nativeFileName(file).toStdString();
        EXPECT_EQ(loaded.size(), QSize(7, 5));
        EXPECT_EQ(loaded.pixel(3, 2), qRgb(200, 30, 10));
        // The previews and Start's size check open it by the same name.
        EXPECT_EQ(loadPictureForPreview(file, QSize(400, 400)).pixel(3, 2), qRgb(200, 30, 10));
        EXPECT_EQ(pictureSize(file), QSize(7, 5));
    }
    ::unlink((folder + "/seg0003\xff.png").c_str()); // Qt's clean-up of the folder cannot name it
}

struct PipeOrDeviceCase {
    const char *name;
    // Makes the pipe or device in `folder` and returns its path; empty where this process may not.
    QString (*make)(const QString &folder);
};

class PipeOrDevice : public ::testing::TestWithParam<PipeOrDeviceCase> {};

QString makePipe(const QString &folder) {
    const QString path = folder + "/seg0002.png";
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

// A pipe, a link to one or a device named like a photograph is never opened: opening a pipe
// waits for a writer for good. It reads as no picture, at once.
TEST_P(PipeOrDevice, IsNotOpenedAndReadsAsNoPicture) {
    QTemporaryDir dir;
    const QString path = GetParam().make(dir.path());
    if (path.isEmpty())
        GTEST_SKIP() << "no pipe or device may be made here";

    QFile file;
    EXPECT_FALSE(openForReading(file, path));
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(isPipeOrDevice(path));
    EXPECT_TRUE(loadPicture(path).isNull());
    EXPECT_FALSE(pictureSize(path).isValid());
    EXPECT_EQ(pictureProblem(path).kind, PictureFault::NotAPicture);
    EXPECT_EQ(pictureRefusalText(path), "Unable to open image");
}

INSTANTIATE_TEST_SUITE_P(Kinds, PipeOrDevice,
                         ::testing::Values(PipeOrDeviceCase{"Pipe", makePipe},
                                           PipeOrDeviceCase{"LinkToAPipe",
                                                            [](const QString &folder) {
                                                                const QString pipe =
                                                                    makePipe(folder);
                                                                const QString link =
                                                                    folder + "/seg0003.jpg";
                                                                QFile::link(pipe, link);
                                                                return link;
                                                            }},
                                           PipeOrDeviceCase{"Device", makeNullDevice}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PipeOrDevice, ARegularFileAndALinkToOneAreNone) {
    QTemporaryDir dir;
    const QString photo = dir.filePath("seg0001.png");
    writeFile(photo, pngBytes(QImage(3, 2, QImage::Format_RGB32)));
    const QString link = dir.filePath("seg0002.png");
    ASSERT_TRUE(QFile::link(photo, link));
    for (const QString &path : {photo, link}) {
        EXPECT_FALSE(isPipeOrDevice(path));
        QFile file;
        EXPECT_TRUE(openForReading(file, path));
        EXPECT_EQ(file.size(), fileBytes(photo).size());
    }
    EXPECT_FALSE(isPipeOrDevice(dir.filePath("gone.png")));
}

} // namespace
