#include "platform/settledcontrols.h"

#include "platform/longoperation.h"
#include "platform/programwrite.h"

#include <QVariant>

namespace {

constexpr const char *settledProperty = "tolvexSettledValue";

// The value to put back, or an invalid one when the change stands (and is now settled).
// `unsettled` is put back for a control that was never handled: none for a text or a slider,
// whose earlier value is unknown, while a box was the other way before it was toggled.
QVariant settledWhileBusy(QObject *control, const QVariant &shown, const QVariant &unsettled = {}) {
    if (!LongOperation::running()) {
        control->setProperty(settledProperty, shown);
        return {};
    }
    const QVariant settled = control->property(settledProperty);
    if (settled.isValid())
        return settled;
    control->setProperty(settledProperty, unsettled.isValid() ? unsettled : shown);
    return unsettled;
}

} // namespace

bool putBackWhileBusy(QLineEdit *field) {
    const QVariant settled = settledWhileBusy(field, field->text());
    if (!settled.isValid())
        return false;
    if (field->text() != settled.toString())
        writeText(field, settled.toString());
    return true;
}

bool putBackWhileBusy(QAbstractSlider *slider) {
    const QVariant settled = settledWhileBusy(slider, slider->value());
    if (!settled.isValid())
        return false;
    if (slider->value() != settled.toInt())
        writeValue(slider, settled.toInt());
    return true;
}

bool putBackWhileBusy(QCheckBox *box) {
    const QVariant settled = settledWhileBusy(box, box->isChecked(), !box->isChecked());
    if (!settled.isValid())
        return false;
    if (box->isChecked() != settled.toBool())
        writeChecked(box, settled.toBool());
    return true;
}
