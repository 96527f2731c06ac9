#pragma once

#include "platform/arrays.h"

#include <QObject>
#include <QString>
#include <vector>

class MenuBar1;

// The application object: data shared by every window (calibration and model arrays, the
// length unit) and the target of the menu commands. One instance for the life of the program.
class App : public QObject {
    Q_OBJECT
  public:
    static App *instance();

    double pi = 0.0;
    std::vector<double> PointsX = std::vector<double>(1);
    std::vector<double> PointsZ = std::vector<double>(1);
    std::vector<double> CentreCal = std::vector<double>(1);
    double Unit = 0.0;
    Array2D Cloud{0, 0};
    bool FirstTime = false;
    double UnitMultiply = 0.0;
    QString UnitText;

    MenuBar1 *MenuBar = nullptr;

    // The first activation's work runs once; any later activation returns at once.
    void Activate();

    void _AppleAbout_Action();
    void _UnitsMillimetres_Action();
    void _UnitsMetres_Action();
    void _UnitsInches_Action();
    void _WindowStatus_Action();

    double Rad(float degrees) const;
    void SavePrefs();
    void UpdateUnitDisplay();
    void OpenPrefs();
    void FieldChanger(const QString &formerUnit, const QString &newUnit);

  private:
    App();
    void bindMenuHandlers();
    bool activationBegun_ = false;
};
