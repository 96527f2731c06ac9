#include "scanwindow/wtolvex.h"

#include "app/app.h"
#include "areaselect/wareaselect.h"
#include "model/imagepass.h"
#include "model/modelrun.h"
#include "model/ringoutline.h"
#include "model/runprogress.h"
#include "model/skippedimages.h"
#include "platform/dialogs.h"
#include "platform/framepaint.h"
#include "platform/longoperation.h"
#include "platform/progressbars.h"
#include "platform/ticks.h"
#include "platform/yield.h"
#include "scanwindow/stagetexts.h"
#include "scanwindow/wstatus.h"
#include "tracing/windowtrace.h"
#include "tracing/wpreview.h"

#include <optional>

namespace {

QString qText(const std::string &text) { return QString::fromStdString(text); }

// The window side of a model run: the bars, the Status window's stage text, time and frames,
// the traced copy, and the yields. Every report is answered with the running operation's stop
// request, the one stop of all long work.
class WindowRunProgress final : public RunProgress {
  public:
    explicit WindowRunProgress(wTolvex &main) : main_(main), bars_(main.progressBars()) {}

    bool report(const RunStep &step) override {
        switch (step.kind) {
        case RunStep::Kind::Asking:
            break;
        case RunStep::Kind::ListingRead:
            bars_.startTotal(step.number);
            break;
        case RunStep::Kind::FileReached:
            // Files that take no segment can carry the count past the maximum: the bar stays
            // full.
            bars_.setTotal(step.number);
            showTimeRemaining(step.number);
            break;
        case RunStep::Kind::Between:
            yieldToEvents();
            break;
        case RunStep::Kind::Traced:
            traced(*step.trace, step.number);
            break;
        case RunStep::Kind::Analysing:
            main_.Segments = step.segments;
            wStatus::instance()->setStage(stageText(Stage::AnalyzingSegments));
            main_.AnimateEdge();
            break;
        case RunStep::Kind::RingBuilt:
            ringBuilt(step.outline);
            break;
        case RunStep::Kind::RingsBuilt:
            if (!shown_)
                showOutline(lastOutline_);
            break;
        }
        return UserCancelled();
    }

    TraceObserver &tracing(const QImage &picture, int number) override {
        wStatus::instance()->setStage(qText(imageStatusText(number, main_.Segments)));
        trace_.emplace(main_, picture, true);
        return trace_->observer();
    }

  private:
    void showTimeRemaining(int k) {
        const int elapsed1 = Ticks() - main_.StartTime;
        const int elapsed2 = Ticks() - main_.StartTime;
        if (const auto text = timeRemainingText(main_.Segments, k, elapsed1, elapsed2))
            wStatus::instance()->setTimeRemaining(qText(*text));
    }

    void traced(const LineTrace &trace, int number) {
        trace_->keepThumbnail(trace, number);
        trace_.reset();
        main_.TheCurrentFrame = number;
        repaintAtNextFrame(wStatus::instance()->Canvas1);
        bars_.emptyFile();
    }

    // The canvas shows a picture only at a pump of the event loop, so the outline is drawn for
    // the rings a pump shows and for the last ring, which stays; drawing the ones between would
    // change nothing on the screen.
    void ringBuilt(std::span<const OutlineLine> outline) {
        main_.TheCurrentFrame = 0;
        wStatus *status = wStatus::instance();
        status->setStage(stageText(Stage::BuildingModel));
        repaintAtNextFrame(status->Canvas1);
        if (pumpDue()) {
            showOutline(outline);
            yieldNow();
        } else {
            lastOutline_.assign(outline.begin(), outline.end());
            shown_ = false;
        }
    }

    void showOutline(std::span<const OutlineLine> outline) {
        main_.AnimatedPreview[0] = ringOutlinePicture(outline);
        shown_ = true;
    }

    wTolvex &main_;
    ProgressBars bars_;
    std::optional<WindowTrace> trace_; // of the photograph being traced
    std::vector<OutlineLine> lastOutline_;
    bool shown_ = true; // the last ring's outline is on the canvas
};

} // namespace

wTolvex::RunOutcome wTolvex::CreateModel() { return CreateModel(runSettings()); }

wTolvex::RunOutcome wTolvex::CreateModel(const RunSettings &run) {
    Process = ProcessSegments;
    App *app = App::instance();
    const double unit = app->Unit;
    // The cloud has the rows of the centre picture's grid, whatever picture was traced last.
    FindHeightGrid(run);
    const RunPlan plan = planRun(run.scan, HeightGrid);
    RunResult result;
    try {
        if (!plan.usable) {
            MsgBox("No model can be built with these settings: the number of segments times "
                   "Vertical Segments is too large or not a usable number.");
        } else {
            Segments = plan.segments;
            redim(AnimatedPreview, plan.capacity);
            app->PointsX.clear();
            app->PointsZ.clear();
            redim(app->PointsX, plan.capacity);
            redim(app->PointsZ, plan.capacity);
            app->Cloud.redim(plan.capacity, HeightGrid);
            if (!UserCancelled() && !run.folder.isEmpty()) {
                WindowRunProgress progress(*this);
                const ModelRunInputs in{
                    run, plan, {HeightGrid, Gap, SingleGap}, unit, app->CentreCal};
                result = runModel(in, app->Cloud, ThePicture, progress);
                if (result.grid) {
                    HeightGrid = result.grid->heightGrid;
                    Gap = result.grid->gap;
                    SingleGap = result.grid->singleGap;
                }
            }
        }
    } catch (...) {
        // The run's working data goes whatever ended it.
        EmptyMemory();
        throw;
    }

    progressBars().reset();
    EmptyMemory();
    const bool written = result.end == RunResult::End::Written;
    if (written) {
        wStatus::instance()->setStage(stageText(Stage::Complete));
        wStatus::instance()->setTimeRemaining("");
    }
    // The model text and its save let no event through: a Quit or close pressed meanwhile is
    // taken now, while the run still holds it. The save has ended either way, so its outcome is
    // told: a failure always, before the program ends; the note of files left out only when the
    // program goes on (a Quit waiting leaves a whole model without a closing message).
    yieldNow();
    if (!result.message.isEmpty())
        MsgBox(result.message);
    else if (written && result.skipped.total() > 0 && !quitOrCloseWaiting())
        MsgBox(qText(skippedImagesText(result.skipped)));
    return written ? RunOutcome::Written : RunOutcome::Failed;
}

void wTolvex::AnimateEdge() {
    TheCurrentFrame = 1;
    while (TheCurrentFrame <= Segments && !UserCancelled()) {
        repaintAtNextFrame(wStatus::instance()->Canvas1);
        yieldToEvents();
        ++TheCurrentFrame;
    }
}

void wTolvex::EmptyMemory() {
    redim(AnimatedPreview, 0);
    wAreaSelect *areaSelect = wAreaSelect::instance();
    redim(areaSelect->SmallPreviews, 0);
    Line.clear();
    LineTop.clear();
    LineTopX.clear();
    App *app = App::instance();
    app->PointsX.clear();
    app->PointsZ.clear();
    app->Cloud.redim(-1, -1);
    BigBuffer = QImage();
    areaSelect->LastPicture = QImage();
    areaSelect->CanvasPic = QImage();
    wPreview::instance()->ThePicture = QImage();
}
