#include "scanwindow/wtolvex.h"

#include "app/app.h"
#include "app/numberonly.h"
#include "areaselect/wareaselect.h"
#include "platform/busyguard.h"
#include "platform/dialogs.h"
#include "platform/handlerguard.h"
#include "platform/numbertext.h"
#include "platform/ticks.h"
#include "platform/yield.h"
#include "scanwindow/runchecks.h"
#include "scanwindow/wstatus.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>

// Start: check the settings, then lay the height grid, take the rotation axis and the scale,
// and build the model; report "Complete" or clear the status after a cancel.
void wTolvex::pbStart_Action() {
    BusyGuard guard;
    if (!guard.acquired())
        return;
    guardHandler([this] {
        RunInputs inputs;
        inputs.segmentsText = efSegments->text().toStdString();
        inputs.verticalText = efVertical->text().toStdString();
        inputs.degreesText = efDegrees->text().toStdString();
        inputs.heightText = efHeight->text().toStdString();
        inputs.calDistanceText = efCalDistance->text().toStdString();
        inputs.incomplete = cbIncomplete->isChecked();
        inputs.lathe = cbLathe->isChecked();
        inputs.hasCentrePicture = !CentrePic.isNull() && !ThePicture.isNull();
        inputs.objectHeightRows = ObjectHeight;
        inputs.centrePictureHeight = CentrePic.isNull() ? 0 : CentrePic.height();
        inputs.hasEdgePicture = !EdgePic.isNull();
        inputs.hasImageFolder = !ImageFolder.isEmpty();
        inputs.hasOutputFile = !OutputLocation.isEmpty();
        if (const std::optional<std::string> refusal = refuseRun(inputs)) {
            MsgBox(QString::fromStdString(*refusal));
            return;
        }
        Cancelled = false;
        StartTime = Ticks();
        FindHeightGrid();
        NewCentreCalib();
        wStatus::instance()->setStage("Locating Edge");
        yieldNow();
        // A cancel during the edge trace still goes through the run, which then only empties
        // its working data.
        const bool scaled = EdgeCalibrate();
        RunOutcome outcome = RunOutcome::Failed;
        if (scaled) {
            wStatus::instance()->setStage("Processing Images");
            yieldNow();
            outcome = CreateModel();
        } else {
            EmptyMemory(); // a run without a scale still ends with its working data dropped
        }
        if (Cancelled) {
            wStatus::instance()->setStage("");
            App::instance()->showUncalibratedReadout();
            stCentre->setText("Centre Location:");
        } else if (outcome == RunOutcome::Written) {
            wStatus::instance()->setStage("Complete");
        } else if (outcome == RunOutcome::WrittenWithoutSurface) {
            wStatus::instance()->setStage("Complete, but no surface was found");
        } else {
            wStatus::instance()->setStage("");
        }
    });
    guardHandler([this] {
        wStatus::instance()->setTimeRemaining("");
        ProgTotal->setValue(0);
        ProgFile->setValue(0);
        controlNamed<QProgressBar>(wAreaSelect::instance(), "ProgFile")->setValue(0);
    });
    Cancelled = false;
}
