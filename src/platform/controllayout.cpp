/*
 * Turns layout rows into Qt widgets: makeControl chooses the widget class and its kind-specific
 * settings, and createControls places each one, sets the state common to all kinds and files it by
 * name. Rows are built in order, so a group box must come before the rows naming it as parent.
 */
#include "platform/controllayout.h"

#include "platform/barpaint.h"
#include "platform/canvascontrol.h"
#include "platform/numberfield.h"
#include "platform/rectanglecontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

// The new widget is owned by parent; a kind without a case here gets a plain QWidget.
QWidget *makeControl(const ControlSpec &entry, QWidget *parent) {
    const QString caption = QString::fromUtf8(entry.caption);
    switch (entry.kind) {
    case ControlKind::GroupBox:
        return new QGroupBox(caption, parent);
    case ControlKind::PushButton: {
        auto *button = new QPushButton(caption, parent);
        // Auto-default is off so a focused button in a dialog does not take over the Enter key;
        // only the row's isDefault flag makes a default button.
        button->setAutoDefault(false);
        button->setDefault(entry.flags.isDefault);
        return button;
    }
    case ControlKind::HelpButton: {
        auto *button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }
    case ControlKind::ProgressBar: {
        auto *bar = new QProgressBar(parent);
        // The bar runs from 0 to flags.maximum, 100 unless the row sets it, and starts empty.
        bar->setRange(0, entry.flags.maximum);
        bar->setValue(0);
        bar->setTextVisible(false);
        paintBarWithinItsRectangle(bar);
        return bar;
    }
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::NumberField: {
        auto *field = new NumberField(parent);
        field->setText(caption);
        return field;
    }
    case ControlKind::TextField: {
        auto *field = new QLineEdit(parent);
        field->setText(caption);
        return field;
    }
    case ControlKind::CheckBox: {
        auto *box = new QCheckBox(caption, parent);
        box->setChecked(entry.flags.checked);
        return box;
    }
    case ControlKind::RadioButton: {
        auto *radio = new QRadioButton(caption, parent);
        radio->setChecked(entry.flags.checked);
        return radio;
    }
    case ControlKind::PopupMenu:
        return new QComboBox(parent);
    case ControlKind::Slider: {
        auto *slider = new QSlider(Qt::Horizontal, parent);
        slider->setRange(entry.flags.minimum, entry.flags.maximum);
        slider->setValue(entry.flags.value);
        if (entry.flags.pageStep > 0)
            slider->setPageStep(entry.flags.pageStep);
        return slider;
    }
    case ControlKind::Separator: {
        auto *line = new QFrame(parent);
        // A separator wider than tall, or square, is a horizontal line: 200 by 2 gives HLine, 2 by
        // 200 gives VLine.
        line->setFrameShape(entry.width >= entry.height ? QFrame::HLine : QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case ControlKind::Rectangle:
        return new RectangleControl(parent);
    case ControlKind::Canvas:
        return new CanvasControl(parent);
    }
    return new QWidget(parent);
}

} // namespace

void applyControlFont(QWidget *control, bool bold) {
    QFont font = control->font();
    font.setPixelSize(12);
    font.setBold(bold);
    control->setFont(font);
}

ControlMap createControls(QWidget *window, std::span<const ControlSpec> entries) {
    ControlMap made;
    for (const ControlSpec &entry : entries) {
        QWidget *parent = window;
        QPoint origin(0, 0);
        // An empty parent name means the window itself; otherwise at() throws std::out_of_range if
        // no earlier row made that name.
        if (entry.parent[0] != '\0') {
            parent = made.at(QString::fromUtf8(entry.parent));
            // Rows give window coordinates, so the group box's position in the window is
            // subtracted: a box at (10, 20) and a child row at (15, 40) give the child local
            // position (5, 20).
            origin = parent->mapTo(window, QPoint(0, 0));
        }
        QWidget *control = makeControl(entry, parent);
        control->setObjectName(QString::fromUtf8(entry.name));
        control->setGeometry(entry.left - origin.x(), entry.top - origin.y(), entry.width,
                             entry.height);
        if (entry.kind != ControlKind::GroupBox)
            applyControlFont(control, entry.flags.bold);
        control->setEnabled(!entry.flags.disabled);
        control->setVisible(!entry.flags.hidden);
        // A repeated name overwrites the earlier map entry, while the earlier widget stays alive
        // under its parent.
        made[control->objectName()] = control;
    }
    return made;
}
