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

// A run of four photographs after Start checked them, whose folder changes before or during it.
class ChangedFolderTest : public ModelRunTest {
  protected:
    // The run wrote the model of the four photographs, saying only `messages`.
    void expectWritten(Outcome outcome, const QStringList &messages = {}) const {
        EXPECT_EQ(outcome, Outcome::Written);
        EXPECT_EQ(recorder.messages, messages);
        EXPECT_EQ(readModelFile(output).vertices.size(), std::size_t(4 * (gridRows - 1)));
    }

    // The run stopped after tracing `traced` photographs, saying why, and kept `earlier`.
    void expectStopped(Outcome outcome, const QString &why, const QByteArray &earlier,
                       int traced) const {
        EXPECT_EQ(outcome, Outcome::Failed);
        EXPECT_EQ(recorder.messages,
                  QStringList{why + "\nLeave the folder of segment images alone while a run is "
                                    "under way, then press Start again.\nThe run was stopped and "
                                    "no model was saved."});
        EXPECT_EQ(fileBytes(output), earlier);
        if (traced > 0) {
            EXPECT_EQ(main->TheCurrentFrame, traced) << "the ones before it traced, and no more";
        }
        EXPECT_EQ(app->Cloud.ubound1(), -1) << "the run's data is dropped";
    }
};

struct ReplacedCase {
    const char *name;
    // Puts `other` where `photo` was; nothing for a photograph left alone.
    void (*replace)(const QString &photo, const QByteArray &other);
};

class ChangedDuringTheRun : public ChangedFolderTest,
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
        expectWritten(outcome);
        return;
    }
    expectStopped(outcome,
                  "The segment image \"" + third +
                      "\" was replaced or written over after Start checked it.",
                  earlier, 2);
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

// A file put into the folder after Start checked the photographs, before the run lists it.
struct AddedCase {
    const char *name;
    const char *file;
    bool photograph;            // a picture of the scan's size, or notes
    int tracedBefore;           // photographs traced before the run stops; -1: the run goes on
    const char *note = nullptr; // what a run that goes on says at its end
};

class AddedDuringTheRun : public ChangedFolderTest,
                          public ::testing::WithParamInterface<AddedCase> {};

// The run takes exactly the photographs Start checked: a photograph added among them would take
// an angle of its own and lay every later one at the angle of the one before it. It stops the
// run, named; notes, or a photograph after the last one, change nothing.
TEST_P(AddedDuringTheRun, StopsTheRunWhenItIsAPhotographAmongTheChecked) {
    for (int i = 1; i <= 4; ++i)
        addImage(QString("seg%1.png").arg(i), 40 + i);
    const QByteArray earlier = "# an earlier model\nv 1 2 3\n";
    writeFile(output, earlier);
    RunSettings run = main->runSettings();
    run.checkedPhotographs = checkPhotographs(folder, {}, 4, run.centreShape()).seen;
    const QString added = folder + "/" + GetParam().file;
    if (GetParam().photograph)
        addImage(GetParam().file, 60);
    else
        writeFile(added, "notes, no picture");

    const Outcome outcome = main->CreateModel(run);

    if (GetParam().tracedBefore < 0) {
        expectWritten(outcome, GetParam().note ? QStringList{GetParam().note} : QStringList{});
        return;
    }
    expectStopped(outcome,
                  "The segment image \"" + added +
                      "\" was added to the folder after Start checked the photographs: taken, it "
                      "would put every later photograph at the angle of the one before it.",
                  earlier, GetParam().tracedBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AddedDuringTheRun,
    ::testing::Values(AddedCase{"BeforeTheFirst", "seg0.png", true, 0},
                      AddedCase{"AmongThem", "seg2b.png", true, 2},
                      AddedCase{"APhotographAfterTheLast", "seg5.png", true, -1},
                      AddedCase{"NotesAmongThem", "seg2b.txt", false, -1,
                                "1 file of the folder was left out of the model: it is no "
                                "picture."}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
