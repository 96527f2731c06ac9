#include "model/runfixture.h"

#include "model/segmentphotographs.h"
#include "model/unusablephotograph.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <cstdio>

// A photograph replaced by another of the same size after Start checked it, before the run reads
// it: the run stops, naming it, and the earlier model stays whole. Whatever the way it was
// replaced, only a change stops the run.

namespace {

QByteArray bmpOf(const QImage &picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

struct ReplacedCase {
    const char *name;
    // Puts `other` where `photo` was; nothing for a photograph left alone.
    void (*replace)(const QString &photo, const QByteArray &other);
};

class ChangedDuringTheRun : public ModelRunTest,
                            public ::testing::WithParamInterface<ReplacedCase> {};

TEST_P(ChangedDuringTheRun, StopsTheRunNamingThePhotograph) {
    // Photographs copied from a camera keep the times they were taken at. Uncompressed, another
    // photograph of the same pixel size has the same bytes' count.
    const QDateTime taken = QDateTime::currentDateTime().addSecs(-3600);
    for (int i = 1; i <= 4; ++i) {
        QFile photo(folder + QString("/seg%1.bmp").arg(i));
        ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
        photo.write(bmpOf(segmentPicture(40 + i)));
        // Written out first: bytes still buffered would land at the close, stamping the time
        // of the close.
        ASSERT_TRUE(photo.flush());
        ASSERT_TRUE(photo.setFileTime(taken, QFileDevice::FileModificationTime));
        photo.close();
        ASSERT_EQ(QFileInfo(photo.fileName()).lastModified(), taken);
    }
    const QString third = folder + "/seg3.bmp";
    const QByteArray other = bmpOf(segmentPicture(60));
    ASSERT_EQ(other.size(), fileBytes(third).size());
    const QByteArray earlier = "# an earlier model\nv 1 2 3\n";
    writeFile(output, earlier);
    // The settings and the photographs as Start took them.
    RunSettings run = main->runSettings();
    run.checkedPhotographs = checkPhotographs(folder, {}, 4, run.centreShape()).seen;
    ASSERT_EQ(run.checkedPhotographs->size(), 4u);
    const auto replace = GetParam().replace;
    AtFileIndex replaced(main->ProgTotal, 2, [&] {
        if (replace != nullptr)
            replace(third, other);
    });

    const Outcome outcome = main->CreateModel(run);

    if (replace == nullptr) {
        EXPECT_EQ(outcome, Outcome::Written);
        EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join(" | ").toStdString();
        EXPECT_EQ(readModelFile(output).vertices.size(), std::size_t(4 * (gridRows - 1)));
        return;
    }
    EXPECT_EQ(outcome, Outcome::Failed);
    EXPECT_EQ(recorder.messages,
              QStringList{"The segment image \"" + third +
                          "\" was replaced or written over after Start checked it.\nLeave the "
                          "folder of segment images alone while a run is under way, then press "
                          "Start again.\nThe run was stopped and no model was saved."});
    EXPECT_EQ(fileBytes(output), earlier);
    EXPECT_EQ(main->TheCurrentFrame, 2) << "the two before it traced, and no more";
    EXPECT_EQ(app->Cloud.ubound1(), -1) << "the run's data is dropped";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ChangedDuringTheRun,
    ::testing::Values(ReplacedCase{"LeftAlone", nullptr},
                      ReplacedCase{"NewFileOfTheSameName",
                                   [](const QString &photo, const QByteArray &other) {
                                       QFile::remove(photo);
                                       writeFile(photo, other);
                                   }},
                      ReplacedCase{"RenamedOverIt",
                                   [](const QString &photo, const QByteArray &other) {
                                       const QString part = photo + ".part";
                                       writeFile(part, other);
                                       ASSERT_EQ(std::rename(QFile::encodeName(part).constData(),
                                                             QFile::encodeName(photo).constData()),
                                                 0);
                                   }},
                      // A camera copy keeps the time the photograph was taken at: its size
                      // and time are those of the photograph it replaces, and only the file
                      // itself tells them apart.
                      ReplacedCase{"CameraCopyRenamedOverIt",
                                   [](const QString &photo, const QByteArray &other) {
                                       const QDateTime taken = QFileInfo(photo).lastModified();
                                       const QString part = photo + ".part";
                                       QFile copy(part);
                                       ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
                                       ASSERT_EQ(copy.write(other), other.size());
                                       ASSERT_TRUE(copy.flush());
                                       ASSERT_TRUE(copy.setFileTime(
                                           taken, QFileDevice::FileModificationTime));
                                       copy.close();
                                       ASSERT_EQ(QFileInfo(part).lastModified(), taken);
                                       ASSERT_EQ(std::rename(QFile::encodeName(part).constData(),
                                                             QFile::encodeName(photo).constData()),
                                                 0);
                                   }},
                      ReplacedCase{"WrittenInPlace",
                                   [](const QString &photo, const QByteArray &other) {
                                       QFile file(photo);
                                       ASSERT_TRUE(
                                           file.open(QIODevice::ReadWrite)); // not cut to 0 bytes
                                       ASSERT_EQ(file.write(other), other.size());
                                   }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
