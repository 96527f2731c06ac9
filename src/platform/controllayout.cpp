#include "platform/controllayout.h"

#include "app/numberonly.h"
#include "platform/canvascontrol.h"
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

QWidget *makeControl(const ControlSpec &spec, QWidget *parent) {
    const QString caption = QString::fromUtf8(spec.caption);
    switch (spec.kind) {
    case ControlKind::GroupBox:
        return new QGroupBox(caption, parent);
    case ControlKind::PushButton: {
        auto *button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        button->setDefault(spec.flags.isDefault);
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
        bar->setRange(0, spec.flags.maximum);
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::NumberField: {
        auto *field = new NumberOnly(parent);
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
        box->setChecked(spec.flags.checked);
        return box;
    }
    case ControlKind::RadioButton: {
        auto *radio = new QRadioButton(caption, parent);
        radio->setChecked(spec.flags.checked);
        return radio;
    }
    case ControlKind::PopupMenu:
        return new QComboBox(parent);
    case ControlKind::Slider: {
        auto *slider = new QSlider(Qt::Horizontal, parent);
        slider->setRange(spec.flags.minimum, spec.flags.maximum);
        slider->setValue(spec.flags.value);
        if (spec.flags.pageStep > 0)
            slider->setPageStep(spec.flags.pageStep);
        return slider;
    }
    case ControlKind::Separator: {
        auto *line = new QFrame(parent);
        line->setFrameShape(spec.width >= spec.height ? QFrame::HLine : QFrame::VLine);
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

ControlMap createControls(QWidget *window, std::span<const ControlSpec> specs) {
    ControlMap made;
    for (const ControlSpec &spec : specs) {
        QWidget *parent = window;
        QPoint origin(0, 0);
        if (spec.parent[0] != '\0') {
            parent = made.at(QString::fromUtf8(spec.parent));
            origin = parent->mapTo(window, QPoint(0, 0));
        }
        QWidget *control = makeControl(spec, parent);
        control->setObjectName(QString::fromUtf8(spec.name));
        control->setGeometry(spec.left - origin.x(), spec.top - origin.y(), spec.width,
                             spec.height);
        if (spec.kind != ControlKind::GroupBox)
            applyControlFont(control, spec.flags.bold);
        control->setEnabled(!spec.flags.disabled);
        control->setVisible(!spec.flags.hidden);
        made[control->objectName()] = control;
    }
    return made;
}
