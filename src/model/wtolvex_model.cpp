#include "scanwindow/wtolvex.h"

#include "app/app.h"
#include "areaselect/wareaselect.h"
#include "model/imagepass.h"
#include "model/missingphotographs.h"
#include "model/modelfilesave.h"
#include "model/modelverdict.h"
#include "model/objwriter.h"
#include "model/ringoutline.h"
#include "model/runplan.h"
#include "model/segmentphotographs.h"
#include "model/skippedimages.h"
#include "model/vertexrings.h"
#include "platform/dialogs.h"
#include "platform/doubletoint.h"
#include "platform/filenames.h"
#include "platform/framepaint.h"
#include "platform/handlerguard.h"
#include "platform/imageloader.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "platform/ticks.h"
#include "platform/yield.h"
#include "scanwindow/wstatus.h"
#include "tracing/litacross.h"
#include "tracing/wpreview.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <algorithm>
#include <cmath>

namespace {

// What the model run works from: the settings taken when Start was pressed, and the scale the
// edge calibration has just set.
struct ModelInputs {
    const RunSettings &run;
    double unit = 0.0;
};

QString qText(const std::string &text) { return QString::fromStdString(text); }

// Shows each ring's outline in the Status window as it is built. The canvas shows a picture
// only at a pump of the event loop, so the outline is drawn for the rings a pump shows and for
// the last ring, which stays; drawing the ones between would change nothing on the screen.
class OutlineShower : public RingObserver {
  public:
    explicit OutlineShower(wTolvex &main) : main_(main) {}

    void ringBuilt(int, std::span<const OutlineLine> outline) override {
        main_.TheCurrentFrame = 0;
        wStatus *status = wStatus::instance();
        status->setStage("Building 3D model");
        repaintAtNextFrame(status->Canvas1);
        if (pumpDue()) {
            show(outline);
            yieldNow();
        } else {
            last_.assign(outline.begin(), outline.end());
            shown_ = false;
        }
    }

    // A stop asked for while the rings are built ends the building: no model is written.
    bool cancelRequested() override { return main_.Cancelled; }

    // The last ring's outline, when no pump showed it.
    void finish() {
        if (!shown_)
            show(last_);
    }

  private:
    void show(std::span<const OutlineLine> outline) {
        main_.AnimatedPreview[0] = ringOutlinePicture(outline);
        shown_ = true;
    }

    wTolvex &main_;
    std::vector<OutlineLine> last_;
    bool shown_ = true;
};

// The stages of a run after its set-up: the pass over the segment images, the vertex rings and
// the model file.
class ModelRun {
  public:
    ModelRun(wTolvex &main, const ModelInputs &in, const RunPlan &plan)
        : main_(main), in_(in), plan_(plan) {}

    wTolvex::RunOutcome run() {
        if (!QFileInfo(in_.run.folder).isDir())
            stopWith(goneText(in_.run.folder));
        const double span = stopMessage_.isEmpty() ? imagePass() : 0.0;
        if (main_.Cancelled)
            return wTolvex::RunOutcome::Failed;
        // A photograph that cannot be used would put every later one at the wrong angle.
        if (!stopMessage_.isEmpty()) {
            MsgBox(stopMessage_);
            return wTolvex::RunOutcome::Failed;
        }
        return buildAndWrite(span);
    }

    const SkippedImages &skipped() const { return skipped_; }

  private:
    // Traces the images in name order up to the segment count; returns the image span.
    double imagePass() {
        const SegmentFiles listed =
            segmentFiles(in_.run.folder, {in_.run.centreImage, in_.run.edgeImage, in_.run.output});
        const std::vector<QString> &files = listed.files;
        skipped_.calibrationPictures = listed.calibrationPictures;
        const QDir folder(in_.run.folder);
        if (!folder.exists("Output"))
            folder.mkdir("Output");
        main_.ProgTotal->setMaximum(plan_.progressMaximum);

        double span = 0.0;
        int j = 0;
        std::vector<std::string> traced; // the names, for telling which ones are missing
        for (std::size_t index = 0; index < files.size(); ++index) {
            const int k = static_cast<int>(index) + 1;
            if (main_.Cancelled)
                break;
            // Files that take no segment can carry k past the maximum: the bar stays full.
            setBarValueAtNextFrame(main_.ProgTotal, std::min(k, plan_.progressMaximum));
            showTimeRemaining(k);
            // Past the segment count, or past the columns the run holds (a lathe model sized by
            // its degrees), no file is opened: what follows the scan's photographs is no part of
            // it, whatever it holds.
            if (plan_.endsPassAt(j + 1) || j + 1 > plan_.capacity)
                break;

            // Photographs of one size are decoded into the last one's pixels, and the marked
            // copy is kept for the next trace: no fresh full-size allocation per photograph.
            const QString &path = files[index];
            int orientation = 1;
            QImage picture = loadPicture(path, main_.ThePicture, orientation);
            if (!takes(picture, orientation, path)) {
                if (!stopMessage_.isEmpty())
                    break;
                yieldToEvents();
                continue;
            }
            ++j;
            traced.push_back(QFileInfo(path).fileName().toStdString());
            if (span == 0.0)
                span = imageSpan(picture.width(), picture.height());
            trace(std::move(picture), j);
            if (stopsLitAcross())
                break;
            yieldToEvents();
        }
        // Photographs gone since Start would leave the later segments without their own.
        if (const int wanted = photographsWanted();
            !main_.Cancelled && stopMessage_.isEmpty() && j < wanted)
            stopWith(qText(missingPhotographsText(j, wanted, in_.run.scan.lathe,
                                                  missingNumberedNames(traced, wanted - j))));
        return span;
    }

    // As many as Start asked for: one per segment, or a lathe scan's one profile.
    int photographsWanted() const {
        if (in_.run.scan.lathe)
            return 1;
        return std::min(plan_.capacity, toInteger(std::floor(plan_.segments)));
    }

    // An area lit across gives its middle as the line in every row, which builds a smooth solid
    // that is no model of the object: the pass stops as soon as most rows traced so far are.
    bool stopsLitAcross() {
        if (main_.Cancelled || !mostRowsLitAcross(litRows_))
            return false;
        stopWith(qText(litAcrossText(TracedArea::Segments)));
        return true;
    }

    void showTimeRemaining(int k) {
        const int elapsed1 = Ticks() - main_.StartTime;
        const int elapsed2 = Ticks() - main_.StartTime;
        if (const auto text = timeRemainingText(main_.Segments, k, elapsed1, elapsed2))
            wStatus::instance()->setTimeRemaining(qText(*text));
    }

    // True for a photograph read as the centre image is: of its size and EXIF orientation. A
    // file that is no picture at all is left out and counted; one meant as a photograph that
    // cannot be used stops the pass (with `stopMessage_`): leaving it out would put every later
    // photograph at the angle before its own.
    bool takes(const QImage &picture, int orientation, const QString &path) {
        const QSize size = picture.size();
        const PictureShape shape = picture.isNull()
                                       ? PictureShape()
                                       : PictureShape{size.width(), size.height(), orientation};
        const PictureShape centre = in_.run.centreShape();
        if (shape.known() && !shapeFault(shape, centre))
            return true;
        const std::optional<UnusablePhotograph> unusable = unusablePhotograph(path, shape, centre);
        if (!unusable)
            ++skipped_.notPictures;
        else
            stopWith(qText(unusablePhotographText(*unusable, centre)));
        return false;
    }

    static QString goneText(const QString &folder) {
        return "\"" + QDir::toNativeSeparators(folder) +
               "\" can no longer be read: was it moved or deleted?";
    }

    void stopWith(const QString &why) {
        stopMessage_ = why + "\nThe run was stopped and no model was saved.";
    }

    void trace(QImage picture, int j) {
        wStatus::instance()->setStage(qText(imageStatusText(j, main_.Segments)));
        // The loader gives 32-bit pictures already: no copy.
        main_.ThePicture = std::move(picture);
        litRows_ += main_.FindLine(j, in_.run.segments, wTolvex::TracedCopy::WhenShown);
        storeTracedLine(App::instance()->Cloud, j, main_.Line, main_.HeightGrid);
        main_.TheCurrentFrame = j;
        repaintAtNextFrame(wStatus::instance()->Canvas1);
        // The bars are painted at the next pump, not once more for every photograph.
        setBarValueAtNextFrame(main_.ProgFile, 0);
        setBarValueAtNextFrame(wAreaSelect::instance()->ProgFile, 0);
    }

    wTolvex::RunOutcome buildAndWrite(double span) {
        const ScanSettings &s = in_.run.scan;
        if (s.lathe)
            main_.Segments = modelSegments(s);
        wStatus::instance()->setStage("Analyzing segments");
        main_.AnimateEdge();
        // A stop is read in every stage up to the file's commit: a stopped run leaves the
        // earlier model whole.
        if (main_.Cancelled)
            return wTolvex::RunOutcome::Failed;

        RingParameters p;
        p.gridRows = main_.HeightGrid;
        p.ringSize = ringSize(main_.Segments);
        p.lathe = s.lathe;
        p.step = stepDegrees(s, main_.Segments);
        p.unit = in_.unit;
        p.metresPerUnit = in_.run.unitMultiply;
        p.heightScale = heightScale(in_.run.realHeight, in_.run.objectHeightRows, main_.Gap);
        p.imageSpan = span;
        OutlineShower shower(main_);
        const App *app = App::instance();
        KeptModel kept = buildVertexRings(app->Cloud, app->CentreCal, p, &shower);
        shower.finish();

        const QString &output = in_.run.output;
        if (output.isEmpty() || main_.Cancelled)
            return wTolvex::RunOutcome::Failed;
        const long long traced = kept.tracedPoints;
        const long long rightOfAxis = kept.pointsRightOfAxis;
        const ModelFileText file =
            modelFileText(std::move(kept), isClosedScan(s.lathe, s.incomplete));
        // Nothing that is no model of the object replaces an earlier file.
        if (const ModelVerdict verdict = judgeModel(traced, rightOfAxis, file.hasFaces);
            verdict != ModelVerdict::Save) {
            MsgBox(qText(modelVerdictText(verdict)));
            return wTolvex::RunOutcome::Failed;
        }
        if (const std::optional<QString> failure = saveModelFile(output, file.text)) {
            MsgBox("The model could not be saved as \"" + QDir::toNativeSeparators(output) +
                   "\":\n" + *failure);
            return wTolvex::RunOutcome::Failed;
        }
        return wTolvex::RunOutcome::Written;
    }

    wTolvex &main_;
    const ModelInputs &in_;
    const RunPlan &plan_;
    SkippedImages skipped_;
    LitRows litRows_;     // of the segment images traced so far
    QString stopMessage_; // why the pass stopped short of a model, when it did
};

} // namespace

wTolvex::RunOutcome wTolvex::CreateModel() { return CreateModel(runSettings()); }

wTolvex::RunOutcome wTolvex::CreateModel(const RunSettings &run) {
    Process = ProcessSegments;
    const ModelInputs in{run, App::instance()->Unit};
    // The cloud has the rows of the centre picture's grid, whatever picture was traced last.
    FindHeightGrid(run);
    const RunPlan plan = planRun(run.scan, HeightGrid);
    RunOutcome outcome = RunOutcome::Failed;
    SkippedImages skipped;
    try {
        if (!plan.usable) {
            MsgBox("No model can be built with these settings: the number of segments times "
                   "Vertical Segments is too large or not a usable number.");
        } else {
            Segments = plan.segments;
            redim(AnimatedPreview, plan.capacity);
            App *app = App::instance();
            app->PointsX.clear();
            app->PointsZ.clear();
            redim(app->PointsX, plan.capacity);
            redim(app->PointsZ, plan.capacity);
            app->Cloud.redim(plan.capacity, HeightGrid);
            if (!Cancelled && !run.folder.isEmpty()) {
                ModelRun run(*this, in, plan);
                outcome = run.run();
                skipped = run.skipped();
            }
        }
    } catch (...) {
        // The run's working data goes whatever ended it.
        EmptyMemory();
        throw;
    }

    resetProgressBars();
    EmptyMemory();
    if (!Cancelled && outcome != RunOutcome::Failed && skipped.total() > 0)
        MsgBox(qText(skippedImagesText(skipped)));
    return outcome;
}

void wTolvex::AnimateEdge() {
    TheCurrentFrame = 1;
    while (TheCurrentFrame <= Segments && !Cancelled) {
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
