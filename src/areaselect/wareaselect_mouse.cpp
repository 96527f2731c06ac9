#include "areaselect/wareaselect.h"

#include "areaselect/zoomwindow.h"
#include "platform/pictureviews.h"
#include "scanwindow/wtolvex.h"
#include "tracing/wpreview.h"

#include <QLabel>
#include <QSlider>

void wAreaSelect::Canvas1_MouseMove(int x, int y) {
    BitX = clampToCanvas(x);
    BitY = clampToCanvas(y);
    const CornerGrab grab = cornersNear(selection(), BitX, BitY);
    TopLeftAnchor = grab.topLeft;
    BottomRightAnchor = grab.bottomRight;
    TopRightAnchor = grab.topRight;
    BottomLeftAnchor = grab.bottomLeft;
    DrawCanvas();
}

bool wAreaSelect::Canvas1_MouseDown(int x, int y) {
    DownX = x;
    DownY = y;
    panCarryX_ = 0;
    panCarryY_ = 0;
    const int cx = clampToCanvas(x);
    const int cy = clampToCanvas(y);
    if (SelectArea) {
        CanvasRect rect = selection();
        pressCorner(rect, {TopLeftAnchor, BottomRightAnchor, TopRightAnchor, BottomLeftAnchor}, cx,
                    cy);
        setSelection(rect);
    }
    // The colour click leaves stage 3 for stage 4, so one press changes the stage at most once.
    if (SelectColour)
        colourClick(cx, cy);
    if (SelectPixel)
        zoomClick(x, y);
    DrawCanvas();
    return true;
}

void wAreaSelect::Canvas1_MouseDrag(int x, int y) {
    const int movedX = x - DownX;
    const int movedY = y - DownY;
    DownX = x;
    DownY = y;
    if (SelectArea) {
        CanvasRect rect = selection();
        dragCorner(rect, {TopLeftAnchor, BottomRightAnchor, TopRightAnchor, BottomLeftAnchor},
                   clampToCanvas(x), clampToCanvas(y));
        setSelection(rect);
    } else if (ColourRange) {
        pan(movedX, movedY);
    }
    DrawCanvas();
}

void wAreaSelect::Canvas1_MouseUp(int, int) {
    if (!SelectArea)
        return;
    CanvasRect rect = selection();
    putInOrder(rect);
    setSelection(rect);
}

// The laser colour is taken from the zoomed view itself: the composed canvas carries the colour
// swatch, which lies under the click whenever the pointer did not move there first.
void wAreaSelect::colourClick(int x, int y) {
    // Without the picture the zoom was read from (deleted or damaged since its preview was made)
    // there is no zoomed view: the canvas shows a preview or a new picture's white, no laser.
    if (wPreview::instance()->ThePicture.isNull()) {
        restorePreview();
        enterStage(StageChange::ZoomButton);
        tellWhyNoPicture();
        return;
    }
    const QImage zoomed = previewAt(Slider1->value());
    LineColour = zoomed.valid(x, y) ? zoomed.pixel(x, y) & 0xffffffu : 0xffffffu;
    wTolvex *main = wTolvex::instance();
    (Process == ProcessCentre ? main->CentreColour
     : Process == ProcessEdge ? main->EdgeColour
                              : main->ImageColour) = LineColour;
    HasBeenSelected = true;
    enterStage(StageChange::ColourClick);
    TempCounter->setText("");
}

// A zoom into a photograph that no longer gives a picture stays in the zoom stage: there is no
// laser colour to pick.
void wAreaSelect::zoomClick(int x, int y) {
    LastBitX = static_cast<float>(x);
    LastBitY = static_cast<float>(y);
    keepShownPreview();
    if (!LoadZoom()) {
        restorePreview();
        return;
    }
    enterStage(HasBeenSelected ? StageChange::ZoomClickToTuning : StageChange::ZoomClickToColour);
}

// The image follows the pointer, one image pixel for every PanDivisor canvas pixels; the file
// is not read again.
void wAreaSelect::pan(int movedX, int movedY) {
    const QImage full = asRgb32(wPreview::instance()->ThePicture);
    if (full.isNull())
        return;
    const PanStep stepX = panStep(panCarryX_, movedX);
    const PanStep stepY = panStep(panCarryY_, movedY);
    panCarryX_ = stepX.carried;
    panCarryY_ = stepY.carried;
    PointX = static_cast<float>(PointX - stepX.imagePixels);
    PointY = static_cast<float>(PointY - stepY.imagePixels);
    LastBitX = zoomCentreOf(PointX, full.width());
    LastBitY = zoomCentreOf(PointY, full.height());
    showZoomWindow(full, Slider1->value());
    takeSample(full);
}
