#include "areaselect/wareaselect.h"

#include "platform/dialogs.h"
#include "platform/doubletoint.h"
#include "platform/handlerguard.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "platform/pictureviews.h"
#include "platform/progressbars.h"
#include "scanwindow/wtolvex.h"
#include "tracing/litacross.h"
#include "tracing/wpreview.h"

#include <QLabel>
#include <QProgressBar>

#include <array>
#include <vector>

namespace {

// What a test scan changes in the main window, given back when it is stopped.
struct TracedBefore {
    std::vector<double> line;
    int heightGrid, gap, totalHeights, process;
    double singleGap;
    QImage picture;

    explicit TracedBefore(const wTolvex &main)
        : line(main.Line), heightGrid(main.HeightGrid), gap(main.Gap),
          totalHeights(main.TotalHeights), process(main.Process), singleGap(main.SingleGap),
          picture(main.ThePicture) {}

    void restore(wTolvex &main) const {
        main.Line = line;
        main.HeightGrid = heightGrid;
        main.Gap = gap;
        main.TotalHeights = totalHeights;
        main.Process = process;
        main.SingleGap = singleGap;
        main.ThePicture = picture;
    }
};

} // namespace

void wAreaSelect::pbScan_Action() {
    LongOperation work(this);
    if (!work.acquired())
        return;
    guardHandler([this, &work] { testScan(work); });
}

// The real line finder once over the whole image shown, with the kind's settings as they stand.
void wAreaSelect::testScan(const LongOperation &work) {
    wTolvex *main = wTolvex::instance();
    if (toInteger(Val(main->efVertical->text().toStdString())) < 1) {
        MsgBox("Vertical Segments must be at least 1 for a test scan");
        return;
    }
    // Reads the shown image again, so the shared picture is the one on the canvas.
    if (!LoadZoom()) {
        MsgBox(noPictureText() + "\nSo there is nothing to scan.");
        return;
    }
    const QImage &full = wPreview::instance()->ThePicture;
    const TracedBefore before(*main);
    const auto stageNow = [this] {
        return std::array<bool, 4>{SelectArea, SelectPixel, SelectColour, ColourRange};
    };
    const std::array<bool, 4> stage = stageNow();
    main->ThePicture = QImage();
    main->ThePicture = asRgb32(full);
    main->Process = Process;
    ProgFile->setVisible(true);
    const LitRows rows = main->FindLine(0, main->Process);
    ProgFile->setVisible(false);
    main->progressBars().reset();
    if (!work.finished())
        before.restore(*main);
    // An area lit across traces its middle in every row: that is no line to show as found, and
    // the run would refuse it.
    const bool litAcross = work.finished() && mostRowsLitAcross(rows);
    // A stage the user chose while the scan ran (Select Area, Select Color) stands, with the
    // canvas it shows.
    if (stageNow() != stage) {
        DrawCanvas();
    } else if (work.finished()) {
        enterStage(StageChange::AfterScan);
        restorePreview();
        if (litAcross)
            DrawCanvas(); // the preview, not the area's middle traced as a line
    } else {
        restorePreview();
        DrawCanvas(); // the trace stopped part way is taken off
    }
    if (litAcross)
        TempCounter->setText(QString::fromStdString(litAcrossNote()));
}
