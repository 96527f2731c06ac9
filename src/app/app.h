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

    // Kept by name; nothing in the program reads them.
    std::vector<double> PointsX = std::vector<double>(1);
    std::vector<double> PointsZ = std::vector<double>(1);
    std::vector<double> CentreCal = std::vector<double>(1);
    double Unit = 0.0;
    Array2D Cloud{0, 0};
    bool startupDone = false; // the first activation has read the preferences and set the areas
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

    void SavePrefs();
    void UpdateUnitDisplay();
    void OpenPrefs();
    void FieldChanger(const QString &formerUnit, const QString &newUnit);

    // The scale readout in its "?" form for the unit in force, whatever Unit holds (after a
    // cancelled run the scale shown is no longer the one in use); it keeps that form through unit
    // changes until a scale is taken again.
    void showUncalibratedReadout();
    // A scale just calibrated, in pixels per unit in force, shown on the readout.
    void takeScale(double pixelsPerUnit);

  private:
    App();
    void bindMenuHandlers();
    void chooseUnit(const QString &code);
    void writePreferencesFile();
    void reportSaveFailure(const QString &path);

    bool activationBegun_ = false;
    bool scaleInUse_ = true; // false once a cancelled run has left Unit without meaning

    // Saves asked for while saves are held, or while one is being written, are done once after.
    friend class SaveHold;
    int savesHeld_ = 0;
    bool saving_ = false;
    bool savePending_ = false;
    bool saveFailureReported_ = false;
    // The segment count last in force outside lathe mode: what a save keeps while Lathe holds
    // the segment field at 1.
    QString segmentsToKeep_;
};

// Holds the saves of a compound change (a unit change, loading the preferences) and saves once at
// the end, so the file never holds a half-done change.
class SaveHold {
  public:
    explicit SaveHold(App &app);
    ~SaveHold();
    SaveHold(const SaveHold &) = delete;
    SaveHold &operator=(const SaveHold &) = delete;

  private:
    App &app_;
};
