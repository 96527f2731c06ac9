#include "model/modelrun.h"

#include "model/cloudtomodel.h"
#include "model/folderphotographs.h"
#include "model/imagepass.h"
#include "model/missingphotographs.h"
#include "model/runprogress.h"
#include "model/segmentphotographs.h"
#include "platform/doubletoint.h"
#include "platform/imageloader.h"
#include "platform/pictureviews.h"
#include "tracing/linefinder.h"
#include "tracing/litacross.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

// How one photograph becomes points: the listing of the folder is walked in order, each
// photograph decoded, checked against the centre picture, traced by the line finder and its line
// stored as the segment's column of the cloud. The cloud then becomes the model (cloudtomodel).

namespace {

QString qText(const std::string &text) { return QString::fromStdString(text); }

// A trace of the run: its rows and its dots go to the window's observer, its stop is the run's
// one question, asked once per row.
class RunTraceObserver final : public TraceObserver {
  public:
    RunTraceObserver(TraceObserver &shown, RunProgress &progress)
        : shown_(shown), progress_(progress) {}

    bool cancelRequested() override { return progress_.report(RunStep::of(RunStep::Kind::Asking)); }
    void rowDone(int row) override { shown_.rowDone(row); }
    void progress(int row) override { shown_.progress(row); }
    void lineTraced(const LineTrace &trace) override { shown_.lineTraced(trace); }

  private:
    TraceObserver &shown_;
    RunProgress &progress_;
};

class ModelRun {
  public:
    ModelRun(const ModelRunInputs &in, Array2D &cloud, QImage &picture, RunProgress &progress)
        : in_(in), settings_(in.settings), cloud_(cloud), picture_(picture), progress_(progress),
          grid_(in.grid) {}

    RunResult run() {
        if (!QFileInfo(settings_.folder).isDir())
            stopWith(goneText(settings_.folder));
        const double span = stopMessage_.isEmpty() ? imagePass() : 0.0;
        RunResult result = outcome(span);
        result.skipped = skipped_;
        if (traced_)
            result.grid = grid_;
        return result;
    }

  private:
    RunResult outcome(double span) {
        if (stopAsked())
            return {RunResult::End::Stopped, {}, {}, {}};
        // A photograph that cannot be used would put every later one at the wrong angle.
        if (!stopMessage_.isEmpty())
            return RunResult::failed(stopMessage_);
        return writeModel(span);
    }

    // Traces the images in name order up to the segment count; returns the image span.
    double imagePass() {
        const ChosenFiles chosen{settings_.centreImage, settings_.edgeImage, settings_.output};
        const SegmentFiles listed = segmentFiles(settings_.folder, chosen);
        const std::vector<QString> &files = listed.files;
        files_ = &files;
        skipped_.calibrationPictures = listed.calibrationPictures;
        const QDir folder(settings_.folder);
        if (!folder.exists("Output"))
            folder.mkdir("Output");
        const RunPlan &plan = in_.plan;
        progress_.report(RunStep::of(RunStep::Kind::ListingRead, plan.progressMaximum));

        double span = 0.0;
        int j = 0;
        std::vector<std::string> traced; // the names, for telling which ones are missing
        for (std::size_t index = 0; index < files.size(); ++index) {
            const int k = static_cast<int>(index) + 1;
            if (stopAsked() || progress_.report(RunStep::of(RunStep::Kind::FileReached, k)))
                break;
            // Past the segment count, or past the columns the run holds (a lathe model sized by
            // its degrees), no file is opened: what follows the scan's photographs is no part of
            // it, whatever it holds.
            if (plan.endsPassAt(j + 1) || j + 1 > plan.capacity) {
                skipped_.otherSeries = otherSeriesPast(traced, fileNames(files, index));
                break;
            }

            const QString &path = files[index];
            // Only the photographs Start checked are taken. A picture it did not check, before
            // the last of them, was added since: it is not decoded and stops the pass.
            if (!checkedByStart(path)) {
                if (isNoPicture(path)) {
                    ++skipped_.notPictures;
                    progress_.report(RunStep::of(RunStep::Kind::Between));
                    continue;
                }
                if (j < std::ssize(*settings_.checkedPhotographs))
                    // The added file tells nothing of the series the run took.
                    stopWith(
                        qText(addedPhotographText(QDir::toNativeSeparators(path).toStdString())));
                break;
            }
            // Photographs of one size are decoded into the last one's pixels, and the marked
            // copy is kept for the next trace: no fresh full-size allocation per photograph.
            int orientation = 1;
            QImage picture = loadPicture(path, picture_, orientation);
            if (changedSinceChecked(path)) {
                stopOn(changedPhotographText(QDir::toNativeSeparators(path).toStdString()), path);
                break;
            }
            if (!takes(picture, orientation, path)) {
                if (!stopMessage_.isEmpty())
                    break;
                progress_.report(RunStep::of(RunStep::Kind::Between));
                continue;
            }
            ++j;
            traced.push_back(QFileInfo(path).fileName().toStdString());
            if (span == 0.0)
                span = imageSpan(picture.width(), picture.height());
            if (stopsLitAcross(trace(std::move(picture), j), path))
                break;
            progress_.report(RunStep::of(RunStep::Kind::Between));
        }
        // Photographs gone or copied since Start would leave later segments without their own.
        if (!stopAsked() && stopMessage_.isEmpty())
            if (const std::optional<std::string> refusal =
                    photographsRefusal(traced, photographsWanted(), settings_.scan.lathe,
                                       calibrationNamesIn(settings_.folder, chosen)))
                stopWith(qText(*refusal));
        return span;
    }

    // The photograph's line, from the line finder, as segment j's column of the cloud; returns
    // its lit rows.
    LitRows trace(QImage picture, int j) {
        // The loader gives 32-bit pictures already: no copy.
        picture_ = std::move(picture);
        const QImage traced = asRgb32(picture_);
        const TraceSettings &s = settings_.segments;
        grid_ = layHeightGrid(s.verticalDivisions, traced.height());
        traced_ = true;
        RunTraceObserver observer(progress_.tracing(traced, j), progress_);
        const LineTrace trace =
            traceLine(viewOf(traced), s.recognition, s.rect, grid_, false, observer);
        litRows_ += trace.litRows;
        storeTracedLine(cloud_, j, trace.line, grid_.heightGrid);
        progress_.report(RunStep::traced(j, trace));
        return trace.litRows;
    }

    // True for a photograph Start checked, and for every file of a run that Start did not check.
    bool checkedByStart(const QString &path) const {
        return !settings_.checkedPhotographs || settings_.checkedPhotographs->contains(path);
    }

    // Asked once the photograph is decoded, so a change before or during its reading shows. A
    // photograph gone is told as one that cannot be opened.
    bool changedSinceChecked(const QString &path) const {
        if (!settings_.checkedPhotographs)
            return false;
        const auto seen = settings_.checkedPhotographs->find(path);
        if (seen == settings_.checkedPhotographs->end())
            return false;
        const std::optional<FileStamp> now = fileStamp(path);
        return now && *now != seen->second;
    }

    // As many as Start asked for: one per segment, or a lathe scan's one profile.
    int photographsWanted() const {
        if (settings_.scan.lathe)
            return 1;
        return std::min(in_.plan.capacity, toInteger(std::floor(in_.plan.segments)));
    }

    // An area lit across gives its middle as the line in every row, which builds a smooth solid
    // that is no model of the object: the pass stops as soon as most rows traced so far are, or
    // most rows of one photograph (a lamp left on for it alone never tips the whole series). A
    // lamp lighting part of the area puts the line between it and the laser: the photograph
    // stops the pass too.
    bool stopsLitAcross(const LitRows &photograph, const QString &path) {
        if (stopAsked())
            return false;
        const std::string name = QDir::toNativeSeparators(path).toStdString();
        if (mostRowsLitAcross(litRows_))
            stopOn(litAcrossText(TracedArea::Segments), path);
        else if (mostRowsLitAcross(photograph))
            stopOn(litAcrossPhotographText(name), path);
        else if (mostRowsLitWide(photograph))
            stopOn(litPartPhotographText(name), path);
        return !stopMessage_.isEmpty();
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
        const PictureShape centre = settings_.centreShape();
        if (shape.known() && !shapeFault(shape, centre))
            return true;
        const std::optional<UnusablePhotograph> unusable = unusablePhotograph(path, shape, centre);
        if (!unusable)
            ++skipped_.notPictures;
        else
            stopOn(unusablePhotographText(*unusable, centre), path);
        return false;
    }

    // The cloud as vertex rings, written as the model file.
    RunResult writeModel(double span) {
        const ScanSettings &s = settings_.scan;
        const double segments = s.lathe ? modelSegments(s) : in_.plan.segments;
        if (progress_.report(RunStep::analysing(segments)))
            return {RunResult::End::Stopped, {}, {}, {}};

        RingParameters p;
        p.gridRows = grid_.heightGrid;
        p.ringSize = ringSize(segments);
        p.lathe = s.lathe;
        p.step = stepDegrees(s, segments);
        p.unit = in_.unit;
        p.metresPerUnit = settings_.unitMultiply;
        p.heightScale = heightScale(settings_.realHeight, settings_.objectHeightRows, grid_.gap);
        p.imageSpan = span;
        return writeModelFromCloud(cloud_, in_.axis, p, isClosedScan(s.lathe, s.incomplete),
                                   settings_.output, progress_);
    }

    bool stopAsked() { return progress_.report(RunStep::of(RunStep::Kind::Asking)); }

    static QString goneText(const QString &folder) {
        return "\"" + QDir::toNativeSeparators(folder) +
               "\" can no longer be read: was it moved or deleted?";
    }

    // A stop on the photograph at `path`: where the folder holds another series, the run may
    // have taken the wrong one, and the message says which it took.
    void stopOn(const std::string &why, const QString &path) {
        stopWith(qText(
            why + takenSeriesText(QFileInfo(path).fileName().toStdString(), fileNames(*files_))));
    }

    void stopWith(const QString &why) {
        stopMessage_ = why + "\nThe run was stopped and no model was saved.";
    }

    const ModelRunInputs &in_;
    const RunSettings &settings_;
    Array2D &cloud_;
    QImage &picture_;
    RunProgress &progress_;
    HeightGridLayout grid_;
    bool traced_ = false; // a photograph was traced, and laid the grid
    SkippedImages skipped_;
    LitRows litRows_;     // of the segment images traced so far
    QString stopMessage_; // why the pass stopped short of a model, when it did
    const std::vector<QString> *files_ = nullptr; // the folder's listing, during the pass
};

} // namespace

RunResult runModel(const ModelRunInputs &in, Array2D &cloud, QImage &picture,
                   RunProgress &progress) {
    return ModelRun(in, cloud, picture, progress).run();
}
