/*
 * Shows the main window's traced picture stretched into a square canvas and, in height mode, lets
 * the user pick top and bottom markers from two lists. Each accepted pick recomputes the rotation
 * axis from the recorded markers, stores it here and on the main window, and repaints the axis and
 * both marker rows. fillMarkerLists loads new marker numbers. Closing hands back the height, ends
 * height mode and shows the main window.
 */
#include "tracing/wpreview.h"

#include "app/menubar1.h"
#include "platform/canvascontrol.h"
#include "platform/controllayout.h"
#include "platform/dialogs.h"
#include "platform/doubletoint.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "platform/programwrite.h"
#include "platform/windowcontent.h"
#include "platform/windowregistry.h"
#include "scanwindow/wtolvex.h"
#include "tracing/rotationaxis.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The window's controls in creation order; positions are window coordinates. One control a
// line.
// clang-format off
const ControlSpec previewControls[] = {
    {"GroupBox2", ControlKind::GroupBox, "", 20, 428, 400, 121, "", {}},
    {"Canvas1", ControlKind::Canvas, "", 20, 14, 400, 400, "", {}},
    {"pbScan", ControlKind::PushButton, "GroupBox2", 166, 515, 110, 20, "Update", {.disabled = true}},
    {"pbSelectImage", ControlKind::PushButton, "GroupBox2", 39, 514, 110, 21, "Select Image", {.disabled = true}},
    {"pbOK", ControlKind::PushButton, "GroupBox2", 292, 515, 110, 20, "OK", {}},
    {"stTop", ControlKind::Label, "GroupBox2", 39, 442, 76, 20, "Object Top:", {.disabled = true}},
    {"pmTop", ControlKind::PopupMenu, "GroupBox2", 133, 442, 56, 20, "", {.disabled = true}},
    {"stBottom", ControlKind::Label, "GroupBox2", 243, 442, 94, 20, "Object Bottom:", {.disabled = true}},
    {"pmBottom", ControlKind::PopupMenu, "GroupBox2", 345, 442, 56, 20, "", {.disabled = true}},
    {"stHeight", ControlKind::Label, "GroupBox2", 39, 474, 94, 20, "Object Height:", {.disabled = true}},
    {"efHeight", ControlKind::NumberField, "GroupBox2", 133, 474, 56, 20, "0.1", {.disabled = true}},
    {"StaticText4", ControlKind::Label, "GroupBox2", 212, 474, 189, 20, "-", {}},
};
// clang-format on

constexpr int layoutMarkerRows = 10;

// The markers the last height-mode trace recorded, from marker 1; never more than both
// arrays hold.
std::vector<HeightMarker> recordedMarkers(const wTolvex &scan) {
    // Element 0 is skipped and marker m sits at element m, so the count is one under the shorter
    // array. Example: TotalHeights 5 with arrays of 4 and 6 gives held 4 and count min(5, 3) = 3,
    // markers 1 to 3; a negative total gives none.
    const auto held = std::min(scan.LineTop.size(), scan.LineTopX.size());
    const auto count = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(scan.TotalHeights, 0)), held == 0 ? 0 : held - 1);
    std::vector<HeightMarker> markers;
    markers.reserve(count);
    for (std::size_t m = 1; m <= count; ++m)
        markers.push_back({scan.LineTop[m], scan.LineTopX[m]});
    return markers;
}

// Signals stay blocked until return, so neither the clear nor the first added row, which the box
// selects by itself, reaches a handler.
void fillRows(QComboBox *list, int count) {
    const QSignalBlocker quiet(list);
    list->clear();
    for (int m = 1; m <= count; ++m)
        list->addItem(QString::number(m));
}

} // namespace

wPreview *wPreview::instance() { return WindowRegistry<wPreview>::instance(); }

wPreview::wPreview() {
    setWindowTitle("Centre Calibration");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    content_ = installWindowContent(this, QSize(440, 569), MenuBar1::instance()->barFor(this));
    CreateControls();
    bindHandlers();
}

void wPreview::CreateControls() {
    const ControlMap controls = createControls(content_, previewControls);
    auto find = [&](const char *name) { return controls.at(name); };
    GroupBox2 = qobject_cast<QGroupBox *>(find("GroupBox2"));
    Canvas1 = qobject_cast<CanvasControl *>(find("Canvas1"));
    pbScan = qobject_cast<QPushButton *>(find("pbScan"));
    pbSelectImage = qobject_cast<QPushButton *>(find("pbSelectImage"));
    pbOK = qobject_cast<QPushButton *>(find("pbOK"));
    stTop = qobject_cast<QLabel *>(find("stTop"));
    pmTop = qobject_cast<QComboBox *>(find("pmTop"));
    stBottom = qobject_cast<QLabel *>(find("stBottom"));
    pmBottom = qobject_cast<QComboBox *>(find("pmBottom"));
    stHeight = qobject_cast<QLabel *>(find("stHeight"));
    efHeight = qobject_cast<NumberField *>(find("efHeight"));
    StaticText4 = qobject_cast<QLabel *>(find("StaticText4"));
    StaticText4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QComboBox *list : {pmTop, pmBottom}) {
        fillRows(list, layoutMarkerRows);
        list->setCurrentIndex(0);
    }
}

// Bound after the layout values are in place, so building the window runs no handler.
void wPreview::bindHandlers() {
    Canvas1->onPaint = [this](QPainter &g) { Canvas1_Paint(g); };
    connect(pbOK, &QPushButton::clicked, this, &wPreview::pbOK_Action);
    connect(pmTop, &QComboBox::currentIndexChanged, this, &wPreview::pmTop_Change);
    connect(pmBottom, &QComboBox::currentIndexChanged, this, &wPreview::pmBottom_Change);
    connect(efHeight, &QLineEdit::textChanged, this, &wPreview::efHeight_TextChange);
}

void wPreview::fillMarkerLists(int count) {
    // An emptied list has no selection until a row is chosen, so both selections below are
    // changes and run their handlers, also with a single row.
    for (QComboBox *list : {pmTop, pmBottom}) {
        fillRows(list, count);
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(-1);
    }
    // Bottom goes first, while top is still -1, so its check against the top passes. Example with
    // 3 rows: bottom goes to index 2, then top to 0, and neither warns; top first would compare 0
    // with bottom -1 and warn.
    pmBottom->setCurrentIndex(count - 1);
    pmTop->setCurrentIndex(0);
}

void wPreview::pmTop_Change() {
    // Resetting the index re-enters this handler through the unblocked signal when the index
    // really changes, so the nested call checks and repaints before this one carries on.
    if (pmTop->currentIndex() == pmTop->count() - 1) {
        MsgBox("The top cannot be the last marker");
        pmTop->setCurrentIndex(0);
    }
    // Indices stand for marker numbers less one. Example: with the bottom at index 2, picking top
    // index 4 warns and returns the top to row 1.
    if (pmBottom->currentIndex() <= pmTop->currentIndex()) {
        MsgBox("The top must be above the bottom");
        pmTop->setCurrentIndex(0);
    }
    refreshCanvas();
}

void wPreview::pmBottom_Change() {
    if (pmBottom->currentIndex() == 0) {
        MsgBox("The bottom cannot be the first marker");
        pmBottom->setCurrentIndex(pmBottom->count() - 1);
    }
    if (pmBottom->currentIndex() <= pmTop->currentIndex()) {
        MsgBox("The bottom must be below the top");
        pmBottom->setCurrentIndex(pmBottom->count() - 1);
    }
    refreshCanvas();
}

// writeText fires the main field's change handler once per write, even for unchanged text, as the
// ProgramWrite tests check, so the main window follows every edit here.
void wPreview::efHeight_TextChange() { writeText(wTolvex::instance()->efHeight, efHeight->text()); }

void wPreview::pbOK_Action() { close(); }

void wPreview::refreshCanvas() {
    takeAxis();
    Canvas1->update();
}

void wPreview::takeAxis() {
    wTolvex *scan = wTolvex::instance();
    // Outside height mode, or without a traced picture, the previous axis values stay.
    if (!scan->GetHeight || scan->BigBuffer.isNull())
        return;
    const std::vector<HeightMarker> markers = recordedMarkers(*scan);
    // List indices become 1-based marker numbers, matching recordedMarkers where marker m is
    // element m-1; with no selection the number is 0.
    const std::optional<MarkerAxis> axis = axisFromMarkers(
        markers, pmTop->currentIndex() + 1, pmBottom->currentIndex() + 1, scan->BigBuffer.height());
    if (!axis)
        return; // stale marker numbers: the axis shown before stays
    PixelShift = axis->pixelShift;
    BottomMark = axis->bottomMark;
    scan->Shift = axis->axis.shift;
    scan->TopMark = axis->axis.topMark;
    // The sign is dropped: shifts of -12 and 12 give the same readout.
    StaticText4->setText(QString::fromStdString(
        "Line shift of " + Str(std::abs(static_cast<double>(PixelShift))) + " pixels"));
}

void wPreview::Canvas1_Paint(QPainter &g) {
    const wTolvex *scan = wTolvex::instance();
    const QImage &traced = scan->BigBuffer;
    if (traced.isNull()) {
        g.fillRect(0, 0, PreviewSize, PreviewSize, Qt::white);
        return;
    }
    // Stretched to the square: width and height are scaled separately when the picture isn't
    // square.
    g.drawImage(QRect(0, 0, PreviewSize, PreviewSize), traced);
    if (!scan->GetHeight) {
        StaticText4->setText("");
        return;
    }
    // Taken on every paint, so the drawn axis follows the current selections.
    takeAxis();
    const std::vector<HeightMarker> markers = recordedMarkers(*scan);
    const int t = pmTop->currentIndex() + 1;
    const int b = pmBottom->currentIndex() + 1;
    const auto markerCount = static_cast<int>(markers.size());
    // A selection beyond the recorded markers, such as a leftover placeholder row, or no selection
    // at all, leaves the picture without overlay.
    if (t < 1 || b < 1 || t > markerCount || b > markerCount)
        return;
    // Picture-to-canvas scale. Example: an 800-wide picture on a PreviewSize of 400 gives fx 0.5,
    // so a TopMark of 300 is drawn at x 150.
    const double fx = static_cast<double>(PreviewSize) / traced.width();
    const double fy = static_cast<double>(PreviewSize) / traced.height();
    QPen pen(QColor(0, 255, 255));
    pen.setWidth(2);
    g.setPen(pen);
    g.drawLine(toInteger(scan->TopMark * fx), 0, toInteger(BottomMark * fx),
               toInteger(traced.height() * fy));
    pen.setColor(QColor(0, 255, 19));
    g.setPen(pen);
    // Marker m is element m-1; each chosen row becomes a full-width green line.
    for (int marker : {t, b}) {
        const int y = toInteger(markers[static_cast<std::size_t>(marker - 1)].row * fy);
        g.drawLine(0, y, PreviewSize, y);
    }
}

void wPreview::Activate() {
    refreshCanvas();
    if (titleChosen)
        return;
    titleChosen = true;
    const wTolvex *scan = wTolvex::instance();
    // The file name without its folder is used only when the window serves centre processing with
    // an image path set.
    if (scan->Process == ProcessCentre && !scan->CentreImage.isEmpty())
        setWindowTitle("Previewing " + QFileInfo(scan->CentreImage).fileName());
    else
        setWindowTitle("Preview");
}

// Every close ends height mode; only in height mode does it hand back the object's height.
void wPreview::closeEvent(QCloseEvent *event) {
    // A refused close returns at once: nothing below runs and the window stays.
    if (!WindowRegistry<wPreview>::closing(this, event))
        return;
    wTolvex *scan = wTolvex::instance();
    scan->show();
    for (QWidget *control :
         std::initializer_list<QWidget *>{stTop, stBottom, stHeight, efHeight, pmTop, pmBottom})
        control->setEnabled(false);
    if (scan->GetHeight) {
        const std::vector<HeightMarker> markers = recordedMarkers(*scan);
        // Here list index i already names element i, which is marker i+1. Example: a top row of
        // 120 and a bottom row of 480 give an ObjectHeight of 360.
        const auto t = static_cast<std::size_t>(pmTop->currentIndex());
        const auto b = static_cast<std::size_t>(pmBottom->currentIndex());
        // Stale marker numbers name no recorded row: the height stays as it was.
        if (pmTop->currentIndex() >= 0 && pmBottom->currentIndex() >= 0 && t < markers.size() &&
            b < markers.size())
            scan->ObjectHeight = static_cast<double>(markers[b].row) - markers[t].row;
    }
    // Cleared only after the height is read, since the check above depends on it.
    scan->GetHeight = false;
    QWidget::closeEvent(event);
}
