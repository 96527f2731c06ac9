#include "app/app.h"

#include "app/menubar1.h"
#include "app/units.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/programwrite.h"
#include "platform/windowregistry.h"
#include "scanwindow/wtolvex.h"
#include "tracing/wpreview.h"

#include <QAction>
#include <QLabel>

namespace {

// Puts the Units menu's check mark on the unit in force (none for an unknown code).
void checkUnitItem(const QString &code) {
    const LengthUnit *inForce = findLengthUnit(code.toStdString());
    for (const LengthUnit &row : lengthUnits())
        App::instance()
            ->MenuBar->item(QString::fromUtf8(row.menuItemName))
            ->setChecked(&row == inForce);
}

void showReadout(const QString &code, double pixelsPerUnit) {
    QLabel *readout = wTolvex::instance()->stUnit;
    if (const auto text = unitReadoutText(code.toStdString(), pixelsPerUnit))
        readout->setText(QString::fromStdString(*text));
    readout->update();
}

} // namespace

void App::_UnitsMillimetres_Action() { chooseUnit("mm"); }
void App::_UnitsMetres_Action() { chooseUnit("m"); }
void App::_UnitsInches_Action() { chooseUnit("inch"); }

void App::chooseUnit(const QString &code) {
    // Work in progress keeps the unit and the lengths it read: the change is made once it has
    // ended. Until then the tick stays on the unit that holds.
    if (LongOperation::running()) {
        checkUnitItem(UnitText);
        afterWork([this, code] { chooseUnit(code); });
        return;
    }
    SaveHold hold(*this);
    checkUnitItem(code);
    UnitMultiply = findLengthUnit(code.toStdString())->metresPerUnit;
    FieldChanger(UnitText, code);
    Unit = convertScale(Unit, UnitText.toStdString(), code.toStdString());
    UnitText = code;
    UpdateUnitDisplay();
    SavePrefs();
}

void App::FieldChanger(const QString &formerUnit, const QString &newUnit) {
    wTolvex *main = wTolvex::instance();
    const std::string from = formerUnit.toStdString();
    const std::string to = newUnit.toStdString();
    const std::string height = convertTypedLength(main->efHeight->text().toStdString(), from, to);
    const std::string distance =
        convertTypedLength(main->efCalDistance->text().toStdString(), from, to);
    writeText(main->efHeight, height);
    writeText(main->efCalDistance, distance);
    // The preview window's height field shows the same length: it follows.
    if (WindowRegistry<wPreview>::isOpen())
        writeText(wPreview::instance()->efHeight, height);
}

void App::UpdateUnitDisplay() { showReadout(UnitText, scaleInUse_ ? Unit : 0.0); }

void App::showUncalibratedReadout() {
    scaleInUse_ = false;
    UpdateUnitDisplay();
}

void App::takeScale(double pixelsPerUnit) {
    Unit = pixelsPerUnit;
    scaleInUse_ = true;
    UpdateUnitDisplay();
}
