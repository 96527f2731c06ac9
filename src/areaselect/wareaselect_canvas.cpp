#include "areaselect/wareaselect.h"

#include "areaselect/canvasoverlay.h"
#include "areaselect/samplerecognition.h"
#include "areaselect/zoomwindow.h"
#include "platform/arrays.h"
#include "platform/canvascontrol.h"
#include "platform/imageloader.h"
#include "platform/pictureproblem.h"
#include "platform/pictureviews.h"
#include "scanwindow/wtolvex.h"
#include "tracing/wpreview.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>

#include <utility>

QImage wAreaSelect::previewAt(int position) const {
    if (position < 1)
        return {};
    return SmallPreviews[static_cast<std::size_t>(position)];
}

namespace {

// Why the file gives no picture, to follow its name: "is damaged: ...". A picture that cannot
// stand beside the centre image is not read for a preview.
QString whyNoPicture(const QString &path) {
    const PictureShape centre = wTolvex::instance()->centreShape();
    const PictureShape read = pictureShape(path);
    if (const std::optional<PictureFault> fault = shapeFault(read, centre))
        return QString::fromStdString(pictureFaultReason(*fault, read, centre));
    const PictureProblem problem = pictureProblem(path);
    const PictureShape shape{problem.size.width(), problem.size.height()};
    return QString::fromStdString(pictureFaultReason(problem.kind, shape, {}));
}

} // namespace

// A photograph the loading has read but that gives no preview (damaged, cut short, no picture)
// is named with the reason, so a white canvas is not taken for a dark photograph.
void wAreaSelect::tellWhyNoPreview(int position) {
    if (Process != ProcessSegments || position < 1 || position > previewsTried_ ||
        position > ubound(Filenames))
        return;
    const QString &path = Filenames[static_cast<std::size_t>(position)];
    TempCounter->setText(QFileInfo(path).fileName() + " " + whyNoPicture(path));
    tellingWhy_ = true;
}

QString wAreaSelect::shownFile() const {
    const wTolvex *main = wTolvex::instance();
    if (Process == ProcessCentre)
        return main->CentreImage;
    if (Process == ProcessEdge)
        return main->EdgeImage;
    const int k = Slider1->value();
    if (Process == ProcessSegments && k >= 1 && k <= ubound(Filenames))
        return Filenames[static_cast<std::size_t>(k)];
    return {};
}

QString wAreaSelect::noPictureText() const {
    const QString file = shownFile();
    if (file.isEmpty())
        return "The image could not be opened";
    return "The image \"" + QDir::toNativeSeparators(file) + "\" " + whyNoPicture(file);
}

void wAreaSelect::DrawCanvas() {
    CanvasPic = newPicture(PreviewSize, PreviewSize);
    if (!ColourRange) {
        if (const QImage preview = previewAt(Slider1->value()); !preview.isNull()) {
            QPainter painter(&CanvasPic);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, preview);
            if (std::exchange(tellingWhy_, false))
                TempCounter->setText("");
        } else {
            tellWhyNoPreview(Slider1->value());
        }
    }
    const CanvasStage stage{.selectArea = SelectArea,
                            .selectPixel = SelectPixel,
                            .selectColour = SelectColour,
                            .startX = CanvasStartX,
                            .startY = CanvasStartY,
                            .endX = CanvasEndX,
                            .endY = CanvasEndY,
                            .topLeftAnchor = TopLeftAnchor,
                            .bottomRightAnchor = BottomRightAnchor,
                            .bottomLeftAnchor = BottomLeftAnchor,
                            .topRightAnchor = TopRightAnchor,
                            .bitX = BitX,
                            .bitY = BitY};
    if (const std::optional<Color> under = drawStageOverlay(mutableViewOf(CanvasPic), stage))
        TempCounter->setText(QString::fromStdString(colourReadout(*under)));
    if (ColourRange)
        LineRec();
    showingTrace_ = false;
    Canvas1->update();
}

bool wAreaSelect::LoadZoom() {
    wPreview *preview = wPreview::instance();
    const int k = Process == ProcessSegments ? Slider1->value() : 1;
    if (Process == ProcessCentre || Process == ProcessEdge || Process == ProcessSegments) {
        const QString file = shownFile();
        // A position past the listed files has no file: as one that does not open.
        if (file.isEmpty()) {
            preview->ThePicture = QImage();
        } else {
            TempCounter->setText("Loading image " + QFileInfo(file).fileName());
            preview->ThePicture = loadPicture(file);
        }
    }
    const QImage full = asRgb32(preview->ThePicture);
    if (!full.isNull()) {
        const ZoomWindow window = zoomWindowAt(LastBitX, LastBitY, full.width(), full.height());
        PointX = window.pointX;
        PointY = window.pointY;
        // Unless this preview is zoomed already, its copy is taken now: the slider may have
        // moved since the last zoom click, or that zoom was undone.
        if (LastPicture.isNull() || LastPictureSlot != k)
            keepShownPreview();
        showZoomWindow(full, k);
    }
    TempCounter->setText("");
    if (full.isNull())
        tellWhyNoPicture();
    takeSample(full);
    return !full.isNull();
}

void wAreaSelect::tellWhyNoPicture() {
    if (const QString file = shownFile(); !file.isEmpty())
        TempCounter->setText(QFileInfo(file).fileName() + " " + whyNoPicture(file));
}

void wAreaSelect::showZoomWindow(const QImage &full, int position) {
    if (position < 1 || position > ubound(SmallPreviews))
        return;
    const ZoomWindow window = zoomWindowFromCorner(PointX, PointY);
    QImage zoomed = newPicture(PreviewSize, PreviewSize);
    copyZoomWindow(viewOf(full), window.x0, window.y0, ZoomFactor, mutableViewOf(zoomed));
    SmallPreviews.set(static_cast<std::size_t>(position), zoomed);
}

// A picture that is missing leaves the new sample as it starts.
void wAreaSelect::takeSample(const QImage &full) {
    SpectralImage = newPicture(ZoomWindowSize, ZoomWindowSize);
    if (full.isNull())
        return;
    const ZoomWindow window = zoomWindowFromCorner(PointX, PointY);
    copyZoomWindow(viewOf(full), window.x0, window.y0, 1, mutableViewOf(SpectralImage));
}

void wAreaSelect::LineRec() {
    if (SpectralImage.isNull())
        return;
    const wTolvex *main = wTolvex::instance();
    RecognitionSettings settings = main->settingsOfKind(Process);
    // The channel is the one chosen here, whatever the main window's switches say.
    settings.red = rbRed->isChecked();
    settings.green = rbGreen->isChecked();
    settings.blue = rbBlue->isChecked();
    const QImage sample = asRgb32(SpectralImage);
    SpectralCanvas = newPicture(sample.width(), sample.height());
    recogniseSample(viewOf(sample), settings, main->TraceColour & 0xffffffu,
                    mutableViewOf(SpectralCanvas));
    copyZoomWindow(viewOf(SpectralCanvas), 0, 0, ZoomFactor, mutableViewOf(CanvasPic));
}

void wAreaSelect::keepShownPreview() {
    // A copy taken from a zoomed view would make that zoom permanent.
    restorePreview();
    LastPictureSlot = Slider1->value();
    LastPicture = newPicture(PreviewSize, PreviewSize);
    const QImage preview = previewAt(LastPictureSlot);
    lastPictureBlank_ = preview.isNull();
    if (!preview.isNull()) {
        QPainter painter(&LastPicture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, preview);
    }
}

// The copy belongs to the preview it was taken from, also when the slider has moved since (it
// can during a test scan): put back there, no preview stays zoomed. A blank copy puts nothing in
// front of the preview the loading may have made since.
void wAreaSelect::restorePreview() {
    if (LastPicture.isNull())
        return;
    const auto slot = static_cast<std::size_t>(LastPictureSlot);
    if (LastPictureSlot >= 1 && SmallPreviews.has(slot))
        SmallPreviews.set(slot, lastPictureBlank_ ? QImage() : LastPicture);
    LastPicture = QImage();
    LastPictureSlot = 0;
}
