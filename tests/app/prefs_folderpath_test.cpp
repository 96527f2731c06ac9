/*
 * A folder stands where the preferences file belongs. Opening the preferences falls back to the
 * defaults, warns once naming the path and leaves the folder alone. Once the folder is gone, edits
 * are saved to the file without a second warning.
 */
#include "app/app.h"
#include "app/settingstestsupport.h"
#include "platform/numberfield.h"
#include "scanwindow/wtolvex.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// A folder where the preferences file belongs: it can be neither read nor replaced.
TEST(PreferencesPathIsAFolder, LoadsTheDefaultsAndTellsTheUserOnceNamingTheFile) {
    usePrivateHome();
    RecordingDialogs dialogs;
    App *app = App::instance();
    wTolvex *main = wTolvex::instance();
    ASSERT_TRUE(QDir().mkpath(preferencesFilePath() + "/kept"));

    app->OpenPrefs();
    EXPECT_EQ(app->UnitText, "m");
    EXPECT_EQ(main->efHeight->text(), "0.2");
    EXPECT_EQ(main->TotalSegments, 24);
    main->efVertical->setText("150");
    main->efSegments->setText("30");

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(preferencesFilePath()))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(QFileInfo(preferencesFilePath() + "/kept").isDir());

    ASSERT_TRUE(QDir(preferencesFilePath()).removeRecursively());
    main->efVertical->setText("160");
    // value(13) is the fourteenth line, which holds the "30" typed into the segments field before
    // the folder was removed.
    EXPECT_EQ(prefsFileLines().value(13), "30");
    EXPECT_EQ(dialogs.messages.size(), 1);
}

} // namespace
