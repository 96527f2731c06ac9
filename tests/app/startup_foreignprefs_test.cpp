#include "app/menubar1.h"
#include "app/settingstestsupport.h"
#include "app/startupprefs.h"
#include "platform/numberfield.h"
#include "scanwindow/wtolvex.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A start with a file of random bytes in place of the preferences: its blank lines are not read
// as colour ranges of 0; the defaults are loaded, the user is told once, and the file is
// replaced by the defaults.
TEST(StartWithForeignFile, LoadsTheDefaultsSaysSoOnceAndReplacesTheFile) {
    usePrivateHome();
    RecordingDialogs dialogs;
    writePrefsFile(QByteArray("\xd1\x7f\x02\n\n\n\n\n\n\n\n\n\n\n\n\n\n0\n0\n0\n", 20));

    App *app = startAndActivate();
    ASSERT_TRUE(app->startupDone);
    wTolvex *main = wTolvex::instance();
    EXPECT_EQ(dialogs.messages,
              QStringList{"The preferences file\n" +
                          QDir::toNativeSeparators(preferencesFilePath()) +
                          "\nis not a Tolvex preferences file, so Tolvex starts with its default "
                          "settings. The file will be replaced by one that holds them."});
    EXPECT_EQ(main->efSegments->text(), "24");
    EXPECT_EQ(main->efHeight->text(), "0.2");
    EXPECT_EQ(main->efCalDistance->text(), "0.15");
    EXPECT_EQ(main->CentreColourRange, 100);
    EXPECT_EQ(main->SegmentsGapValue, 40);
    EXPECT_EQ(main->TraceColour & 0xffffffu, 0xffffffu);
    EXPECT_EQ(main->stUnit->text(), "1 Metre = ? Pixels");
    EXPECT_TRUE(UnitsMetres()->isChecked());
    EXPECT_EQ(prefsFileBytes(), QByteArray("Tolvex Version 1.6 Preferences\nm\n0.2\n0.15\n"
                                           "100\n100\n100\n40\n40\n40\n0\n0\n0\n24\n"
                                           "255\n255\n255\n"));

    // Said once: the edits after it save without a word.
    main->efHeight->setText("0.25");
    EXPECT_EQ(prefsFileLines().value(2), "0.25");
    EXPECT_EQ(dialogs.messages.size(), 1);
}

} // namespace
