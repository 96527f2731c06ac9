// The model run as an object of its own: driven through its progress-and-stop interface alone,
// with no window shown or asked, it writes the model the window's run writes, reports each step
// in order, stops where it is asked to and gives its reason instead of raising a message.

#include "model/modelrun.h"
#include "model/runfixture.h"
#include "model/runprogress.h"
#include "tracing/linefinder.h"

#include <QDir>
#include <algorithm>
#include <optional>

namespace {

using Kind = RunStep::Kind;

// Records every report, and asks for a stop once the step `stopAt` is reported, or once row
// `stopAtRow` of photograph `stopAtRowOf` is traced, as a key pressed during that trace.
class RecordingProgress final : public RunProgress, private TraceObserver {
  public:
    struct Step {
        Kind kind;
        int number;
        double segments;
    };

    explicit RecordingProgress(std::optional<Step> stopAt = std::nullopt) : stopAt_(stopAt) {}

    bool report(const RunStep &step) override {
        if (step.kind != Kind::Asking)
            steps.push_back({step.kind, step.number, step.segments});
        if (step.kind == Kind::Traced)
            traceEnds.push_back(step.trace->stop);
        if (!stopped && stopAt_ && stopAt_->kind == step.kind &&
            (stopAt_->number == 0 || stopAt_->number == step.number)) {
            stopped = true;
            stepsBeforeTheStop = steps.size();
        }
        return stopped;
    }

    TraceObserver &tracing(const QImage &picture, int number) override {
        traced.push_back({number, picture.size()});
        tracing_ = number;
        return *this;
    }

    void stopDuringTrace(int photograph, int row) {
        stopAtRowOf_ = photograph;
        stopAtRow_ = row;
    }

    std::vector<int> numbersOf(Kind kind) const {
        std::vector<int> numbers;
        for (const Step &step : steps)
            if (step.kind == kind)
                numbers.push_back(step.number);
        return numbers;
    }

    std::vector<Step> steps;
    std::vector<std::pair<int, QSize>> traced;
    std::vector<TraceStop> traceEnds; // of each Traced step
    bool stopped = false;
    std::size_t stepsBeforeTheStop = 0; // the step that asked for the stop among them

  private:
    // The window's observer only shows a trace: its stop is asked through report().
    bool cancelRequested() override {
        ADD_FAILURE() << "the run asked the window's trace observer whether to stop";
        return false;
    }
    void rowDone(int row) override {
        if (tracing_ == stopAtRowOf_ && row == stopAtRow_)
            stopped = true;
    }

    std::optional<Step> stopAt_;
    int tracing_ = 0;
    int stopAtRowOf_ = 0;
    int stopAtRow_ = 0;
};

class RunModel : public ModelRunTest {
  protected:
    RunResult runAlone(RunProgress &progress) {
        const RunSettings run = main->runSettings();
        main->FindHeightGrid(run);
        const RunPlan plan = planRun(run.scan, main->HeightGrid);
        Array2D cloud(plan.capacity, main->HeightGrid);
        const ModelRunInputs in{
            run, plan, {main->HeightGrid, main->Gap, main->SingleGap}, app->Unit, app->CentreCal};
        QImage picture;
        return runModel(in, cloud, picture, progress);
    }

    void addScan() {
        for (int i = 1; i <= 4; ++i)
            addImage(QString("step_num%1.png").arg(i), 30 + i);
    }
};

TEST_F(RunModel, AloneWritesTheWindowsModelAndReportsEachPhotographInOrder) {
    addScan();
    RecordingProgress progress;
    const RunResult result = runAlone(progress);

    EXPECT_EQ(result.end, RunResult::End::Written);
    EXPECT_EQ(result.message, "");
    EXPECT_TRUE(recorder.messages.empty());
    ASSERT_FALSE(progress.steps.empty());
    EXPECT_EQ(progress.steps.front().kind, Kind::ListingRead);
    EXPECT_EQ(progress.numbersOf(Kind::FileReached), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(progress.numbersOf(Kind::Traced), (std::vector<int>{1, 2, 3, 4}));
    for (const auto &[number, size] : progress.traced)
        EXPECT_EQ(size, QSize(scanWidth, scanHeight)) << "photograph " << number;
    const auto analysing =
        std::find_if(progress.steps.begin(), progress.steps.end(),
                     [](const RecordingProgress::Step &s) { return s.kind == Kind::Analysing; });
    ASSERT_NE(analysing, progress.steps.end());
    EXPECT_EQ(analysing->segments, 4.0);
    EXPECT_EQ(
        std::count_if(analysing, progress.steps.end(),
                      [](const RecordingProgress::Step &s) { return s.kind == Kind::Traced; }),
        0);
    EXPECT_EQ(progress.steps.back().kind, Kind::RingsBuilt);

    const QByteArray alone = fileBytes(output);
    ASSERT_FALSE(alone.isEmpty());
    ASSERT_TRUE(QFile::remove(output));
    EXPECT_EQ(main->CreateModel(), Outcome::Written);
    EXPECT_EQ(fileBytes(output), alone);
}

struct StopCase {
    const char *name;
    RecordingProgress::Step at;
    int lastTraced; // the last photograph traced
};

class StopAsked : public RunModel, public ::testing::WithParamInterface<StopCase> {};

// A stop asked at any step ends the run there: nothing more is traced, nothing is said, and the
// earlier model stays whole.
TEST_P(StopAsked, EndsTheRunThereAndKeepsTheEarlierModel) {
    const StopCase &c = GetParam();
    addScan();
    writeFile(output, "earlier model\n");
    RecordingProgress progress(c.at);
    const RunResult result = runAlone(progress);

    EXPECT_EQ(result.end, RunResult::End::Stopped);
    EXPECT_EQ(result.message, "");
    EXPECT_TRUE(recorder.messages.empty());
    const std::vector<int> traced = progress.numbersOf(Kind::Traced);
    ASSERT_FALSE(traced.empty());
    EXPECT_EQ(traced.back(), c.lastTraced);
    // No file, trace or ring is begun after the stop.
    for (std::size_t i = progress.stepsBeforeTheStop; i < progress.steps.size(); ++i) {
        const Kind kind = progress.steps[i].kind;
        EXPECT_TRUE(kind == Kind::Between || kind == Kind::RingsBuilt)
            << "step " << i << " of kind " << static_cast<int>(kind) << " after the stop";
    }
    EXPECT_EQ(fileBytes(output), QByteArray("earlier model\n"));
}

INSTANTIATE_TEST_SUITE_P(Cases, StopAsked,
                         ::testing::Values(StopCase{"AtTheSecondTrace", {Kind::Traced, 2, 0}, 2},
                                           StopCase{"AtTheThirdFile", {Kind::FileReached, 3, 0}, 2},
                                           StopCase{"BeforeTheRings", {Kind::Analysing, 0, 0}, 4},
                                           StopCase{"AtTheFirstRing", {Kind::RingBuilt, 0, 0}, 4}),
                         [](const auto &info) { return std::string(info.param.name); });

// The trace asks the run's one question on every row: a stop asked part way down the second
// photograph ends that trace there, and no later photograph is opened.
TEST_F(RunModel, AStopDuringATraceEndsThatTraceThroughTheRunsOneQuestion) {
    addScan();
    writeFile(output, "earlier model\n");
    RecordingProgress progress;
    progress.stopDuringTrace(2, scanHeight / 3);
    const RunResult result = runAlone(progress);

    EXPECT_EQ(result.end, RunResult::End::Stopped);
    EXPECT_EQ(progress.numbersOf(Kind::Traced), (std::vector<int>{1, 2}));
    EXPECT_EQ(progress.traceEnds,
              (std::vector<TraceStop>{TraceStop::Finished, TraceStop::CancelledInDetection}));
    EXPECT_EQ(progress.numbersOf(Kind::FileReached), (std::vector<int>{1, 2}));
    EXPECT_EQ(fileBytes(output), QByteArray("earlier model\n"));
}

TEST_F(RunModel, AFolderGoneFailsWithItsReasonAndRaisesNoMessage) {
    addScan();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    RecordingProgress progress;
    const RunResult result = runAlone(progress);

    EXPECT_EQ(result.end, RunResult::End::Failed);
    EXPECT_EQ(result.message, "\"" + QDir::toNativeSeparators(folder) +
                                  "\" can no longer be read: was it moved or deleted?\n"
                                  "The run was stopped and no model was saved.");
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(progress.traced.empty());
    EXPECT_FALSE(QFile::exists(output));
}

} // namespace
