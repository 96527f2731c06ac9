/*
 * Checks a start over a version 1 preferences file: its unit, lengths and segment count are taken,
 * the file is rewritten in the version 1.6 layout, and an edit afterwards is saved with no message
 * shown.
 */
#include "app/menubar1.h"
#include "app/settingstestsupport.h"
#include "app/startupprefs.h"
#include "platform/numberfield.h"
#include "scanwindow/wtolvex.h"

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A start with a version 1 file, whose lengths equal the layout's own texts.
TEST(StartWithOlderFile, TakesItsValuesRewritesItAsTheCurrentLayoutAndSavesTheNextEdit) {
    usePrivateHome();
    RecordingDialogs dialogs;
    writePrefsFile("Tolvex Version 1 Preferences\nmm\n0.2\n0.15\n1\n2\n3\n36\n");

    startAndActivate();
    wTolvex *main = wTolvex::instance();
    EXPECT_EQ(main->efSegments->text(), "36");
    // 10.0 here, and 15.0 on a first start with 24 segments: both are 360 divided by the segment
    // count.
    EXPECT_EQ(main->efDegrees->text(), "10.0");
    EXPECT_EQ(main->efVertical->text(), "200");
    EXPECT_EQ(main->stUnit->text(), "1 Millimetre = ? Pixels");
    EXPECT_TRUE(UnitsMillimetres()->isChecked());
    EXPECT_FALSE(UnitsMetres()->isChecked());
    EXPECT_EQ(App::instance()->UnitMultiply, 0.001);
    // The old file's values 1, 2 and 3 are not kept; the colour lines get the same numbers a fresh
    // file holds.
    EXPECT_EQ(prefsFileBytes(), QByteArray("Tolvex Version 1.6 Preferences\nmm\n0.2\n0.15\n"
                                           "100\n100\n100\n40\n40\n40\n0\n0\n0\n36\n"
                                           "255\n255\n255\n"));

    main->efHeight->setText("0.25");
    EXPECT_EQ(prefsFileLines().value(2), "0.25");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
