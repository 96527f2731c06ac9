#include "areaselect/wareaselect.h"

#include "platform/dialogs.h"
#include "platform/doubletoint.h"
#include "platform/handlerguard.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "platform/pictureviews.h"
#include "scanwindow/wtolvex.h"
#include "tracing/wpreview.h"

#include <QProgressBar>

void wAreaSelect::pbScan_Action() {
    LongOperation work(this);
    if (!work.acquired())
        return;
    guardHandler([this] { testScan(); });
}

// The real line finder once over the whole image shown, with the kind's settings as they stand.
void wAreaSelect::testScan() {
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
    main->ThePicture = QImage();
    main->ThePicture = asRgb32(full);
    main->Process = Process;
    ProgFile->setValue(0);
    ProgFile->setVisible(true);
    main->FindLine(0, main->Process);
    ProgFile->setVisible(false);
    main->ProgFile->setValue(0);
    enterStage(StageChange::AfterScan);
    restorePreview();
}
