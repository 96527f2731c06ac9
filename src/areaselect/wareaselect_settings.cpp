#include "areaselect/wareaselect.h"

#include "app/app.h"
#include "platform/dialogs.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "platform/programwrite.h"
#include "platform/rectanglecontrol.h"
#include "platform/settledcontrols.h"
#include "scanwindow/wtolvex.h"

#include <QRadioButton>
#include <QSlider>

namespace {

struct PairControls {
    NumberField *field;
    QSlider *slider;
};

PairControls controlsOf(const wAreaSelect *window, SettingPair pair) {
    switch (pair) {
    case SettingPair::ColourRange:
        return {window->efRedRange, window->slRedRange};
    case SettingPair::GapJoin:
        return {window->efGap, window->slGap};
    case SettingPair::Smoothing:
        break;
    }
    return {window->efSmoothing, window->slSmoothing};
}

double numberOf(const NumberField *field) { return Val(field->text().toStdString()); }

} // namespace

void wAreaSelect::savePreferences() {
    if (savePrefs)
        savePrefs();
    else
        App::instance()->SavePrefs();
}

// The field and its slider keep each other in step through ComputerControlled: whichever writes
// its partner sets the flag, and the partner's handler, fired once by that write, clears it.
// While work runs (a test scan, the previews loading, a trace of the main window), the work reads
// the values it started with: an edit is put back, and nothing is stored or saved.
void wAreaSelect::fieldChanged(SettingPair pair) {
    const PairControls controls = controlsOf(this, pair);
    if (putBackWhileBusy(controls.field))
        return;
    if (ComputerControlled) {
        ComputerControlled = false;
    } else {
        if (pair == SettingPair::ColourRange && numberOf(controls.field) > MaximumColourRange) {
            MsgBox("Maximum value of 255");
            writeText(controls.field, QString::number(MaximumColourRange));
        }
        ComputerControlled = true;
        writeValue(controls.slider, pairValues(pair, numberOf(controls.field)).slider);
    }
    wTolvex::instance()->recognitionValue(Process, pair) =
        pairValues(pair, numberOf(controls.field)).stored;
    if (!SpectralImage.isNull())
        DrawCanvas();
    savePreferences();
}

void wAreaSelect::sliderChanged(SettingPair pair) {
    const PairControls controls = controlsOf(this, pair);
    if (putBackWhileBusy(controls.slider))
        return;
    if (ComputerControlled) {
        ComputerControlled = false;
        return;
    }
    ComputerControlled = true;
    writeText(controls.field, Str(controls.slider->value()));
}

void wAreaSelect::efRedRange_TextChange() { fieldChanged(SettingPair::ColourRange); }
void wAreaSelect::slRedRange_ValueChanged() { sliderChanged(SettingPair::ColourRange); }
void wAreaSelect::efGap_TextChange() { fieldChanged(SettingPair::GapJoin); }
void wAreaSelect::slGap_ValueChanged() { sliderChanged(SettingPair::GapJoin); }
void wAreaSelect::efSmoothing_TextChange() { fieldChanged(SettingPair::Smoothing); }
void wAreaSelect::slSmoothing_ValueChanged() { sliderChanged(SettingPair::Smoothing); }

// The live preview reads the buttons themselves; the main window's switches follow them. While
// work runs, the choice is put back to the channel the work reads.
void wAreaSelect::channelChosen() {
    wTolvex *main = wTolvex::instance();
    if (LongOperation::running()) {
        QRadioButton *inForce = main->GreenRecog ? rbGreen : main->BlueRecog ? rbBlue : rbRed;
        if (!inForce->isChecked())
            inForce->setChecked(true);
        return;
    }
    if (!SpectralImage.isNull())
        DrawCanvas();
    main->RedRecog = rbRed->isChecked();
    main->GreenRecog = rbGreen->isChecked();
    main->BlueRecog = rbBlue->isChecked();
}

void wAreaSelect::rbRed_Action() { channelChosen(); }
void wAreaSelect::rbGreen_Action() { channelChosen(); }
void wAreaSelect::rbBlue_Action() { channelChosen(); }

bool wAreaSelect::RectTrace_MouseDown(int, int) {
    // The colour dialog holds its own event loop until it is closed, and would hold the work
    // below it: the trace colour is chosen only while no long operation runs.
    if (LongOperation::running())
        return false;
    wTolvex *main = wTolvex::instance();
    const std::optional<QColor> chosen =
        Dialogs::current().chooseColour(this, QColor::fromRgb(main->TraceColour | 0xff000000u),
                                        "Select a colour for the traced line");
    if (chosen) {
        main->TraceColour = chosen->rgb() & 0xffffffu;
        RectTrace->setFillColor(QColor::fromRgb(main->TraceColour | 0xff000000u));
        savePreferences();
        DrawCanvas();
    }
    return false;
}
