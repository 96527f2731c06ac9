#include "app/app.h"
#include "app/settingstestsupport.h"
#include "platform/numberfield.h"
#include "scanwindow/wtolvex.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The folder of the preferences turns read-only under an existing file: every save fails.
// Dropping the permission-override capabilities makes this hold when the tests run as root.
TEST(PreferencesReadOnly, TheOldFileStaysWholeAndTheUserIsToldOnce) {
    usePrivateHome();
    RecordingDialogs dialogs;
    wTolvex *main = wTolvex::instance();
    main->efVertical->setText("150");
    const QByteArray oldFile = prefsFileBytes();
    ASSERT_EQ(prefsFileLines().size(), 17);

    const QString folder = preferencesFolder();
    const QFileDevice::Permissions writable = QFileInfo(folder).permissions();
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        FilePermissionsEnforced enforced;
        QFile probe(folder + "/probe");
        ASSERT_FALSE(probe.open(QIODevice::WriteOnly)) << "the folder could not be made read-only";

        main->efHeight->setText("0.3");
        main->efVertical->setText("160");
        EXPECT_EQ(prefsFileBytes(), oldFile);
    }
    QFile::setPermissions(folder, writable);

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(preferencesFilePath()))
        << dialogs.messages[0].toStdString();

    // Once the folder can be written again the next save holds everything in memory.
    main->efVertical->setText("170");
    EXPECT_EQ(prefsFileLines().value(2), "0.3");
    EXPECT_EQ(dialogs.messages.size(), 1);
}

} // namespace
