// Whole-file saves: what was there stays whole when the new text cannot be written, the user is
// told why in plain words, and nothing but a regular file is ever replaced.

#include "platform/filesave.h"
#include "support/filebytes.h"
#include "support/filepermissions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

// stat follows links, so for a device this reads the node itself. A failure is recorded as a
// non-fatal expectation, and the zero-filled struct is returned.
struct stat statOf(const QString &path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// Each test has its own temporary folder, deleted with the fixture. earlier stands for a file
// already on disk, and text for what a save writes.
class WholeFileSave : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    const QByteArray earlier = "# an earlier model\nv 1.0 2.0 3.0\n";
    const QByteArray text = "# the new text\n";
};

TEST_F(WholeFileSave, WritesANewFileAndReplacesAnEarlierOne) {
    const QString path = dir.filePath("model.obj");
    // A save that succeeds returns std::nullopt.
    EXPECT_EQ(saveWholeFile(path, text), std::nullopt);
    EXPECT_EQ(fileBytes(path), text);
    writeFile(path, earlier);
    EXPECT_EQ(saveWholeFile(path, text), std::nullopt);
    EXPECT_EQ(fileBytes(path), text);
}

TEST_F(WholeFileSave, ALinkToARegularFileUpdatesTheTargetAndKeepsTheLink) {
    const QString target = dir.filePath("settings.txt");
    const QString link = dir.filePath("TVXPrefs");
    writeFile(target, earlier);
    ASSERT_TRUE(QFile::link(target, link));

    EXPECT_EQ(saveWholeFile(link, text), std::nullopt);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // The temporary folder's path is absolute, so the link's target reads back exactly as target.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(fileBytes(target), text);
}

// People switch a settings file off by linking it to /dev/null; a pipe stands for any special
// file. Renaming a new file over the link's target would destroy the device, so the tests use
// a device node of their own.
struct SpecialCase {
    const char *name;
    QString (*make)(const QString &folder); // the special file
};

// Combines the fixture's folder with a SpecialCase parameter.
class SpecialTarget : public WholeFileSave, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialTarget, IsNeverReplacedAndTheLinkStays) {
    const QString special = GetParam().make(dir.path());
    // make returns an empty path when the node cannot be created here, for example a device node
    // without the right to make one.
    if (special.isEmpty())
        GTEST_SKIP() << "this process may not make the special file";
    // The inode, mode and device number must survive every save. Replacing the path by renaming
    // would give it a new inode.
    const struct stat before = statOf(special);
    // The save is tried first through a link named like a settings file, then on the special file
    // itself.
    for (const QString &path : {dir.filePath("TVXPrefs"), special}) {
        SCOPED_TRACE(path.toStdString());
        if (path != special) {
            // The link is made only on the first pass, where the path is the link.
            ASSERT_TRUE(QFile::link(special, path));
        }

        const std::optional<SaveFailure> failure = saveWholeFile(path, text);

        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->problem, SaveProblem::NotAFile);
        // The message must tell the user that the file was not changed.
        EXPECT_TRUE(failure->text.contains("left as it is")) << failure->text.toStdString();
        if (path != special) {
            EXPECT_TRUE(QFileInfo(path).isSymLink());
        }
        const struct stat after = statOf(special);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
    }
    // Only the special file and the link may remain. A temporary file left behind by a save would
    // make the count 3.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)
                  .size(),
              2)
        << "nothing was written beside them";
}

INSTANTIATE_TEST_SUITE_P(Specials, SpecialTarget,
                         ::testing::Values(SpecialCase{"nulldevice", makeNullDevice},
                                           SpecialCase{"pipe",
                                                       [](const QString &folder) {
                                                           const QString pipe = folder + "/pipe";
                                                           // A pipe made with owner-only access. If mkfifo
                                                           // fails, the empty path makes the test skip.
                                                           return ::mkfifo(QFile::encodeName(pipe),
                                                                           0600) == 0
                                                                      ? pipe
                                                                      : QString();
                                                       }}),
                         [](const auto &info) { return std::string(info.param.name); });

// Each case gives the problem that is expected and words its message must contain.
struct UnwritableCase {
    const char *name;
    SaveProblem problem;
    const char *words;
};

class Unwritable : public WholeFileSave, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(Unwritable, IsToldInPlainWordsAndTheEarlierFileStaysWhole) {
    const UnwritableCase &c = GetParam();
    QString path = dir.filePath("model.obj");
    std::optional<SaveFailure> failure;
    // Each branch builds its own obstacle and calls saveWholeFile inside that branch.
    switch (c.problem) {
    case SaveProblem::MissingFolder:
        path = dir.filePath("gone/model.obj");
        failure = saveWholeFile(path, text);
        break;
    case SaveProblem::NoPermission: {
        ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
        path = dir.filePath("locked/model.obj");
        writeFile(path, earlier);
        const QString locked = dir.filePath("locked");
        // The folder becomes read and search only, while model.obj inside it stays writable.
        ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        {
            FilePermissionsEnforced asAUser;
            failure = saveWholeFile(path, text);
        }
        // Write access is given back so that the temporary folder and its file can be deleted.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        break;
    }
    case SaveProblem::IsAFolder:
        ASSERT_TRUE(QDir(dir.path()).mkdir("model.obj"));
        failure = saveWholeFile(path, text);
        break;
    // No other SaveProblem is set up by this test.
    default:
        FAIL() << "no such case";
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->problem, c.problem);
    EXPECT_TRUE(failure->text.contains(c.words)) << failure->text.toStdString();
    // Only this case had an earlier file, and it must still hold its old bytes.
    if (c.problem == SaveProblem::NoPermission) {
        EXPECT_EQ(fileBytes(path), earlier);
    }
    // The save must not create the missing folder.
    if (c.problem == SaveProblem::MissingFolder) {
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("gone")));
    }
    if (c.problem == SaveProblem::IsAFolder) {
        EXPECT_TRUE(QFileInfo(path).isDir());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Unwritable,
    ::testing::Values(UnwritableCase{"MissingFolder", SaveProblem::MissingFolder, "folder"},
                      UnwritableCase{"NoPermission", SaveProblem::NoPermission, "permission"},
                      UnwritableCase{"IsAFolder", SaveProblem::IsAFolder, "folder, not a file"}),
    [](const auto &info) { return std::string(info.param.name); });

// A real full disk: a small memory file system, filled up. Mounting needs the right to mount;
// without it there is no full disk to be had here.
class FullDisk : public WholeFileSave {
  protected:
    // GTEST_SKIP in SetUp skips the test body, but TearDown still runs, so mounted decides whether
    // there is anything to unmount.
    void SetUp() override {
        mountPoint = dir.filePath("small");
        ASSERT_TRUE(QDir().mkpath(mountPoint));
        mounted = ::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0,
                          "size=64k") == 0;
        if (!mounted)
            GTEST_SKIP() << "this process may not mount a file system";
    }
    void TearDown() override {
        // MNT_DETACH detaches the mount even while something still uses it, so the temporary
        // folder can then be removed.
        if (mounted)
            ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH);
    }
    QString mountPoint;
    bool mounted = false;
};

TEST_F(FullDisk, IsToldAsAFullDiskAndTheEarlierFileStaysWhole) {
    const QString path = mountPoint + "/model.obj";
    // earlier is written before the disk fills, so it already has its space.
    writeFile(path, earlier);
    {
        QFile filler(mountPoint + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        // Unbuffered 4096-byte blocks are written until one fails or comes up short, which means
        // the 64k file system is full. filler is closed when this scope ends.
        while (filler.write(block) == block.size()) {
        }
    }
    // A text shorter than a write buffer fails only when it is flushed, a long one at once.
    for (const QByteArray &newText : {QByteArray(9000, 'x'), QByteArray(200 * 1024, 'x')}) {
        // 200 KiB is more than the whole file system holds, and 9000 bytes cannot fit in the space
        // left.
        const std::optional<SaveFailure> failure = saveWholeFile(path, newText);
        ASSERT_TRUE(failure.has_value()) << newText.size();
        EXPECT_EQ(failure->problem, SaveProblem::DiskFull);
        EXPECT_TRUE(failure->text.contains("disk is full")) << failure->text.toStdString();
        // After each failed attempt, the file must still hold the earlier bytes.
        EXPECT_EQ(fileBytes(path), earlier) << newText.size();
        // The two entries are model.obj and filler. A temporary file left by the save would raise
        // the count.
        EXPECT_EQ(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden).size(), 2)
            << "nothing is left beside the file";
    }
}

} // namespace
