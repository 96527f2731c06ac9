/*
 * Moves the area-select window through its five stages (no image, select area, zoom, pick colour,
 * tune recognition). A table holds one row per StageChange, in that enum's order, and each row
 * says which stage flag holds, how the three stage buttons read, which button is the default, and
 * whether Scan, Done and the slider change. The button handlers, Activate and Initiate choose a
 * change, apply it through enterStage and then redraw the canvas. selection and setSelection move
 * the four canvas corner fields into a CanvasRect and back, so the corner helpers can work on one
 * value.
 */
#include "areaselect/wareaselect.h"

#include "platform/dialogs.h"
#include "platform/imageloader.h"
#include "platform/longoperation.h"
#include "platform/pictureproblem.h"
#include "platform/programwrite.h"
#include "platform/rectanglecontrol.h"
#include "scanwindow/wtolvex.h"
#include "tracing/wpreview.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <array>

namespace {

struct ButtonRole {
    bool enabled;
    const char *caption;
};

// A control a stage change leaves alone, sets, or sets only once a colour has been picked.
enum class Switch { Keep, On, Off, OnIfColour };
enum class DefaultButton { Unchanged, SelectImage, Area, Zoom, Colour, Scan };

struct StageRow {
    int stage; // 0 no image, 1 select area, 2 zoom, 3 pick colour, 4 tune recognition
    ButtonRole area, zoom, colour;
    DefaultButton defaultButton;
    Switch scan, close, slider;
    const char *instruction;
};

constexpr const char *AreaText = "1. Click and drag to select the area to be analyzed";
constexpr const char *ZoomText = "2. Click to zoom into image to select laser line colour";
constexpr const char *ColourText = "3. Click on a bright pixel of the laser line";
// Two lines: a label breaks on a line feed, not on a carriage return.
constexpr const char *TuningText =
    "4. Adjust Color Range slider for optimal line recognition\n"
    "Click Scan to test the line recognition. Click Done when complete";

constexpr ButtonRole AreaOff{false, "Select Area"}, AreaOn{true, "Select Area"},
    AreaSelect{true, "Select"};
constexpr ButtonRole ZoomOff{false, "Select Zoom"}, ZoomOn{true, "Select Zoom"},
    ZoomSelect{true, "Select"};
constexpr ButtonRole ColourOff{false, "Select Color"}, ColourOn{true, "Select Color"},
    ColourSelect{true, "Select"};

using enum Switch;
using enum DefaultButton;

// One row per StageChange, in its order.
constexpr std::array<StageRow, 10> stageRows{{
    {0, AreaOff, ZoomOff, ColourOff, SelectImage, Keep, Off, Keep, "Select an image to begin"},
    {1, AreaSelect, ZoomOff, ColourOff, Area, Keep, Off, On, AreaText},
    {2, AreaOff, ZoomSelect, ColourOff, Zoom, OnIfColour, OnIfColour, On, ZoomText},
    {1, AreaSelect, ZoomOn, ColourOn, Area, OnIfColour, OnIfColour, On, AreaText},
    {2, AreaOff, ZoomSelect, ColourOff, Colour, Keep, Keep, On, ZoomText},
    {3, AreaOff, ZoomOff, ColourSelect, Unchanged, Keep, Keep, Off, ColourText},
    {3, AreaOff, ZoomOff, ColourSelect, Colour, Keep, Keep, Off, ColourText},
    {4, AreaOn, ZoomOn, ColourOn, Scan, Keep, On, Off, TuningText},
    {4, AreaOn, ZoomOn, ColourOn, Scan, On, On, Off, TuningText},
    {2, AreaOff, ZoomSelect, ColourOff, Unchanged, Keep, Keep, On,
     "Click to zoom into image to select laser line colour"},
}};

void setRole(QPushButton *button, ButtonRole role) {
    button->setEnabled(role.enabled);
    button->setText(role.caption);
}

// Keep returns without touching the control, and so does OnIfColour while no colour is picked.
// OnIfColour therefore never turns Scan or Done off; it only leaves them as the previous stage set
// them. visibility chooses between showing and enabling the control.
void setSwitch(QWidget *control, Switch change, bool colourPicked, bool visibility) {
    bool on = false;
    switch (change) {
    case Switch::Keep:
        return;
    case Switch::OnIfColour:
        if (!colourPicked)
            return;
        on = true;
        break;
    case Switch::On:
        on = true;
        break;
    case Switch::Off:
        break;
    }
    if (visibility)
        control->setVisible(on);
    else
        control->setEnabled(on);
}

} // namespace

void wAreaSelect::enterStage(StageChange change) {
    // at() throws std::out_of_range for a change past the tenth row, so the table must stay in
    // step with the enum.
    const StageRow &row = stageRows.at(static_cast<std::size_t>(change));
    // Stage 0 clears all four flags, and every other stage sets exactly one of them, so each mouse
    // handler finds at most one click mode live.
    SelectArea = row.stage == 1;
    SelectPixel = row.stage == 2;
    SelectColour = row.stage == 3;
    ColourRange = row.stage == 4;
    setRole(pbArea, row.area);
    setRole(pbZoom, row.zoom);
    setRole(pbColour, row.colour);
    // With Unchanged, the default button set by the previous stage stays. Otherwise exactly one of
    // the five buttons becomes the default and the other four lose it.
    if (row.defaultButton != Unchanged) {
        const std::array<std::pair<DefaultButton, QPushButton *>, 5> candidates{
            {{SelectImage, pbSelectImage},
             {Area, pbArea},
             {Colour, pbColour},
             {Scan, pbScan},
             {Zoom, pbZoom}}};
        for (const auto &[role, button] : candidates)
            button->setDefault(role == row.defaultButton);
    }
    setSwitch(pbScan, row.scan, HasBeenSelected, false);
    setSwitch(pbClose, row.close, HasBeenSelected, false);
    setSwitch(Slider1, row.slider, HasBeenSelected, true);
    StaticText1->setText(row.instruction);
}

// kindShown keeps a second activation from writing the sliders again; returnToMainWindow clears
// it.
void wAreaSelect::Activate() {
    if (kindShown)
        return;
    wTolvex *main = wTolvex::instance();
    const RecognitionSettings kind = main->settingsOfKind(Process);
    // Each slider writes its field, which stores the value for the kind and saves it.
    writeValue(slRedRange, kind.colourRange);
    writeValue(slGap, kind.gapValue);
    writeValue(slSmoothing, kind.smoothing);
    RectTrace->setFillColor(QColor::fromRgb(main->TraceColour | 0xff000000u));
    // Recognition starts on the red channel each time the window opens, whatever was chosen last
    // time.
    main->RedRecog = true;
    main->GreenRecog = false;
    main->BlueRecog = false;
    kindShown = true;
    main->hide();
    // A picture chosen here gives no area to select until one is loaded, so the window waits in
    // stage 0.
    if (Process == ProcessPreview) {
        HasBeenSelected = false;
        enterStage(StageChange::NoImage);
    } else {
        Initiate();
    }
}

void wAreaSelect::Initiate() {
    // With no colour picked, the OnIfColour switches in later rows leave Scan and Done as this row
    // left them.
    HasBeenSelected = false;
    enterStage(StageChange::Initiate);
    DrawCanvas();
}

CanvasRect wAreaSelect::selection() const {
    return {CanvasStartX, CanvasStartY, CanvasEndX, CanvasEndY};
}

void wAreaSelect::setSelection(const CanvasRect &rect) {
    CanvasStartX = rect.startX;
    CanvasStartY = rect.startY;
    CanvasEndX = rect.endX;
    CanvasEndY = rect.endY;
}

void wAreaSelect::pbArea_Action() {
    if (SelectArea) {
        CanvasRect rect = selection();
        // An empty selection is not put in order, but it is still turned into fractions and
        // stored.
        if (rect.exists()) {
            putInOrder(rect);
            setSelection(rect);
        }
        // Process is used as the index into the main window's per-kind arrays. Outside that range
        // nothing is stored, but the stage still advances.
        if (Process >= ProcessCentre && Process <= ProcessPreview) {
            const AreaFractions area = areaFractions(rect);
            wTolvex *main = wTolvex::instance();
            const auto k = static_cast<std::size_t>(Process);
            main->StartX[k] = area.startX;
            main->StartY[k] = area.startY;
            main->FinishX[k] = area.finishX;
            main->FinishY[k] = area.finishY;
        }
        enterStage(StageChange::AreaSelected);
    } else {
        setSelection({});
        enterStage(StageChange::BackToArea);
        // Leaving the zoom stage puts back the preview the zoom overwrote, so the next redraw
        // shows it unzoomed.
        restorePreview();
    }
    DrawCanvas();
}

void wAreaSelect::pbZoom_Action() {
    setSelection({});
    enterStage(StageChange::ZoomButton);
    restorePreview();
    DrawCanvas();
}

// Without a picture to zoom into there is no colour to pick: the zoom stage stays, saying why.
void wAreaSelect::pbColour_Action() {
    // LoadZoom reads the shown file again. When it fails, the copy kept for undoing the zoom goes
    // back in its slot before the zoom stage is entered again.
    if (LoadZoom()) {
        enterStage(StageChange::ColourButton);
    } else {
        restorePreview();
        enterStage(StageChange::ZoomButton);
    }
    DrawCanvas();
}

void wAreaSelect::pbSelectImage_Action() {
    // A new image in the middle of a trace or a preview load would not match what they show.
    if (LongOperation::running())
        return;
    const std::optional<QString> file = Dialogs::current().openFile(this, "Select an image");
    if (!file)
        return;
    // The file is read before anything changes, so a refused picture leaves Process, the title and
    // the previews as they were.
    QImage picture = loadPicture(*file);
    if (picture.isNull()) {
        MsgBox(pictureRefusalText(*file));
        return;
    }
    // The picture goes into the shared picture first, because for ProcessPreview LoadPreviews
    // reads no file and makes preview 1 from that picture.
    wPreview::instance()->ThePicture = picture;
    setWindowTitle("Previewing " + QFileInfo(*file).fileName());
    Process = ProcessPreview;
    LoadPreviews();
    Initiate();
}
