#pragma once

#include <QAbstractSlider>
#include <QCheckBox>
#include <QLineEdit>
#include <QString>
#include <string>

// Writes by the program fire the control's change handler exactly once, also when the value is
// unchanged (Qt stays silent then). Guards such as ComputerControlled rely on one event per write.
void writeText(QLineEdit *field, const QString &text);
void writeValue(QAbstractSlider *slider, int value);
void writeChecked(QCheckBox *box, bool checked);

// Helpers for the many places that write a number into a field.
inline void writeText(QLineEdit *field, const std::string &text) {
    writeText(field, QString::fromStdString(text));
}
inline void writeText(QLineEdit *field, const char *text) {
    writeText(field, QString::fromUtf8(text));
}
