/*
 * Builds the area-selection window and wires it up. The constructor sets the title and frame,
 * installs the content area with the menu bar, creates every control from the areaSelectControls
 * table and keeps typed pointers to them. It then connects each control's signal or callback to
 * its handler. The canvas paints either CanvasPic or the main window's BigBuffer stretched over
 * it, depending on showingTrace_, which showTrace sets.
 */
#include "areaselect/wareaselect.h"

#include "app/menubar1.h"
#include "platform/canvascontrol.h"
#include "platform/controllayout.h"
#include "platform/numberfield.h"
#include "platform/rectanglecontrol.h"
#include "platform/windowcontent.h"
#include "platform/windowregistry.h"
#include "scanwindow/wtolvex.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

// The window's controls in creation order, group boxes first so that they lie behind the
// controls placed on them. Positions are window coordinates, also inside a group box.
const ControlSpec areaSelectControls[] = {
    {"GroupBox5", ControlKind::GroupBox, "", 432, 355, 390, 76, "", {}},
    {"GroupBox4", ControlKind::GroupBox, "", 432, 281, 390, 54, "Trace Display Colour", {}},
    {"GroupBox3", ControlKind::GroupBox, "", 432, 203, 390, 68, "Instructions", {}},
    {"GroupBox2", ControlKind::GroupBox, "", 432, 14, 390, 176, "Recognition Settings", {}},
    {"Canvas1", ControlKind::Canvas, "", 20, 31, 400, 400, "", {}},
    {"Slider1",
     ControlKind::Slider,
     "",
     20,
     443,
     800,
     16,
     "",
     {.maximum = 1, .minimum = 1, .value = 1, .pageStep = 20}},
    {"ProgFile",
     ControlKind::ProgressBar,
     "",
     20,
     471,
     800,
     14,
     "",
     {.hidden = true, .maximum = 100}},
    {"TempCounter", ControlKind::Label, "", 20, 489, 800, 18, "", {}},
    {"pbArea", ControlKind::PushButton, "GroupBox5", 445, 367, 110, 20, "Select Area", {}},
    {"StaticText2", ControlKind::Label, "GroupBox2", 447, 43, 78, 20, "Color Range:", {}},
    {"efRedRange", ControlKind::NumberField, "GroupBox2", 537, 42, 34, 22, "100", {}},
    {"slRedRange",
     ControlKind::Slider,
     "GroupBox2",
     596,
     46,
     210,
     16,
     "",
     {.maximum = 255, .minimum = 0, .value = 100, .pageStep = 20}},
    {"pbColour", ControlKind::PushButton, "GroupBox5", 697, 367, 110, 20, "Select Color", {}},
    {"pbZoom", ControlKind::PushButton, "GroupBox5", 570, 367, 110, 20, "Select Zoom", {}},
    {"efGap", ControlKind::NumberField, "GroupBox2", 537, 74, 34, 22, "40", {}},
    {"StaticText3", ControlKind::Label, "GroupBox2", 447, 75, 70, 20, "Gap Join:", {}},
    {"slGap",
     ControlKind::Slider,
     "GroupBox2",
     596,
     78,
     210,
     16,
     "",
     {.maximum = 999, .minimum = 1, .value = 40, .pageStep = 20}},
    {"rbRed", ControlKind::RadioButton, "GroupBox2", 595, 157, 60, 20, "Red", {.checked = true}},
    {"rbGreen", ControlKind::RadioButton, "GroupBox2", 665, 157, 60, 20, "Green", {}},
    {"rbBlue", ControlKind::RadioButton, "GroupBox2", 735, 157, 60, 20, "Blue", {}},
    {"efSmoothing", ControlKind::NumberField, "GroupBox2", 537, 106, 34, 22, "3", {}},
    {"StaticText4", ControlKind::Label, "GroupBox2", 447, 107, 70, 20, "Smoothing:", {}},
    {"slSmoothing",
     ControlKind::Slider,
     "GroupBox2",
     596,
     110,
     210,
     16,
     "",
     {.maximum = 10, .minimum = 0, .value = 3, .pageStep = 2}},
    {"StaticText5", ControlKind::Label, "GroupBox2", 447, 157, 70, 20, "Line Color:", {}},
    {"pbSelectImage",
     ControlKind::PushButton,
     "GroupBox5",
     696,
     398,
     110,
     20,
     "Select Image",
     {.disabled = true}},
    {"pbScan", ControlKind::PushButton, "GroupBox5", 570, 398, 110, 20, "Scan", {.disabled = true}},
    {"pbClose",
     ControlKind::PushButton,
     "GroupBox5",
     445,
     398,
     110,
     20,
     "Done",
     {.disabled = true}},
    {"RectTrace", ControlKind::Rectangle, "GroupBox4", 447, 308, 359, 16, "", {}},
    {"Separator1", ControlKind::Separator, "GroupBox2", 446, 140, 361, 4, "", {}},
    {"StaticText1",
     ControlKind::Label,
     "GroupBox3",
     447,
     233,
     359,
     32,
     "1. Click and drag to select the area to be analyzed",
     {}},
};

// The font is fixed at 10 pixels, whatever size the label inherits; it is used for the counter
// below the canvas and for the instruction text.
void useSmallText(QLabel *label) {
    QFont font = label->font();
    font.setPixelSize(10);
    label->setFont(font);
}

} // namespace

// The registry keeps the instance; as a friend it can reach the private constructor.
wAreaSelect *wAreaSelect::instance() { return WindowRegistry<wAreaSelect>::instance(); }

wAreaSelect::wAreaSelect() {
    setWindowTitle("Area Selection");
    // No close box, no maximize or minimize button: Done is the only way back.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // The content area is 842 x 527 and carries MenuBar1's bar for this window.
    content_ = installWindowContent(this, QSize(842, 527), MenuBar1::instance()->barFor(this));
    // bindHandlers uses the pointers that CreateControls fills, so the two calls must stay in this
    // order or the connections would go through null pointers.
    CreateControls();
    bindHandlers();
}

void wAreaSelect::CreateControls() {
    // createControls builds the table's specs in order under content_; find looks each control up
    // by its name in the table.
    const ControlMap controls = createControls(content_, areaSelectControls);
    auto find = [&](const char *name) { return controls.at(name); };
    // qobject_cast gives nullptr when a control's class differs from the cast type, so a kind
    // changed in the table must be changed here too, or the uses below dereference null.
    GroupBox5 = qobject_cast<QGroupBox *>(find("GroupBox5"));
    GroupBox4 = qobject_cast<QGroupBox *>(find("GroupBox4"));
    GroupBox3 = qobject_cast<QGroupBox *>(find("GroupBox3"));
    GroupBox2 = qobject_cast<QGroupBox *>(find("GroupBox2"));
    Canvas1 = qobject_cast<CanvasControl *>(find("Canvas1"));
    Slider1 = qobject_cast<QSlider *>(find("Slider1"));
    ProgFile = qobject_cast<QProgressBar *>(find("ProgFile"));
    TempCounter = qobject_cast<QLabel *>(find("TempCounter"));
    pbArea = qobject_cast<QPushButton *>(find("pbArea"));
    StaticText2 = qobject_cast<QLabel *>(find("StaticText2"));
    efRedRange = qobject_cast<NumberField *>(find("efRedRange"));
    slRedRange = qobject_cast<QSlider *>(find("slRedRange"));
    pbColour = qobject_cast<QPushButton *>(find("pbColour"));
    pbZoom = qobject_cast<QPushButton *>(find("pbZoom"));
    efGap = qobject_cast<NumberField *>(find("efGap"));
    StaticText3 = qobject_cast<QLabel *>(find("StaticText3"));
    slGap = qobject_cast<QSlider *>(find("slGap"));
    rbRed = qobject_cast<QRadioButton *>(find("rbRed"));
    rbGreen = qobject_cast<QRadioButton *>(find("rbGreen"));
    rbBlue = qobject_cast<QRadioButton *>(find("rbBlue"));
    efSmoothing = qobject_cast<NumberField *>(find("efSmoothing"));
    StaticText4 = qobject_cast<QLabel *>(find("StaticText4"));
    slSmoothing = qobject_cast<QSlider *>(find("slSmoothing"));
    StaticText5 = qobject_cast<QLabel *>(find("StaticText5"));
    pbSelectImage = qobject_cast<QPushButton *>(find("pbSelectImage"));
    pbScan = qobject_cast<QPushButton *>(find("pbScan"));
    pbClose = qobject_cast<QPushButton *>(find("pbClose"));
    RectTrace = qobject_cast<RectangleControl *>(find("RectTrace"));
    Separator1 = qobject_cast<QFrame *>(find("Separator1"));
    StaticText1 = qobject_cast<QLabel *>(find("StaticText1"));

    useSmallText(TempCounter);
    TempCounter->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    useSmallText(StaticText1);
    // The instruction wraps within its 359-pixel-wide label from the top left, so a longer
    // instruction goes onto further lines.
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Arrow keys move each slider by one; the page steps come from the table, 20 for most and 2
    // for smoothing.
    for (QSlider *slider : {Slider1, slRedRange, slGap, slSmoothing})
        slider->setSingleStep(1);
    // Return goes to the stage's default button, never to the button that last had the focus.
    for (QPushButton *button : {pbArea, pbColour, pbZoom, pbSelectImage, pbScan, pbClose})
        button->setAutoDefault(false);
}

// Handlers are bound after every control has its layout values, so building the window fires
// none of them.
void wAreaSelect::bindHandlers() {
    // The canvas reports pointer events through callbacks rather than signals; the press handler's
    // bool is passed back to the canvas.
    Canvas1->onMouseMove = [this](int x, int y) { Canvas1_MouseMove(x, y); };
    Canvas1->onMouseUp = [this](int x, int y) { Canvas1_MouseUp(x, y); };
    Canvas1->onMouseDrag = [this](int x, int y) { Canvas1_MouseDrag(x, y); };
    Canvas1->onMouseDown = [this](int x, int y) { return Canvas1_MouseDown(x, y); };
    Canvas1->onPaint = [this](QPainter &g) { Canvas1_Paint(g); };
    // Each helper connects with this as the context, so Qt drops the connection when the window is
    // destroyed; valueChanged also fires when the program sets a slider.
    auto onSlider = [this](QSlider *slider, void (wAreaSelect::*handler)()) {
        connect(slider, &QSlider::valueChanged, this, handler);
    };
    auto onClick = [this](QPushButton *button, void (wAreaSelect::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    // textChanged, unlike textEdited, also fires when the program sets a field's text, so filling
    // a field runs its handler.
    auto onText = [this](NumberField *field, void (wAreaSelect::*handler)()) {
        connect(field, &QLineEdit::textChanged, this, handler);
    };
    // A radio button's action is its being chosen, by the user or by the program.
    auto onChosen = [this](QRadioButton *button, void (wAreaSelect::*handler)()) {
        // toggled fires for the button turned off as well as for the one turned on; when choosing
        // Green turns Red off, Red's false is ignored, so one choice runs one handler.
        connect(button, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onSlider(Slider1, &wAreaSelect::Slider1_ValueChanged);
    onClick(pbArea, &wAreaSelect::pbArea_Action);
    onText(efRedRange, &wAreaSelect::efRedRange_TextChange);
    onSlider(slRedRange, &wAreaSelect::slRedRange_ValueChanged);
    onClick(pbColour, &wAreaSelect::pbColour_Action);
    onClick(pbZoom, &wAreaSelect::pbZoom_Action);
    onText(efGap, &wAreaSelect::efGap_TextChange);
    onSlider(slGap, &wAreaSelect::slGap_ValueChanged);
    onChosen(rbRed, &wAreaSelect::rbRed_Action);
    onChosen(rbGreen, &wAreaSelect::rbGreen_Action);
    onChosen(rbBlue, &wAreaSelect::rbBlue_Action);
    onText(efSmoothing, &wAreaSelect::efSmoothing_TextChange);
    onSlider(slSmoothing, &wAreaSelect::slSmoothing_ValueChanged);
    onClick(pbSelectImage, &wAreaSelect::pbSelectImage_Action);
    onClick(pbScan, &wAreaSelect::pbScan_Action);
    onClick(pbClose, &wAreaSelect::pbClose_Action);
    // The trace colour strip takes presses through its own callback.
    RectTrace->onMouseDown = [this](int x, int y) { return RectTrace_MouseDown(x, y); };
}

void wAreaSelect::showTrace() {
    showingTrace_ = true;
    // update only schedules a repaint, so Canvas1_Paint runs later with the flag already set.
    Canvas1->update();
}

// The canvas shows what was last put on it: the composition, or the main window's traced
// picture stretched over the whole canvas.
void wAreaSelect::Canvas1_Paint(QPainter &g) {
    if (showingTrace_) {
        // BigBuffer is read at every paint, so a change to it shows at the next repaint.
        const QImage &traced = wTolvex::instance()->BigBuffer;
        if (!traced.isNull())
            g.drawImage(QRect(0, 0, Canvas1->width(), Canvas1->height()), traced);
    } else if (!CanvasPic.isNull()) {
        // The composition is drawn at its own size from the top left, without scaling.
        g.drawImage(0, 0, CanvasPic);
    }
}

// A new slider position selects another preview, so the canvas is composed again; this also runs
// when the program sets the slider.
void wAreaSelect::Slider1_ValueChanged() { DrawCanvas(); }
