#pragma once

#include "areaselect/wareaselect.h"
#include "platform/handlerguard.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "scanwindow/wtolvex.h"
#include "support/kindvalues.h"
#include "tracing/wpreview.h"

#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <functional>

// Pictures and scan state for the window tests of the line finder and the calibrations.

constexpr QRgb laserRed = 0xffff0000u;
constexpr QRgb backgroundBlue = 0xff000040u;
constexpr Color traceGreen = 0x00ff00u;

// A dark picture with a red laser line three pixels wide centred on x = centreOf(row) on the
// rows for which it gives a positive value.
inline QImage laserPicture(int width, int height, const std::function<int(int)> &centreOf) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(backgroundBlue);
    for (int y = 0; y < height; ++y) {
        const int x = centreOf(y);
        if (x <= 0)
            continue;
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int dx = -1; dx <= 1; ++dx)
            row[x + dx] = laserRed;
    }
    return picture;
}

// The scan state every trace reads, as a fresh start with the whole image as every kind's
// area, red recognition for every kind and green trace dots.
inline wTolvex *freshScan() {
    LongOperation::clearStopRequest();
    wTolvex *scan = wTolvex::instance();
    scan->GetHeight = false;
    for (int kind = 1; kind <= 4; ++kind) {
        scan->StartX[kind] = 0.0f;
        scan->StartY[kind] = 0.0f;
        scan->FinishX[kind] = 1.0f;
        scan->FinishY[kind] = 1.0f;
    }
    scan->CentreColour = scan->EdgeColour = scan->ImageColour = 0xff0000u;
    for (int kind : {ProcessCentre, ProcessEdge, ProcessSegments})
        setKindValues(*scan, kind, {50, 10, 0});
    scan->RedRecog = true;
    scan->GreenRecog = false;
    scan->BlueRecog = false;
    scan->TraceColour = traceGreen;
    scan->AnimatedPreview.assign(1, QImage());
    scan->CentrePic = QImage();
    scan->EdgePic = QImage();
    scan->TopMark = 0;
    scan->Shift = 0.0f;
    scan->ProgFile->setMaximum(100);
    scan->ProgFile->setValue(0);
    return scan;
}

inline void setVerticalDivisions(wTolvex *scan, const char *text) {
    scan->efVertical->setText(text);
}

// The area-selection window's progress bar, which every trace drives too.
inline QProgressBar *areaBar() {
    return controlNamed<QProgressBar>(wAreaSelect::instance(), "ProgFile");
}
