/*
 * A changed value goes through the Qt setter, which emits the change signal itself; an equal one
 * has its signal emitted by hand.
 */
#include "platform/programwrite.h"

void writeText(QLineEdit *field, const QString &text) {
    if (field->text() == text)
        emit field->textChanged(text);
    else
        field->setText(text);
}

void writeValue(QAbstractSlider *slider, int value) {
    // Clamped first, so the comparison sees the value the slider would take: 150 on a 0 to 100
    // slider that stands at 100 is emitted as 100.
    const int bounded = qBound(slider->minimum(), value, slider->maximum());
    if (slider->value() == bounded)
        emit slider->valueChanged(bounded);
    else
        slider->setValue(bounded);
}

void writeChecked(QCheckBox *box, bool checked) {
    if (box->isChecked() == checked)
        emit box->toggled(checked);
    else
        box->setChecked(checked);
}
