#include "scanwindow/wtolvex.h"

#include "app/app.h"
#include "areaselect/wareaselect.h"
#include "platform/dialogs.h"
#include "platform/doubletoint.h"
#include "platform/handlerguard.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "platform/pictureviews.h"
#include "platform/progressbars.h"
#include "tracing/heightgrid.h"
#include "tracing/linefinder.h"
#include "tracing/litacross.h"
#include "tracing/rotationaxis.h"
#include "tracing/scalecalibration.h"
#include "tracing/tracedcopy.h"
#include "tracing/tracethumbnail.h"
#include "tracing/windowtrace.h"
#include "tracing/wpreview.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace {

QString scaleFailureMessage(ScaleFailure failure) {
    switch (failure) {
    case ScaleFailure::NoEdgeLine:
        return "No laser line was found in the edge image. Check its area and recognition "
               "settings (step 3).";
    case ScaleFailure::EdgeOutsideAxis:
        return "The centre line has not been taken for the rows where the edge line lies. Set the "
               "height again (step 2), and check that the edge and centre images are the same "
               "size.";
    case ScaleFailure::NoDistance:
        return "The calibration distance beside \"Edge Location:\" cannot be 0.";
    case ScaleFailure::NotLeftOfAxis:
        return "The edge line lies on or right of the centre line, so no scale can be taken and "
               "no model was built. The laser line must appear left of the centre line in the "
               "photographs, on the laser's side: check the edge image and its area (step 3). "
               "If the camera saw the laser right of the axis, mirror every photograph left to "
               "right (the centre, edge and segment photographs alike); if a photograph was "
               "mirrored by mistake, mirror it back. Then choose them all again (steps 1 to 4) "
               "and start again.";
    case ScaleFailure::AreaLitAcross:
        return QString::fromStdString(litAcrossText(TracedArea::Edge));
    case ScaleFailure::None:
        break;
    }
    return {};
}

} // namespace

ProgressBars wTolvex::progressBars() const {
    return ProgressBars(ProgTotal, ProgFile, wAreaSelect::instance()->ProgFile);
}

void wTolvex::layGrid(int divisions, int pictureHeight) {
    const HeightGridLayout grid = layHeightGrid(divisions, pictureHeight);
    HeightGrid = grid.heightGrid;
    Gap = grid.gap;
    SingleGap = grid.singleGap;
}

void wTolvex::FindHeightGrid() { FindHeightGrid(runSettings()); }

void wTolvex::FindHeightGrid(const RunSettings &run) {
    layGrid(run.segments.verticalDivisions, run.centreSize.height());
}

TraceSettings wTolvex::traceSettingsOf(int kind) const {
    TraceSettings trace;
    trace.recognition = settingsOfKind(kind);
    const auto k = static_cast<std::size_t>(kind);
    trace.rect = {StartX.at(k), StartY.at(k), FinishX.at(k), FinishY.at(k)};
    trace.verticalDivisions = toInteger(Val(efVertical->text().toStdString()));
    return trace;
}

LitRows wTolvex::FindLine(int frame, int process) {
    return FindLine(frame, traceSettingsOf(process));
}

LitRows wTolvex::FindLine(int frame, const TraceSettings &settings, TracedCopy copy) {
    if (ThePicture.isNull())
        throw MissingObject("no picture to trace");
    if (UserCancelled())
        return {};

    TotalHeights = 0;
    layGrid(settings.verticalDivisions, ThePicture.height());
    Line.assign(static_cast<std::size_t>(HeightGrid) + 2, 0.0);

    // A copy of its own keeps the pixels alive whatever replaces ThePicture during a yield.
    const QImage picture = asRgb32(ThePicture);
    // Within a run the copy is made only while the area-selection window, the one window that
    // shows it then, is visible.
    WindowTrace shown(*this, picture, copy == TracedCopy::WhenShown && !GetHeight);
    const HeightGridLayout grid{HeightGrid, Gap, SingleGap};
    const LineTrace trace = traceLine(viewOf(picture), settings.recognition, settings.rect, grid,
                                      GetHeight, shown.observer());

    Line = trace.line;
    // Markers from a trace stopped part way would give a wrong height: they are taken only from
    // a whole one.
    if (GetHeight && !UserCancelled())
        recordMarkers(*this, trace);
    if (frame >= 0)
        shown.keepThumbnail(trace, frame);
    return trace.litRows;
}

void wTolvex::CentreCalibrate() {
    if (!CentrePic.isNull()) {
        ThePicture = asRgb32(CentrePic);
        Process = ProcessCentre;
        const LitRows rows = FindLine(0, ProcessCentre);
        const std::optional<int> mean = meanLinePosition(Line, HeightGrid);
        // Without a traced row there is no mean to show, nor for an area lit across, whose
        // "line" is its middle; a stopped trace leaves the readout and the verdict.
        if (!UserCancelled()) {
            CentreLitAcross = mostRowsLitAcross(rows);
            stCentre->setText(mean && !CentreLitAcross
                                  ? QString::fromStdString("Centre Location: " + Str(*mean))
                                  : QString("Centre Location:"));
        }
    }
    progressBars().reset();
}

void wTolvex::NewCentreCalib() { NewCentreCalib(runSettings()); }

void wTolvex::NewCentreCalib(const RunSettings &run) {
    if (run.centreSize.isEmpty())
        return;
    const std::vector<int> rows = sampledRows(run.centreSize.height(), Gap,
                                              run.segments.rect.startY, run.segments.rect.finishY);
    App::instance()->CentreCal = centreCalibration(run.axis, HeightGrid, rows);
}

bool wTolvex::EdgeCalibrate() { return EdgeCalibrate(runSettings()); }

bool wTolvex::EdgeCalibrate(const RunSettings &run) {
    bool scaled = true;
    if (!run.edgePicture.isNull()) {
        ThePicture = asRgb32(run.edgePicture);
        Process = ProcessEdge;
        const LitRows litRows = FindLine(0, run.edge);
        // A cancelled edge trace is no failure: the run ends as cancelled.
        if (!UserCancelled()) {
            App *app = App::instance();
            const std::vector<int> rows =
                sampledRows(ThePicture.height(), Gap, run.edge.rect.startY, run.edge.rect.finishY);
            // A line taken from an area lit from side to side is its middle, whichever side of
            // the axis that falls: no scale at all.
            const ScaleResult scale =
                mostRowsLitAcross(litRows)
                    ? ScaleResult{ScaleFailure::AreaLitAcross}
                    : calibrateScale(Line, HeightGrid, rows, run.axis,
                                     static_cast<int>(app->CentreCal.size()) - 1, run.calDistance);
            if (scale.ok()) {
                app->takeScale(scale.unit);
            } else {
                MsgBox(scaleFailureMessage(scale.failure));
                scaled = false;
            }
        }
    }
    progressBars().reset();
    return scaled;
}
