/*
 * Checks the first start in a fresh home. No unit is ticked before it. The defaults then fill the
 * fields, Metres is ticked and no message is shown. The folder and a version 1.6 file are written,
 * and a later activation neither reloads nor saves.
 */
#include "app/menubar1.h"
#include "app/settingstestsupport.h"
#include "app/startupprefs.h"
#include "platform/numberfield.h"
#include "scanwindow/wtolvex.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The first start on a machine without a preferences folder.
TEST(FirstStart, LoadsTheDefaultsFillsTheFieldsAndWritesTheFile) {
    usePrivateHome();
    RecordingDialogs dialogs;
    // The fresh home from usePrivateHome has no preferences folder yet.
    ASSERT_FALSE(QDir(preferencesFolder()).exists());
    for (const char *item : {"UnitsMillimetres", "UnitsMetres", "UnitsInches"})
        EXPECT_FALSE(MenuBar1::instance()->item(item)->isChecked()) << item;

    App *app = startAndActivate();
    ASSERT_TRUE(app->startupDone);
    wTolvex *main = wTolvex::instance();
    EXPECT_EQ(main->efSegments->text(), "24");
    EXPECT_EQ(main->efVertical->text(), "200");
    EXPECT_EQ(main->efDegrees->text(), "15.0");
    EXPECT_EQ(main->efHeight->text(), "0.2");
    EXPECT_EQ(main->efCalDistance->text(), "0.15");
    EXPECT_EQ(main->stUnit->text(), "1 Metre = ? Pixels");
    EXPECT_TRUE(UnitsMetres()->isChecked());
    EXPECT_FALSE(UnitsMillimetres()->isChecked());
    EXPECT_FALSE(UnitsInches()->isChecked());
    EXPECT_FALSE(main->ComputerControlled);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    EXPECT_TRUE(QDir(preferencesFolder()).exists());
    EXPECT_EQ(prefsFileBytes(), QByteArray("Tolvex Version 1.6 Preferences\nm\n0.2\n0.15\n"
                                           "100\n100\n100\n40\n40\n40\n0\n0\n0\n24\n"
                                           "255\n255\n255\n"));

    // Coming back to the application loads nothing again and saves nothing.
    removePrefsFile();
    // With the file removed, a save by this activation would bring it back, so its absence shows
    // that the loading and saving belong to the first activation alone.
    app->Activate();
    EXPECT_FALSE(prefsFileExists());
}

} // namespace
