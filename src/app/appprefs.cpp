#include "app/app.h"

#include "app/menubar1.h"
#include "app/prefsformat.h"
#include "app/units.h"
#include "platform/dialogs.h"
#include "platform/filesave.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "platform/prefsfolder.h"
#include "platform/programwrite.h"
#include "scanwindow/wtolvex.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Far more than the file's 17 short lines; a stray large file is not read whole.
constexpr qint64 largestPrefsRead = 1 << 20;

std::string textOf(const QLineEdit *field) { return field->text().toStdString(); }

static_assert(ProcessCentre == 1 && ProcessEdge == 2 && ProcessSegments == 3,
              "the recognition rows number the image kinds as the windows do");

// The nine recognition values and the trace colour, in and out of the main window.
void takeRecognitionValues(wTolvex *main, const Preferences &prefs) {
    for (const RecognitionRow &row : recognitionRows)
        main->recognitionValue(row.kind, row.pair) = prefs.*row.member;
    main->TraceColour = prefs.TraceColour;
}

void giveRecognitionValues(const wTolvex *main, Preferences &prefs) {
    for (const RecognitionRow &row : recognitionRows)
        prefs.*row.member = main->recognitionValue(row.kind, row.pair);
    prefs.TraceColour = main->TraceColour & 0xffffff;
}

// The whole text of the preferences file, or nothing when there is none that can be read.
std::optional<std::string> readPreferencesFile() {
    // Only a regular file: a link to a pipe would hold the start-up until someone writes to it.
    if (!QFileInfo(preferencesFilePath()).isFile())
        return std::nullopt;
    QFile file(preferencesFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(largestPrefsRead).toStdString();
}

} // namespace

SaveHold::SaveHold(App &app) : app_(app) { ++app_.savesHeld_; }

SaveHold::~SaveHold() {
    if (--app_.savesHeld_ == 0 && app_.savePending_)
        app_.SavePrefs();
}

void App::OpenPrefs() {
    SaveHold hold(*this);
    ensurePreferencesFolder();
    wTolvex *main = wTolvex::instance();
    const std::optional<std::string> fileText = readPreferencesFile();
    const std::optional<PrefsReading> read =
        fileText ? std::optional(readPreferences(*fileText)) : std::nullopt;
    // An empty file holds nothing to lose; any other that is not ours is replaced by the next
    // save, so the user hears of it first.
    if (read && read->layout == PrefsLayout::Unknown && !fileText->empty())
        MsgBox(QString::fromStdString(unreadablePreferencesText(
            QDir::toNativeSeparators(preferencesFilePath()).toStdString())));
    if (read && read->layout != PrefsLayout::Unknown) {
        const PrefsReading &reading = *read;
        const Preferences &prefs = reading.values;
        UnitText = QString::fromStdString(prefs.UnitText);
        // Each write's change event consumes the guard instead of saving what was just read.
        main->ComputerControlled = true;
        writeText(main->efHeight, prefs.HeightText);
        main->ComputerControlled = true;
        writeText(main->efCalDistance, prefs.CalDistanceText);
        takeRecognitionValues(main, prefs);
        main->TotalSegments = reading.TotalSegments;
    } else {
        const PrefsReading nothingRead;
        const Preferences &defaults = nothingRead.values;
        UnitMultiply = 1.0;
        UnitText = QString::fromStdString(defaults.UnitText);
        writeText(main->efHeight, defaults.HeightText);
        writeText(main->efCalDistance, defaults.CalDistanceText);
        takeRecognitionValues(main, defaults);
        main->TotalSegments = nothingRead.TotalSegments;
    }
    const LengthUnit *unit = findLengthUnit(UnitText.toStdString());
    if (unit != nullptr) {
        for (const LengthUnit &row : lengthUnits())
            MenuBar->item(QString::fromUtf8(row.menuItemName))->setChecked(&row == unit);
        UnitMultiply = unit->metresPerUnit;
    }
}

void App::SavePrefs() {
    if (savesHeld_ > 0 || saving_) {
        savePending_ = true;
        return;
    }
    saving_ = true;
    do {
        savePending_ = false;
        writePreferencesFile();
    } while (savePending_);
    saving_ = false;
}

void App::writePreferencesFile() {
    const wTolvex *main = wTolvex::instance();
    if (!main->cbLathe->isChecked() || segmentsToKeep_.isEmpty())
        segmentsToKeep_ = main->efSegments->text();

    Preferences prefs;
    prefs.UnitText = UnitText.toStdString();
    // A length typed with a decimal comma is kept with a point: the file reads the same anywhere.
    prefs.HeightText = pointedLength(textOf(main->efHeight));
    prefs.CalDistanceText = pointedLength(textOf(main->efCalDistance));
    giveRecognitionValues(main, prefs);
    prefs.SegmentsText = segmentsToKeep_.toStdString();
    const QByteArray text = QByteArray::fromStdString(preferencesText(prefs));

    ensurePreferencesFolder();
    const QString path = preferencesFilePath();
    // A device or pipe in its place (a link to /dev/null turns the file off) is left alone
    // without a word; anything else that fails is told.
    const std::optional<SaveFailure> failure = saveWholeFile(path, text);
    if (failure && failure->problem != SaveProblem::NotAFile)
        reportSaveFailure(path);
}

void App::reportSaveFailure(const QString &path) {
    if (saveFailureReported_)
        return;
    saveFailureReported_ = true;
    MsgBox("The preferences file could not be written:\n" + QDir::toNativeSeparators(path));
}
