#include "scanwindow/wtolvex.h"

#include "areaselect/wareaselect.h"
#include "model/folderphotographs.h"
#include "model/runplan.h"
#include "model/segmentphotographs.h"
#include "platform/dialogs.h"
#include "platform/doubletoint.h"
#include "platform/filenames.h"
#include "platform/handlerguard.h"
#include "platform/imageloader.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "platform/pictureproblem.h"
#include "platform/programwrite.h"
#include "platform/progressbars.h"
#include "platform/yield.h"
#include "scanwindow/runchecks.h"
#include "scanwindow/stagetexts.h"
#include "scanwindow/wstatus.h"
#include "tracing/linefinder.h"
#include "tracing/litacross.h"
#include "tracing/wpreview.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

// Opens a photograph for a calibration step; a null image when cancelled or not a picture
// (the message is shown here).
std::optional<std::pair<QString, QImage>> chooseCalibrationPicture(QWidget *parent,
                                                                   const QString &title) {
    const std::optional<QString> file = Dialogs::current().openFile(parent, title);
    if (!file)
        return std::nullopt;
    QImage picture = loadPicture(*file);
    if (picture.isNull()) {
        MsgBox(pictureRefusalText(*file));
        return std::nullopt;
    }
    return std::make_pair(*file, picture);
}

// A picture too short for a top and a bottom on different rows could only give a height of 0.
QString tooSmallForAHeightText(int rows) {
    const std::string tall = Str(rows) + (rows == 1 ? " pixel" : " pixels");
    return QString::fromStdString(
        "The centre image is too small to mark a top and a bottom: it is " + tall +
        " tall, and a height needs a centre image at least " + Str(fewestRowsForAHeight) +
        " pixels tall. Open a taller centre image (step 1), then set the height.");
}

// The first `count` photographs in `folder`, as the run will take them, and the files past
// them; nothing when Escape, Quit or a close of the main window stopped the reading. Every
// photograph's header is read, seconds for thousands of them: the work is long, and counted on
// the total bar.
std::optional<FolderPhotographs> photographsOfFolder(wTolvex &main, const QString &folder,
                                                     int count) {
    LongOperation work;
    if (!work.acquired())
        return std::nullopt;
    ProgressBars bars = main.progressBars();
    const ChosenFiles chosen{main.CentreImage, main.EdgeImage, main.OutputLocation};
    FolderPhotographs photographs =
        folderPhotographs(folder, chosen, count, countFilesOnTotalBar(bars));
    // What was pressed while the last header was read is taken while the work holds it.
    yieldNow();
    bars.reset();
    if (!work.finished())
        return std::nullopt;
    return photographs;
}

} // namespace

void wTolvex::stepAdvance(int next) {
    QPushButton *const steps[] = {pbCentre, pbHeight, pbEdge, pbFolder, pbOutput, pbStart};
    QLabel *const numbers[] = {st1, st2, st3, st4, st5, st6};
    steps[next - 1]->setEnabled(true);
    for (int i = 0; i < 6; ++i) {
        steps[i]->setDefault(i == next - 1);
        QFont font = numbers[i]->font();
        font.setBold(i == next - 1);
        numbers[i]->setFont(font);
    }
}

void wTolvex::openAreaSelection(int kind) {
    wAreaSelect *area = wAreaSelect::instance();
    area->Process = kind;
    area->kindShown = false;
    area->show();
    area->LoadPreviews();
}

// Steps 1 and 3. A cancelled dialog or a file that is not a picture keeps the earlier choice.
void wTolvex::pbCentre_Action() { takeCalibrationPicture(ProcessCentre); }
void wTolvex::pbEdge_Action() { takeCalibrationPicture(ProcessEdge); }

void wTolvex::takeCalibrationPicture(int kind) {
    if (LongOperation::running())
        return;
    guardHandler([this, kind] {
        const bool centre = kind == ProcessCentre;
        if (auto chosen = chooseCalibrationPicture(this, centre ? "Select the centre image"
                                                                : "Select the edge image")) {
            (centre ? CentreImage : EdgeImage) = chosen->first;
            (centre ? CentrePic : EdgePic) = chosen->second;
            (centre ? CentreOrientation : EdgeOrientation) =
                pictureShape(chosen->first).orientation;
            stepAdvance(centre ? 2 : 4);
            openAreaSelection(kind);
        }
    });
}

// Step 4. The folder must hold at least as many photographs as the segment count asks for,
// counted as the run will take them (files that are no pictures and the calibration pictures are
// none), numbered ones without a copy or a gap among them, and for a full turn no more than one
// turn; a folder that fails is not kept.
void wTolvex::pbFolder_Action() {
    if (LongOperation::running())
        return;
    guardHandler([this] {
        const std::optional<QString> folder =
            Dialogs::current().chooseFolder(this, "Select the folder of segment images");
        if (!folder)
            return;
        const double wanted = readSegmentCount(efSegments->text().toStdString());
        if (!(wanted >= 1)) {
            MsgBox("You must have at least 1 segment.");
            return;
        }
        // Start refuses such a count too; here it would only make the work grow with it.
        if (!(wanted <= maximumRunSegments)) {
            MsgBox(QString::fromStdString(segmentLimitText()));
            return;
        }
        const int count = toInteger(std::ceil(wanted));
        const std::optional<FolderPhotographs> photographs =
            photographsOfFolder(*this, *folder, count);
        if (!photographs)
            return;
        if (const std::optional<std::string> refusal = folderRefusal(
                *photographs, count, cbIncomplete->isChecked(), cbLathe->isChecked())) {
            MsgBox(QString::fromStdString(*refusal));
            return;
        }
        ImageFolder = *folder;
        stepAdvance(5);
        wStatus::instance()->setStage(QString::fromStdString(imageCountText(wanted)));
        openAreaSelection(ProcessSegments);
    });
}

// Step 5. A cancelled dialog keeps the earlier file and its name.
void wTolvex::pbOutput_Action() {
    if (LongOperation::running())
        return;
    const std::optional<QString> file =
        Dialogs::current().saveFile(this, "Save the model as", "scanned object.obj");
    if (!file)
        return;
    OutputLocation = *file;
    stOutput->setText(QFileInfo(*file).fileName());
    stepAdvance(6);
}

// Step 2: trace the centre image in height mode and let the user pick the markers. A trace that
// was stopped part way changes nothing: its markers would give a wrong height, so the step does
// not advance, the markers and the height stay as they were and no preview window opens. A trace
// of an area lit across is told and does not advance either; Start refuses until a height is set
// on a line.
void wTolvex::pbHeight_Action() {
    LongOperation work;
    if (!work.acquired())
        return;
    if (CentrePic.isNull()) {
        MsgBox("Open a centre image first (step 1), then set the height.");
        return;
    }
    if (CentrePic.height() < fewestRowsForAHeight) {
        MsgBox(tooSmallForAHeightText(CentrePic.height()));
        return;
    }
    guardHandler([this, &work] {
        const bool heightModeBefore = GetHeight;
        GetHeight = true;
        wStatus::instance()->setStage(stageText(Stage::AnalyzingImage));
        CentreCalibrate();
        wStatus::instance()->setStage("");
        if (!work.finished()) {
            GetHeight = heightModeBefore;
            return;
        }
        if (CentreLitAcross) {
            GetHeight = heightModeBefore;
            MsgBox(QString::fromStdString(litAcrossText(TracedArea::Centre)));
            return;
        }
        stepAdvance(3);
        wPreview *preview = wPreview::instance();
        for (const char *name : {"stTop", "stBottom", "stHeight", "efHeight", "pmTop", "pmBottom"})
            controlNamed<QWidget>(preview, name)->setEnabled(true);
        hide();
        writeText(controlNamed<NumberField>(preview, "efHeight"), efHeight->text());
        preview->show();
        controlNamed<QPushButton>(preview, "pbSelectImage")->setEnabled(false);
    });
}

// Calibrate: a recognition test on any image, outside the numbered steps.
void wTolvex::pbScan_Action() {
    if (LongOperation::running())
        return;
    guardHandler([this] {
        BigBuffer = QImage();
        wAreaSelect *area = wAreaSelect::instance();
        hide();
        area->kindShown = false;
        area->Process = ProcessPreview;
        controlNamed<QPushButton>(area, "pbSelectImage")->setEnabled(true);
        area->show();
    });
}
