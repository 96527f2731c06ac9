#include "scanwindow/wtolvex.h"

#include "app/app.h"
#include "app/numberonly.h"
#include "areaselect/wareaselect.h"
#include "platform/cancelkey.h"
#include "platform/dialogs.h"
#include "platform/doubletoint.h"
#include "platform/handlerguard.h"
#include "platform/numbertext.h"
#include "platform/yield.h"
#include "tracing/heightgrid.h"
#include "tracing/linefinder.h"
#include "tracing/rotationaxis.h"
#include "tracing/scalecalibration.h"
#include "tracing/wpreview.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>

#include <array>
#include <span>

namespace {

// A trace runs inside the handler that started it and yields as it goes; a second trace
// started from one of those yields would rewrite the same scan state, so it is refused.
bool traceRunning = false;

class TraceRunning {
  public:
    TraceRunning() { traceRunning = true; }
    ~TraceRunning() { traceRunning = false; }
    TraceRunning(const TraceRunning &) = delete;
    TraceRunning &operator=(const TraceRunning &) = delete;
};

// The two file progress bars a trace drives: the main window's first, then the
// area-selection window's. Either window may go away during a yield.
class FileBars {
  public:
    explicit FileBars(QProgressBar *main)
        : bars_{main, controlNamed<QProgressBar>(wAreaSelect::instance(), "ProgFile")} {}

    void setMaximum(int maximum) {
        for (QProgressBar *bar : bars_)
            if (bar != nullptr) {
                bar->setMaximum(maximum);
                bar->update();
            }
    }
    void setValue(int value) {
        for (QProgressBar *bar : bars_)
            if (bar != nullptr) {
                bar->setValue(value);
                bar->update();
            }
    }
    void fill() {
        for (QProgressBar *bar : bars_)
            if (bar != nullptr) {
                bar->setValue(bar->maximum());
                bar->update();
            }
    }
    void refresh() {
        for (QProgressBar *bar : bars_)
            if (bar != nullptr)
                bar->update();
    }

  private:
    std::array<QPointer<QProgressBar>, 2> bars_;
};

void showTraceOnAreaCanvas() { wAreaSelect::instance()->showTrace(); }

// The window side of a trace: the cancel key, the bars, the yields, the dots on the traced
// copy and, in height mode, the markers.
class WindowTraceObserver final : public TraceObserver {
  public:
    WindowTraceObserver(wTolvex &scan, FileBars &bars, bool heightMode)
        : scan_(scan), bars_(bars), heightMode_(heightMode) {}

    bool cancelRequested() override { return UserCancelled(); }
    void rowDone(int) override { yieldToEvents(); }
    void progress(int row) override { bars_.setValue(row + 1); }

    void lineTraced(const LineTrace &trace) override {
        drawDots(trace.dots);
        if (heightMode_)
            recordMarkers(trace.markers);
        bars_.fill();
    }

  private:
    // The painter is closed at every yield, so nothing that runs meanwhile finds the traced
    // copy being painted.
    void drawDots(std::span<const TraceDot> dots) {
        const QColor colour(static_cast<QRgb>(scan_.TraceColour));
        std::size_t next = 0;
        while (next < dots.size()) {
            {
                QPainter painter(&scan_.BigBuffer);
                painter.setPen(Qt::NoPen);
                painter.setBrush(colour);
                while (next < dots.size()) {
                    const TraceDot &dot = dots[next++];
                    painter.drawEllipse(dot.left, dot.top, dot.size, dot.size);
                    if (dot.refreshCanvas)
                        break;
                }
            }
            showTraceOnAreaCanvas();
            yieldToEvents();
        }
        showTraceOnAreaCanvas();
    }

    void recordMarkers(std::span<const HeightMarker> markers) {
        const auto count = static_cast<int>(markers.size());
        scan_.LineTop.assign(markers.size() + 1, 0);
        scan_.LineTopX.assign(markers.size() + 1, 0);
        for (std::size_t m = 0; m < markers.size(); ++m) {
            scan_.LineTop[m + 1] = markers[m].row;
            scan_.LineTopX[m + 1] = markers[m].x;
        }
        scan_.TotalHeights = count;
        scan_.ObjectHeight = objectHeight(markers);
        wPreview::instance()->fillMarkerLists(count);
    }

    wTolvex &scan_;
    FileBars &bars_;
    bool heightMode_;
};

QImage thirtyTwoBitCopy(const QImage &picture) {
    return picture.format() == QImage::Format_RGB32 ? picture
                                                    : picture.convertToFormat(QImage::Format_RGB32);
}

void resetFileBars(QProgressBar *main) {
    main->setValue(0);
    controlNamed<QProgressBar>(wAreaSelect::instance(), "ProgFile")->setValue(0);
}

QString scaleFailureMessage(ScaleFailure failure) {
    switch (failure) {
    case ScaleFailure::NoEdgeLine:
        return "No laser line was found in the edge image. Check its area and recognition "
               "settings (step 3).";
    case ScaleFailure::EdgeOutsideAxis:
        return "The edge line lies below the rows the centre line was taken for. Check that the "
               "edge and centre images are the same size, and the edge image's area (step 3).";
    case ScaleFailure::NoDistance:
        return "The calibration distance beside \"Edge Location:\" cannot be 0.";
    case ScaleFailure::None:
        break;
    }
    return {};
}

} // namespace

void wTolvex::FindHeightGrid() {
    const HeightGridLayout grid =
        layHeightGrid(toInteger(Val(efVertical->text().toStdString())), ThePicture.height());
    HeightGrid = grid.heightGrid;
    Gap = grid.gap;
    SingleGap = grid.singleGap;
}

void wTolvex::FindLine(int frame, int process) {
    if (ThePicture.isNull())
        throw MissingObject("no picture to trace");
    if (Cancelled || traceRunning)
        return;
    const TraceRunning running;

    FileBars bars(ProgFile);
    bars.setMaximum(0);
    TotalHeights = 0;
    FindHeightGrid();
    Line.assign(static_cast<std::size_t>(HeightGrid) + 2, 0.0);

    // A copy of its own keeps the pixels alive whatever replaces ThePicture during a yield.
    const QImage picture = thirtyTwoBitCopy(ThePicture);
    BigBuffer = picture;
    bars.refresh();
    showTraceOnAreaCanvas();
    bars.setMaximum(picture.height());
    bars.setValue(0);

    const KindSettings kind = settingsOfKind(process);
    RecognitionSettings settings;
    settings.laserColour = kind.laserColour;
    settings.colourRange = kind.colourRange;
    settings.gapValue = kind.gapValue;
    settings.smoothing = kind.smoothing;
    settings.red = RedRecog;
    settings.green = GreenRecog;
    settings.blue = BlueRecog;
    const auto k = static_cast<std::size_t>(process);
    const SelectionRect rect{StartX.at(k), StartY.at(k), FinishX.at(k), FinishY.at(k)};
    const ImageView view{reinterpret_cast<const std::uint32_t *>(picture.constBits()),
                         picture.width(), picture.height(),
                         static_cast<int>(picture.bytesPerLine() / 4)};
    const HeightGridLayout grid{HeightGrid, Gap, SingleGap};

    WindowTraceObserver observer(*this, bars, GetHeight);
    const LineTrace trace = traceLine(view, settings, rect, grid, GetHeight, observer);

    Line = trace.line;
    if (trace.cancelled())
        Cancelled = true;
    if (trace.stop != TraceStop::CancelledInDetection && frame >= 0) {
        if (static_cast<std::size_t>(frame) >= AnimatedPreview.size())
            AnimatedPreview.resize(static_cast<std::size_t>(frame) + 1);
        AnimatedPreview[static_cast<std::size_t>(frame)] = thirtyTwoBitCopy(BigBuffer.scaled(
            ThumbnailSize, ThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void wTolvex::CentreCalibrate() {
    if (!CentrePic.isNull()) {
        ThePicture = thirtyTwoBitCopy(CentrePic);
        Process = ProcessCentre;
        FindLine(0, ProcessCentre);
        const std::optional<int> mean = meanLinePosition(Line, HeightGrid);
        // Without a traced row there is no mean to show.
        stCentre->setText(mean ? QString::fromStdString("Centre Location: " + Str(*mean))
                               : QString("Centre Location:"));
    }
    resetFileBars(ProgFile);
}

void wTolvex::NewCentreCalib() {
    if (CentrePic.isNull())
        return;
    const std::vector<int> rows = sampledRows(ThePicture.height(), Gap, StartY.at(ProcessSegments),
                                              FinishY.at(ProcessSegments));
    App::instance()->CentreCal = centreCalibration({TopMark, Shift}, HeightGrid, rows);
}

bool wTolvex::EdgeCalibrate() {
    bool scaled = true;
    if (!EdgePic.isNull()) {
        ThePicture = thirtyTwoBitCopy(EdgePic);
        Process = ProcessEdge;
        FindLine(0, ProcessEdge);
        // A cancelled edge trace is no failure: the run ends as cancelled.
        if (!Cancelled) {
            App *app = App::instance();
            const std::vector<int> rows = sampledRows(
                ThePicture.height(), Gap, StartY.at(ProcessEdge), FinishY.at(ProcessEdge));
            const ScaleResult scale = calibrateScale(Line, HeightGrid, rows, {TopMark, Shift},
                                                     static_cast<int>(app->CentreCal.size()) - 1,
                                                     Val(efCalDistance->text().toStdString()));
            if (scale.ok()) {
                app->Unit = scale.unit;
                app->UpdateUnitDisplay();
            } else {
                MsgBox(scaleFailureMessage(scale.failure));
                scaled = false;
            }
        }
    }
    resetFileBars(ProgFile);
    return scaled;
}
