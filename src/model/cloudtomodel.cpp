#include "model/cloudtomodel.h"

#include "model/modelfilesave.h"
#include "model/modelverdict.h"
#include "model/objwriter.h"
#include "model/runprogress.h"

#include <QDir>
#include <optional>

namespace {

// Hands each ring's outline to the window, and the run's stop to the ring building. A stop holds
// once asked for, so the answer to a ring's report is asked again after it, not kept.
class RingProgress : public RingObserver {
  public:
    explicit RingProgress(RunProgress &progress) : progress_(progress) {}

    void ringBuilt(int, std::span<const OutlineLine> outline) override {
        progress_.report(RunStep::ringBuilt(outline));
    }

    bool cancelRequested() override { return progress_.report(RunStep::of(RunStep::Kind::Asking)); }

    void finish() { progress_.report(RunStep::of(RunStep::Kind::RingsBuilt)); }

  private:
    RunProgress &progress_;
};

} // namespace

RunResult writeModelFromCloud(const Array2D &cloud, std::span<const double> axis,
                              const RingParameters &parameters, bool closed, const QString &output,
                              RunProgress &progress) {
    RingProgress rings(progress);
    KeptModel kept = buildVertexRings(cloud, axis, parameters, &rings);
    rings.finish();

    // A stop is read in every stage up to the file's commit: a stopped run leaves the earlier
    // model whole.
    if (output.isEmpty())
        return {};
    if (progress.report(RunStep::of(RunStep::Kind::Asking)))
        return {RunResult::End::Stopped, {}, {}, {}};
    const long long traced = kept.tracedPoints;
    const long long rightOfAxis = kept.pointsRightOfAxis;
    const ModelFileText file = modelFileText(std::move(kept), closed);
    // Nothing that is no model of the object replaces an earlier file.
    if (const ModelVerdict verdict = judgeModel(traced, rightOfAxis, file.hasFaces);
        verdict != ModelVerdict::Save)
        return RunResult::failed(QString::fromStdString(modelVerdictText(verdict)));
    if (const std::optional<QString> failure = saveModelFile(output, file.text))
        return RunResult::failed("The model could not be saved as \"" +
                                 QDir::toNativeSeparators(output) + "\":\n" + *failure);
    return {RunResult::End::Written, {}, {}, {}};
}
