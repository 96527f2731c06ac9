#include "app/app.h"
#include "app/menubar1.h"
#include "app/settingstestsupport.h"
#include "app/units.h"
#include "platform/numberfield.h"
#include "platform/programwrite.h"
#include "scanwindow/wtolvex.h"
#include "support/filebytes.h"
#include "support/kindvalues.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QSignalBlocker>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QByteArray lines(std::initializer_list<const char *> texts) {
    QByteArray bytes;
    for (const char *text : texts)
        bytes += QByteArray(text) + "\n";
    return bytes;
}

struct Recognition {
    int ranges[3];
    int gaps[3];
    int smoothings[3];
    Color trace;
    bool operator==(const Recognition &) const = default;
};

Recognition recognitionOf(const wTolvex *main) {
    return {{main->CentreColourRange, main->EdgeColourRange, main->SegmentsColourRange},
            {main->CentreGapValue, main->EdgeGapValue, main->SegmentsGapValue},
            {main->CentreSmoothing, main->EdgeSmoothing, main->SegmentsSmoothing},
            main->TraceColour};
}

void setRecognition(wTolvex *main, const Recognition &r) {
    for (int k = 0; k < 3; ++k)
        setKindValues(*main, k + 1, {r.ranges[k], r.gaps[k], r.smoothings[k]});
    main->TraceColour = r.trace;
}

const Recognition defaultRecognition{{100, 100, 100}, {40, 40, 40}, {0, 0, 0}, 0xffffff};
const Recognition otherRecognition{{7, 8, 9}, {1, 2, 3}, {4, 5, 6}, 0x123456};

class Preferences : public ::testing::Test {
  protected:
    void SetUp() override {
        usePrivateHome();
        app = App::instance();
        main = wTolvex::instance();
        writeChecked(main->cbIncomplete, true);
        writeChecked(main->cbIncomplete, false);
        startFields();
        removePrefsFile();
        dialogs.messages.clear();
    }

    // Every test starts from the fields of a fresh start, whatever the one before it typed: an
    // edit a test makes must change its field, or no change event runs and nothing is saved.
    void startFields() {
        const QSignalBlocker height(main->efHeight), distance(main->efCalDistance),
            segments(main->efSegments), vertical(main->efVertical);
        main->efHeight->setText("0.2");
        main->efCalDistance->setText("0.15");
        main->efSegments->setText("24");
        main->efVertical->setText("200");
        main->ComputerControlled = false;
    }

    // Memory and fields hold something else than any file of these tests, and nothing saves.
    void scramble() {
        setRecognition(main, otherRecognition);
        main->TotalSegments = 5;
        app->UnitText = "x";
        app->UnitMultiply = 9.0;
        const QSignalBlocker height(main->efHeight), distance(main->efCalDistance);
        main->efHeight->setText("scrambled");
        main->efCalDistance->setText("scrambled");
        main->ComputerControlled = false;
    }

    // Reads the file as it stands and tells whether reading rewrote it.
    bool openRewrites() {
        const QByteArray before = prefsFileBytes();
        app->OpenPrefs();
        return prefsFileBytes() != before;
    }

    App *app = nullptr;
    wTolvex *main = nullptr;
    RecordingDialogs dialogs;
};

struct UnitRow {
    const char *code;
    double metresPerUnit;
    const char *item;
};

class PreferencesRoundTrip : public Preferences, public ::testing::WithParamInterface<UnitRow> {};

TEST_P(PreferencesRoundTrip, RestoresEverySavedSettingWithoutSavingItBack) {
    app->UnitText = GetParam().code;
    main->efHeight->setText("12.5");
    main->efCalDistance->setText("7,5"); // a decimal comma is saved as a point
    main->efSegments->setText("30");
    setRecognition(main, {{11, 12, 13}, {14, 15, 16}, {7, 8, 10}, 0x00ff00});
    app->SavePrefs();
    const QStringList saved = prefsFileLines();
    ASSERT_EQ(saved.size(), 17);
    EXPECT_EQ(saved.mid(2, 2), (QStringList{"12.5", "7.5"}));
    EXPECT_EQ(saved.mid(13), (QStringList{"30", "0", "255", "0"}));

    scramble();
    // Line ends that a rewrite would change show whether the reader saved.
    writePrefsFile(prefsFileBytes().replace("\n", "\r\n"));
    EXPECT_FALSE(openRewrites());

    EXPECT_EQ(app->UnitText, GetParam().code);
    EXPECT_EQ(app->UnitMultiply, GetParam().metresPerUnit);
    EXPECT_EQ(checkedUnitItems(), QStringList{GetParam().item});
    EXPECT_EQ(main->efHeight->text(), "12.5");
    EXPECT_EQ(main->efCalDistance->text(), "7.5");
    EXPECT_EQ(main->TotalSegments, 30);
    EXPECT_EQ(recognitionOf(main), (Recognition{{11, 12, 13}, {14, 15, 16}, {7, 8, 10}, 0x00ff00}));
    EXPECT_FALSE(main->ComputerControlled);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachUnit, PreferencesRoundTrip,
                         ::testing::Values(UnitRow{"mm", 0.001, "UnitsMillimetres"},
                                           UnitRow{"m", 1.0, "UnitsMetres"},
                                           UnitRow{"inch", 0.0254, "UnitsInches"}));

TEST_F(Preferences, AFileHoldingTheLayoutsLengthsLeavesTheUsersNextEditSaved) {
    writePrefsFile(lines({"Tolvex Version 1.6 Preferences", "m", "0.2", "0.15", "100", "100", "100",
                          "40", "40", "40", "0", "0", "0", "24", "255", "255", "255"}));
    {
        const QSignalBlocker height(main->efHeight), distance(main->efCalDistance);
        main->efHeight->setText("0.2");
        main->efCalDistance->setText("0.15");
    }
    EXPECT_FALSE(openRewrites());
    EXPECT_FALSE(main->ComputerControlled);

    main->efCalDistance->setText("0.16");
    EXPECT_EQ(prefsFileLines().value(3), "0.16");
    main->efHeight->setText("0.25");
    EXPECT_EQ(prefsFileLines().value(2), "0.25");
}

TEST_F(Preferences, WithoutAFileTheDefaultsAreLoadedAndSavedWhole) {
    scramble();
    app->OpenPrefs();
    EXPECT_EQ(app->UnitText, "m");
    EXPECT_EQ(app->UnitMultiply, 1.0);
    EXPECT_EQ(checkedUnitItems(), QStringList{"UnitsMetres"});
    EXPECT_EQ(main->efHeight->text(), "0.2");
    EXPECT_EQ(main->efCalDistance->text(), "0.15");
    EXPECT_EQ(main->TotalSegments, 24);
    EXPECT_EQ(recognitionOf(main), defaultRecognition);
    // Saved once the defaults are all in place, never with the values from before.
    const QStringList saved = prefsFileLines();
    ASSERT_EQ(saved.size(), 17);
    EXPECT_EQ(saved.mid(1, 6), (QStringList{"m", "0.2", "0.15", "100", "100", "100"}));
    EXPECT_EQ(saved.mid(14), (QStringList{"255", "255", "255"}));
}

// A file of values that no window could hold (another program's, or edited by hand): each
// setting takes its default and the next save writes a sound file.
TEST_F(Preferences, ValuesNoWindowCouldHoldGiveTheirDefaultsAndTheNextSaveASoundFile) {
    scramble();
    writePrefsFile(
        lines({"Tolvex Version 1.6 Preferences", "mm", "echo hello world", "", "300", "2147483647",
               "50", "none", "12 px", "30", "2147483647", "11", "4", "1e9", "0", "255", "0"}));
    app->OpenPrefs();
    EXPECT_EQ(main->efHeight->text(), "0.2");
    EXPECT_EQ(main->efCalDistance->text(), "0.15");
    EXPECT_EQ(main->TotalSegments, 24);
    EXPECT_EQ(recognitionOf(main),
              (Recognition{{100, 100, 50}, {40, 40, 30}, {0, 0, 4}, 0x00ff00}));

    main->efVertical->setText("150");
    EXPECT_EQ(prefsFileLines(), (QStringList{"Tolvex Version 1.6 Preferences", "mm", "0.2", "0.15",
                                             "100", "100", "50", "40", "40", "30", "0", "0", "4",
                                             main->efSegments->text(), "0", "255", "0"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A preferences file linked elsewhere: to a file of the user's, the file is read and updated
// through the link; to a device or a pipe (a settings file switched off), nothing is read from
// it, nothing replaces it, and nothing is said.
TEST_F(Preferences, ALinkToARegularFileIsReadAndUpdatedThroughTheLink) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("my settings");
    ensurePreferencesFolder();
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines({"Tolvex Version 1.6 Preferences", "mm", "120", "150", "100", "100", "100",
                          "40", "40", "40", "0", "0", "0", "36", "255", "255", "255"}));
    }
    ASSERT_TRUE(QFile::link(target, preferencesFilePath()));
    scramble();
    app->OpenPrefs();
    EXPECT_EQ(main->efHeight->text(), "120");
    EXPECT_EQ(main->TotalSegments, 36);

    main->efHeight->setText("125");
    EXPECT_TRUE(QFileInfo(preferencesFilePath()).isSymLink());
    EXPECT_EQ(QFileInfo(preferencesFilePath()).symLinkTarget(), target);
    EXPECT_EQ(prefsFileLines().value(2), "125");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

class SwitchedOffPreferences : public Preferences, public ::testing::WithParamInterface<bool> {};

TEST_P(SwitchedOffPreferences, AreNeitherReadNorReplaced) {
    QTemporaryDir elsewhere;
    const bool pipe = GetParam();
    // A device node of our own: the real /dev/null is never put at risk.
    const QString special = pipe ? elsewhere.filePath("pipe") : makeNullDevice(elsewhere.path());
    if (pipe) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(special).constData(), 0600), 0);
    } else if (special.isEmpty()) {
        GTEST_SKIP() << "this process may not make device nodes";
    }
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(special).constData(), &before), 0);
    ensurePreferencesFolder();
    ASSERT_TRUE(QFile::link(special, preferencesFilePath()));

    scramble();
    app->OpenPrefs(); // a pipe would hold this until someone wrote to it
    EXPECT_EQ(main->efHeight->text(), "0.2");
    EXPECT_EQ(recognitionOf(main), defaultRecognition);
    main->efVertical->setText("150");
    main->efHeight->setText("0.3");

    EXPECT_TRUE(QFileInfo(preferencesFilePath()).isSymLink());
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(special).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(QDir(preferencesFolder())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
              QStringList{"TVXPrefs"});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Targets, SwitchedOffPreferences, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Pipe" : "NullDevice"; });

struct OlderFile {
    const char *name;
    QByteArray text;
    const char *unit;
    const char *height;
    const char *distance;
    int segments;
};

class OlderPreferences : public Preferences, public ::testing::WithParamInterface<OlderFile> {};

TEST_P(OlderPreferences, TakeWhatTheyHoldAndDefaultTheRest) {
    scramble();
    writePrefsFile(GetParam().text);
    EXPECT_FALSE(openRewrites());
    EXPECT_EQ(app->UnitText, GetParam().unit);
    EXPECT_EQ(main->efHeight->text(), GetParam().height);
    EXPECT_EQ(main->efCalDistance->text(), GetParam().distance);
    EXPECT_EQ(main->TotalSegments, GetParam().segments);
    EXPECT_EQ(recognitionOf(main), defaultRecognition);
    EXPECT_FALSE(main->ComputerControlled);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Headers, OlderPreferences,
    ::testing::Values(
        OlderFile{"Version1",
                  lines({"Tolvex Version 1 Preferences", "inch", "4", "3", "9", "9", "9", "36"}),
                  "inch", "4", "3", 36},
        OlderFile{"Version15",
                  lines({"Tolvex Version 1.5 Preferences", "mm", "200", "150", "7", "7", "7", "7",
                         "7", "7", "7", "7", "7", "36", "1", "2", "3"}),
                  "mm", "200", "150", 24},
        OlderFile{"BrokenLines",
                  lines({"Tolvex Version 1.6 Preferences", "feet", "0.3", "0.1", "256", "x",
                         "1.5.5", "40", "40", "40", "0", "0", "0", "zero", "256", "0", "0"}),
                  "m", "0.3", "0.1", 24}),
    [](const ::testing::TestParamInfo<OlderFile> &info) { return info.param.name; });

// A file that is not ours (random bytes, another program's text) is not read as settings: the
// defaults are loaded, the user is told once, with the file named, that the file is replaced, and
// it is. An empty file holds nothing to lose and is replaced without a word.
struct ForeignFile {
    const char *name;
    QByteArray text;
    bool told;
};

class ForeignPreferences : public Preferences, public ::testing::WithParamInterface<ForeignFile> {};

TEST_P(ForeignPreferences, GiveTheDefaultsAndAreReplacedAfterTheUserIsTold) {
    scramble();
    writePrefsFile(GetParam().text);
    app->OpenPrefs();
    EXPECT_EQ(app->UnitText, "m");
    EXPECT_EQ(app->UnitMultiply, 1.0);
    EXPECT_EQ(main->efHeight->text(), "0.2");
    EXPECT_EQ(main->efCalDistance->text(), "0.15");
    EXPECT_EQ(main->TotalSegments, 24);
    EXPECT_EQ(recognitionOf(main), defaultRecognition);
    const QStringList told = {
        "The preferences file\n" + QDir::toNativeSeparators(preferencesFilePath()) +
        "\nis not a Tolvex preferences file, so Tolvex starts with its default "
        "settings. The file will be replaced by one that holds them."};
    EXPECT_EQ(dialogs.messages, GetParam().told ? told : QStringList{});
    EXPECT_EQ(prefsFileLines(), (QStringList{"Tolvex Version 1.6 Preferences", "m", "0.2", "0.15",
                                             "100", "100", "100", "40", "40", "40", "0", "0", "0",
                                             main->efSegments->text(), "255", "255", "255"}));

    // Sound now: the next start reads it without a word.
    dialogs.messages.clear();
    app->OpenPrefs();
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignPreferences,
    ::testing::Values(
        ForeignFile{"NotText", QByteArray("\x00\xff\xfe\x01junk\n\x80\x81", 11), true},
        // Blank lines would read as colour ranges and gap joins of 0.
        ForeignFile{"RandomLines", QByteArray("\x93\x11z\n\n\n\n\n\n\n\n\n\n\n\n\n0\n9\n9\n9\n"),
                    true},
        ForeignFile{"AnotherProgramsSettings",
                    lines({"[General]", "m", "0.3", "0.2", "0", "0", "0", "1", "1", "1", "0", "0",
                           "0", "36", "0", "0", "0"}),
                    true},
        ForeignFile{"EmptyFile", "", false}),
    [](const ::testing::TestParamInfo<ForeignFile> &info) { return info.param.name; });

// What Start reads from lengths and counts typed with text after the number comes back after a
// restart: the run it takes from the restored fields is the run before it, in every unit, and a
// length that Start refuses is refused again with the same message.
struct TypedFields {
    const char *unit;
    const char *height, *distance, *segments;
    double realHeight, calDistance, segmentCount;
};

class TypedSettingsAcrossARestart : public Preferences,
                                    public ::testing::WithParamInterface<TypedFields> {};

TEST_P(TypedSettingsAcrossARestart, GiveTheSameRun) {
    const TypedFields &c = GetParam();
    app->UnitText = c.unit;
    app->UnitMultiply = findLengthUnit(c.unit)->metresPerUnit;
    main->efHeight->setText(c.height);
    main->efCalDistance->setText(c.distance);
    main->efSegments->setText(c.segments);
    const auto refusals = [this] {
        const std::string unit = app->UnitText.toStdString();
        return std::pair(
            typedLengthRefusal("object height", main->efHeight->text().toStdString(), unit),
            typedLengthRefusal("edge location", main->efCalDistance->text().toStdString(), unit));
    };
    const RunSettings before = main->runSettings();
    const auto refusedBefore = refusals();
    EXPECT_EQ(before.realHeight, c.realHeight);
    EXPECT_EQ(before.calDistance, c.calDistance);
    EXPECT_EQ(before.scan.segmentsField, c.segmentCount);

    scramble();
    main->TotalSegments = 5;
    app->OpenPrefs();
    main->ChangeFigures(); // as the start-up fills the segment field
    const RunSettings after = main->runSettings();
    EXPECT_EQ(after.realHeight, before.realHeight);
    EXPECT_EQ(after.calDistance, before.calDistance);
    EXPECT_EQ(after.scan.segmentsField, before.scan.segmentsField);
    EXPECT_EQ(after.unitMultiply, before.unitMultiply);
    EXPECT_EQ(refusals(), refusedBefore);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TypedSettingsAcrossARestart,
    ::testing::Values(TypedFields{"m", "0.12 m", "0.15 metres", "36 photos", 0.12, 0.15, 36},
                      TypedFields{"mm", "120 mm", "150mm", "36", 120, 150, 36},
                      TypedFields{"inch", "4.7\"", "5.9 in", "24 images", 4.7, 5.9, 24},
                      TypedFields{"inch", "4.7 inch", "5,9 inches", "12 turns", 4.7, 5.9, 12},
                      TypedFields{"m", "0,12 tall", "0.15", "36", 0.12, 0.15, 36},
                      // Refused by Start before the restart and after it alike.
                      TypedFields{"mm", "12 cm", "0.15 m", "36", 12, 0.15, 36}));

} // namespace
