#include "scanwindow/wtolvex.h"

#include "app/app.h"
#include "app/units.h"
#include "areaselect/wareaselect.h"
#include "model/folderphotographs.h"
#include "model/segmentphotographs.h"
#include "platform/dialogs.h"
#include "platform/filenames.h"
#include "platform/filesave.h"
#include "platform/handlerguard.h"
#include "platform/imageloader.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "platform/progressbars.h"
#include "platform/ticks.h"
#include "platform/yield.h"
#include "scanwindow/runchecks.h"
#include "scanwindow/stagetexts.h"
#include "scanwindow/wstatus.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>

namespace {

// What Start learns from the files themselves: whether the model can be written where it goes,
// and whether every photograph the run would take can be used (from their headers and ends,
// before minutes of tracing). Returns what the check saw of each photograph. Thousands of
// photographs take seconds to read: the total bar counts them and the window takes its events
// between two, and a stop ends the check where it is.
PhotographStamps checkFiles(RunInputs &inputs, const QString &folder, const ChosenFiles &chosen,
                            PictureShape centre, ProgressBars bars) {
    inputs.outputPath = QDir::toNativeSeparators(chosen.output).toStdString();
    if (!chosen.output.isEmpty())
        if (const std::optional<SaveFailure> problem = writeProblem(chosen.output))
            inputs.outputProblem = problem->text.toStdString();
    if (folder.isEmpty())
        return {};
    PhotographsCheck check = checkPhotographs(folder, chosen, photographsTaken(inputs), centre,
                                              countFilesOnTotalBar(bars));
    inputs.unusablePhotograph = std::move(check.unusable);
    inputs.namesPast = std::move(check.past);
    inputs.calibrationNames = calibrationNamesIn(folder, chosen);
    inputs.photographNames = std::move(check.names);
    return std::move(check.seen);
}

} // namespace

RunSettings wTolvex::runSettings() const {
    const App *app = App::instance();
    RunSettings run;
    run.scan.segmentsField = readSegmentCount(efSegments->text().toStdString());
    run.scan.degreesField = CDbl(efDegrees->text().toStdString());
    run.scan.lathe = cbLathe->isChecked();
    run.scan.incomplete = cbIncomplete->isChecked();
    run.realHeight = readTypedLength(efHeight->text().toStdString()).value;
    run.calDistance = readTypedLength(efCalDistance->text().toStdString()).value;
    run.objectHeightRows = ObjectHeight;
    run.axis = {TopMark, Shift};
    run.edge = traceSettingsOf(ProcessEdge);
    run.segments = traceSettingsOf(ProcessSegments);
    run.centreSize = CentrePic.size();
    run.centreOrientation = CentreOrientation;
    run.edgePicture = EdgePic;
    run.folder = ImageFolder;
    run.output = OutputLocation;
    run.centreImage = CentreImage;
    run.edgeImage = EdgeImage;
    run.unitMultiply = app->UnitMultiply;
    return run;
}

// Start: check the settings and take them once, then lay the height grid and the rotation axis
// on the centre picture, take the scale and build the model; report "Complete" or clear the
// status after a cancel.
void wTolvex::pbStart_Action() {
    LongOperation work;
    if (!work.acquired())
        return;
    guardHandler([this, &work] {
        RunInputs inputs;
        inputs.segmentsText = efSegments->text().toStdString();
        inputs.verticalText = efVertical->text().toStdString();
        inputs.degreesText = efDegrees->text().toStdString();
        inputs.heightText = efHeight->text().toStdString();
        inputs.calDistanceText = efCalDistance->text().toStdString();
        inputs.unitCode = App::instance()->UnitText.toStdString();
        inputs.incomplete = cbIncomplete->isChecked();
        inputs.lathe = cbLathe->isChecked();
        inputs.hasCentrePicture = !CentrePic.isNull() && !ThePicture.isNull();
        inputs.objectHeightRows = ObjectHeight;
        inputs.centreLitAcross = CentreLitAcross;
        inputs.centrePictureHeight = CentrePic.isNull() ? 0 : CentrePic.height();
        inputs.hasEdgePicture = !EdgePic.isNull();
        inputs.hasImageFolder = !ImageFolder.isEmpty();
        inputs.hasOutputFile = !OutputLocation.isEmpty();
        inputs.centre = centreShape();
        inputs.edge = {EdgePic.width(), EdgePic.height(), EdgeOrientation};
        inputs.edgePath = QDir::toNativeSeparators(EdgeImage).toStdString();
        // Read once, before the check's first yield: what is typed or chosen during the run is
        // not this run's.
        RunSettings run = runSettings();
        run.checkedPhotographs =
            checkFiles(inputs, ImageFolder, {CentreImage, EdgeImage, OutputLocation}, inputs.centre,
                       progressBars());
        // What was pressed while the last photograph was read is taken now, while the work still
        // holds it: a Quit or close is not lost behind a message, and a stop says nothing more.
        yieldNow();
        if (!work.finished())
            return;
        if (const std::optional<std::string> refusal = refuseRun(inputs)) {
            MsgBox(QString::fromStdString(*refusal));
            return;
        }
        StartTime = Ticks();
        FindHeightGrid(run);
        NewCentreCalib(run);
        wStatus::instance()->setStage(stageText(Stage::LocatingEdge));
        yieldNow();
        // A cancel during the edge trace still goes through the run, which then only empties
        // its working data.
        const bool scaled = EdgeCalibrate(run);
        RunOutcome outcome = RunOutcome::Failed;
        if (scaled) {
            wStatus::instance()->setStage(stageText(Stage::ProcessingImages));
            yieldNow();
            outcome = CreateModel(run);
        } else {
            EmptyMemory(); // a run without a scale still ends with its working data dropped
        }
        // A written model stands whatever was pressed during its save, and CreateModel has said
        // so ("Complete") before its closing note.
        if (outcome == RunOutcome::Written)
            return;
        wStatus::instance()->setStage("");
        if (UserCancelled()) {
            App::instance()->showUncalibratedReadout();
            stCentre->setText("Centre Location:");
        }
    });
    guardHandler([this] {
        wStatus::instance()->setTimeRemaining("");
        progressBars().reset();
    });
}
