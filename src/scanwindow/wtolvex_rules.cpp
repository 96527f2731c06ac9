#include "scanwindow/wtolvex.h"

#include "app/app.h"
#include "platform/dialogs.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "platform/programwrite.h"
#include "platform/settledcontrols.h"
#include "scanwindow/fullturn.h"

#include <QCheckBox>
#include <QLabel>

namespace {

double fieldNumber(const QLineEdit *field) { return CDbl(field->text().toStdString()); }

} // namespace

void wTolvex::efSegments_TextChange() {
    if (putBackWhileBusy(efSegments))
        return;
    const double segments = fieldNumber(efSegments);
    // Lathe sweeps one image round the axis; its count is not the user's and is not saved.
    if (cbLathe->isChecked()) {
        if (segments > 1) {
            MsgBox("The lathe function can only generate from one segment");
            writeText(efSegments, "1");
        }
        return;
    }
    if (!cbIncomplete->isChecked()) {
        writeText(efDegrees, fullTurnCorrection(segments));
    } else {
        const double degrees = fieldNumber(efDegrees);
        if (breaksFullTurn(segments, degrees)) {
            MsgBox("Segments * Degrees cannot exceed 360");
            writeText(efSegments, fullTurnCorrection(degrees));
        }
    }
    App::instance()->SavePrefs();
}

void wTolvex::efDegrees_TextChange() {
    if (putBackWhileBusy(efDegrees))
        return;
    const double segments = fieldNumber(efSegments);
    if (breaksFullTurn(fieldNumber(efDegrees), segments)) {
        MsgBox("Segments * Degrees cannot exceed 360");
        writeText(efDegrees, fullTurnCorrection(segments));
    }
}

void wTolvex::efVertical_TextChange() {
    if (putBackWhileBusy(efVertical))
        return;
    App::instance()->SavePrefs();
}

void wTolvex::efHeight_TextChange() { lengthChanged(efHeight); }

void wTolvex::efCalDistance_TextChange() { lengthChanged(efCalDistance); }

void wTolvex::lengthChanged(QLineEdit *field) {
    if (putBackWhileBusy(field))
        return;
    // The preferences loader's own write is not saved back.
    if (ComputerControlled) {
        ComputerControlled = false;
        return;
    }
    App::instance()->SavePrefs();
}

void wTolvex::cbIncomplete_Action() {
    if (putBackWhileBusy(cbIncomplete))
        return;
    const bool incomplete = cbIncomplete->isChecked();
    stDegrees->setEnabled(incomplete);
    efDegrees->setEnabled(incomplete);
    cbLathe->setEnabled(incomplete);
    // Lathe is offered only beside an incomplete scan; left ticked while greyed out it would
    // stay in force where the user can neither see why nor change it.
    writeChecked(cbLathe, false);
    if (!incomplete)
        writeText(efDegrees, fullTurnCorrection(fieldNumber(efSegments)));
}

void wTolvex::cbLathe_Action() {
    if (putBackWhileBusy(cbLathe))
        return;
    if (cbLathe->isChecked())
        writeText(efSegments, "1");
}

// A message holds its own event loop until it is closed, and work waiting below it would stand
// still meanwhile: help is offered only while no long operation runs.
void wTolvex::showHelp(const QString &text) {
    if (LongOperation::running())
        return;
    MsgBox(text);
}

void wTolvex::BevelButton1_Action() {
    showHelp("The Segments setting should reflect the total number of images taken of the object "
             "being scanned.");
}

void wTolvex::BevelButton3_Action() {
    showHelp("The Vertical Segments setting specifies the number of vertical polygons the scanned "
             "object will be constructed with.\n\nThe setting relates to the number of divisions "
             "for the full height of the image, not just the model.");
}

void wTolvex::BevelButton2_Action() {
    showHelp(
        "Click the Calibration button to view the Preview window. This will allow you to adjust "
        "your settings to maximise the line recognition for your model.\n\nYou should "
        "calibrate using one of the images from your image sequence.");
}

void wTolvex::ChangeFigures() {
    writeText(efSegments, Str(TotalSegments));
    writeText(efVertical, "200");
    if (!cbIncomplete->isChecked())
        writeText(efDegrees, fullTurnCorrection(fieldNumber(efSegments)));
}
