/*
 * Builds the main window from a table of control specs, connects its handlers, maps each image
 * kind to its recognition fields, and handles Return, closing and the first activation. The
 * constructor puts a fixed 360 x 600 content widget under the window's menu bar. It creates the
 * controls on that widget from mainWindowControls, looks each one up by name into its member
 * pointer, and only then connects the signals. The settings of an image kind are read and written
 * through one table of member pointers, fieldsOfKind, so settingsOfKind and both recognitionValue
 * forms read the same fields. The Status window is created and placed beside this one on the first
 * activation.
 */
#include "scanwindow/wtolvex.h"

#include "app/menubar1.h"
#include "platform/controllayout.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/windowregistry.h"
#include "scanwindow/wstatus.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The main window's controls in creation order, group boxes first. Positions are window
// coordinates, also inside a group box. One control a line.
// clang-format off
const ControlSpec mainWindowControls[] = {
    {"GroupBox4", ControlKind::GroupBox, "", 20, 508, 320, 72, "Progress", {}},
    {"GroupBox3", ControlKind::GroupBox, "", 20, 281, 320, 219, "Create Model", {}},
    {"GroupBox2", ControlKind::GroupBox, "", 20, 205, 320, 64, "Line Recognition", {}},
    {"GroupBox1", ControlKind::GroupBox, "", 20, 14, 320, 179, "Output Specifications", {}},
    {"pbFolder", ControlKind::PushButton, "GroupBox3", 47, 403, 117, 20, "Segment Images", {.disabled = true}},
    {"ProgTotal", ControlKind::ProgressBar, "GroupBox4", 33, 536, 293, 14, "", {}},
    {"ProgFile", ControlKind::ProgressBar, "GroupBox4", 33, 555, 293, 14, "", {}},
    {"pbCentre", ControlKind::PushButton, "GroupBox3", 47, 310, 117, 20, "Centre Image", {.isDefault = true}},
    {"pbEdge", ControlKind::PushButton, "GroupBox3", 47, 372, 117, 20, "Edge Image", {.disabled = true}},
    {"efCalDistance", ControlKind::NumberField, "GroupBox3", 280, 371, 47, 21, "0.15", {}},
    {"StaticText1", ControlKind::Label, "GroupBox1", 59, 43, 100, 20, "Segments:", {}},
    {"stCentre", ControlKind::Label, "GroupBox3", 175, 310, 152, 20, "Centre Location:", {}},
    {"stUnit", ControlKind::Label, "GroupBox3", 177, 403, 150, 20, "1 Metre = ? Pixels", {}},
    {"efSegments", ControlKind::NumberField, "GroupBox1", 188, 42, 140, 20, "24", {}},
    {"efVertical", ControlKind::NumberField, "GroupBox1", 188, 159, 140, 22, "100", {}},
    {"StaticText3", ControlKind::Label, "GroupBox1", 59, 160, 117, 20, "Vertical Segments:", {}},
    {"pbScan", ControlKind::PushButton, "GroupBox2", 187, 234, 140, 20, "Calibrate", {}},
    {"StaticText4", ControlKind::Label, "GroupBox3", 176, 372, 92, 20, "Edge Location:", {}},
    {"pbStart", ControlKind::PushButton, "GroupBox3", 47, 465, 280, 20, "Start", {.disabled = true}},
    {"st1", ControlKind::Label, "GroupBox3", 31, 310, 15, 20, "1.", {.bold = true}},
    {"st3", ControlKind::Label, "GroupBox3", 31, 372, 15, 20, "3.", {}},
    {"st4", ControlKind::Label, "GroupBox3", 31, 403, 15, 20, "4.", {}},
    {"st6", ControlKind::Label, "GroupBox3", 31, 465, 15, 20, "6.", {}},
    {"pbHeight", ControlKind::PushButton, "GroupBox3", 47, 341, 117, 20, "Set Height", {.disabled = true}},
    {"StaticText6", ControlKind::Label, "GroupBox3", 175, 341, 93, 20, "Object height:", {}},
    {"st2", ControlKind::Label, "GroupBox3", 31, 341, 15, 20, "2.", {}},
    {"efHeight", ControlKind::NumberField, "GroupBox3", 280, 340, 47, 21, "0.2", {}},
    {"BevelButton1", ControlKind::HelpButton, "GroupBox1", 31, 43, 20, 20, "?", {}},
    {"BevelButton3", ControlKind::HelpButton, "GroupBox1", 31, 160, 20, 20, "?", {}},
    {"pbOutput", ControlKind::PushButton, "GroupBox3", 47, 434, 117, 20, "Output Location", {.disabled = true}},
    {"st5", ControlKind::Label, "GroupBox3", 31, 434, 15, 20, "5.", {}},
    {"stOutput", ControlKind::Label, "GroupBox3", 175, 434, 150, 20, "None Selected", {}},
    {"cbIncomplete", ControlKind::CheckBox, "GroupBox1", 188, 102, 130, 20, "Incomplete Scan", {}},
    {"efDegrees", ControlKind::NumberField, "GroupBox1", 188, 72, 140, 20, "5", {.disabled = true}},
    {"stDegrees", ControlKind::Label, "GroupBox1", 59, 72, 117, 20, "Degrees/Segment:", {.disabled = true}},
    {"cbLathe", ControlKind::CheckBox, "GroupBox1", 188, 130, 130, 20, "Lathe", {.disabled = true}},
    {"BevelButton2", ControlKind::HelpButton, "GroupBox2", 31, 234, 20, 20, "?", {}},
};
// clang-format on

} // namespace

// The first call creates the window, sets it to be deleted on close and shows it at once
// (visibleWhenCreated is true); later calls return that same window until it is forgotten.
wTolvex *wTolvex::instance() { return WindowRegistry<wTolvex>::instance(); }

wTolvex::wTolvex() {
    setWindowTitle("Tolvex");
    // menuBar() creates this window's own bar, which QMainWindow places above the central widget.
    MenuBar1::instance()->attachTo(menuBar());
    auto *content = new QWidget(this);
    content->setObjectName("content");
    // The content widget stays at 360 x 600 pixels, the area the coordinates in mainWindowControls
    // are laid out in.
    content->setFixedSize(360, 600);
    setCentralWidget(content);
    // Unlike the Status window, no WindowCloseButtonHint is given here; a close from the window
    // manager still reaches closeEvent.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    CreateControls();
    bindHandlers();
    // The size is fixed at the size hint only after the menu bar and content exist, so it covers
    // both and the window cannot be resized.
    setFixedSize(sizeHint());
}

void wTolvex::CreateControls() {
    // The controls are created on the content widget, so the table's coordinates are measured from
    // the content's top-left corner, below the menu bar.
    const ControlMap controls = createControls(centralWidget(), mainWindowControls);
    // Every name looked up must appear in mainWindowControls; qobject_cast gives a null pointer
    // when the widget made for a name is not of the member's type.
    auto find = [&](const char *name) { return controls.at(name); };
    GroupBox4 = qobject_cast<QGroupBox *>(find("GroupBox4"));
    GroupBox3 = qobject_cast<QGroupBox *>(find("GroupBox3"));
    GroupBox2 = qobject_cast<QGroupBox *>(find("GroupBox2"));
    GroupBox1 = qobject_cast<QGroupBox *>(find("GroupBox1"));
    pbFolder = qobject_cast<QPushButton *>(find("pbFolder"));
    ProgTotal = qobject_cast<QProgressBar *>(find("ProgTotal"));
    ProgFile = qobject_cast<QProgressBar *>(find("ProgFile"));
    pbCentre = qobject_cast<QPushButton *>(find("pbCentre"));
    pbEdge = qobject_cast<QPushButton *>(find("pbEdge"));
    efCalDistance = qobject_cast<NumberField *>(find("efCalDistance"));
    StaticText1 = qobject_cast<QLabel *>(find("StaticText1"));
    stCentre = qobject_cast<QLabel *>(find("stCentre"));
    stUnit = qobject_cast<QLabel *>(find("stUnit"));
    efSegments = qobject_cast<NumberField *>(find("efSegments"));
    efVertical = qobject_cast<NumberField *>(find("efVertical"));
    StaticText3 = qobject_cast<QLabel *>(find("StaticText3"));
    pbScan = qobject_cast<QPushButton *>(find("pbScan"));
    StaticText4 = qobject_cast<QLabel *>(find("StaticText4"));
    pbStart = qobject_cast<QPushButton *>(find("pbStart"));
    st1 = qobject_cast<QLabel *>(find("st1"));
    st3 = qobject_cast<QLabel *>(find("st3"));
    st4 = qobject_cast<QLabel *>(find("st4"));
    st6 = qobject_cast<QLabel *>(find("st6"));
    pbHeight = qobject_cast<QPushButton *>(find("pbHeight"));
    StaticText6 = qobject_cast<QLabel *>(find("StaticText6"));
    st2 = qobject_cast<QLabel *>(find("st2"));
    efHeight = qobject_cast<NumberField *>(find("efHeight"));
    // The HelpButton controls are read as QPushButtons, both here and when their clicks are
    // connected in bindHandlers.
    BevelButton1 = qobject_cast<QPushButton *>(find("BevelButton1"));
    BevelButton3 = qobject_cast<QPushButton *>(find("BevelButton3"));
    pbOutput = qobject_cast<QPushButton *>(find("pbOutput"));
    st5 = qobject_cast<QLabel *>(find("st5"));
    stOutput = qobject_cast<QLabel *>(find("stOutput"));
    cbIncomplete = qobject_cast<QCheckBox *>(find("cbIncomplete"));
    efDegrees = qobject_cast<NumberField *>(find("efDegrees"));
    stDegrees = qobject_cast<QLabel *>(find("stDegrees"));
    cbLathe = qobject_cast<QCheckBox *>(find("cbLathe"));
    BevelButton2 = qobject_cast<QPushButton *>(find("BevelButton2"));
}

// Handlers are bound after every control has its layout values, so building the window fires
// none of them.
void wTolvex::bindHandlers() {
    // Both lambdas take a pointer to a member handler that takes no arguments, so the
    // clicked(bool) and textChanged(QString) arguments are dropped at the connection.
    auto onClick = [this](QPushButton *button, void (wTolvex::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    auto onText = [this](NumberField *field, void (wTolvex::*handler)()) {
        connect(field, &QLineEdit::textChanged, this, handler);
    };
    onClick(pbFolder, &wTolvex::pbFolder_Action);
    onClick(pbCentre, &wTolvex::pbCentre_Action);
    onClick(pbEdge, &wTolvex::pbEdge_Action);
    onText(efCalDistance, &wTolvex::efCalDistance_TextChange);
    onText(efSegments, &wTolvex::efSegments_TextChange);
    onText(efVertical, &wTolvex::efVertical_TextChange);
    onClick(pbScan, &wTolvex::pbScan_Action);
    onClick(pbStart, &wTolvex::pbStart_Action);
    onClick(pbHeight, &wTolvex::pbHeight_Action);
    onText(efHeight, &wTolvex::efHeight_TextChange);
    onClick(BevelButton1, &wTolvex::BevelButton1_Action);
    onClick(BevelButton3, &wTolvex::BevelButton3_Action);
    onClick(pbOutput, &wTolvex::pbOutput_Action);
    // The check boxes use toggled, which fires when the state is changed in code as well as when
    // the box is clicked; its bool argument is dropped as in the lambdas.
    connect(cbIncomplete, &QCheckBox::toggled, this, &wTolvex::cbIncomplete_Action);
    onText(efDegrees, &wTolvex::efDegrees_TextChange);
    connect(cbLathe, &QCheckBox::toggled, this, &wTolvex::cbLathe_Action);
    onClick(BevelButton2, &wTolvex::BevelButton2_Action);
}

// The three tables are built on the first call and live for the rest of the program; kind 4
// (ProcessPreview), like any number other than 1 and 2, gets the segment fields.
const wTolvex::KindFields &wTolvex::fieldsOfKind(int kind) {
    // Values in SettingPair order: colour range, gap join, smoothing.
    // clang-format off
    static const KindFields centre{&wTolvex::CentreColour, {&wTolvex::CentreColourRange, &wTolvex::CentreGapValue, &wTolvex::CentreSmoothing}};
    static const KindFields edge{&wTolvex::EdgeColour, {&wTolvex::EdgeColourRange, &wTolvex::EdgeGapValue, &wTolvex::EdgeSmoothing}};
    static const KindFields segments{&wTolvex::ImageColour, {&wTolvex::SegmentsColourRange, &wTolvex::SegmentsGapValue, &wTolvex::SegmentsSmoothing}};
    // clang-format on
    return kind == ProcessCentre ? centre : kind == ProcessEdge ? edge : segments;
}

// The values are copied through the member pointers, so the result is a snapshot: later edits to
// the fields do not reach a RecognitionSettings already taken.
RecognitionSettings wTolvex::settingsOfKind(int kind) const {
    const KindFields &fields = fieldsOfKind(kind);
    RecognitionSettings settings;
    settings.laserColour = this->*fields.laserColour;
    settings.colourRange = this->*fields.of(SettingPair::ColourRange);
    settings.gapValue = this->*fields.of(SettingPair::GapJoin);
    settings.smoothing = this->*fields.of(SettingPair::Smoothing);
    settings.red = RedRecog;
    settings.green = GreenRecog;
    settings.blue = BlueRecog;
    return settings;
}

// The reference points into this window's own field: recognitionValue(ProcessEdge,
// SettingPair::GapJoin) is EdgeGapValue, so writing through it changes the value that every later
// trace reads.
int &wTolvex::recognitionValue(int kind, SettingPair pair) {
    return this->*fieldsOfKind(kind).of(pair);
}

// This is the same lookup for read-only use, and the value is returned as a copy.
int wTolvex::recognitionValue(int kind, SettingPair pair) const {
    return this->*fieldsOfKind(kind).of(pair);
}

// Return and Enter press the step that is the window's Default button.
void wTolvex::keyPressEvent(QKeyEvent *event) {
    // Only Return and the keypad's Enter are handled here; every other key goes to QMainWindow.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The steps are tried in workflow order, and the first one that is both Default and
        // enabled is clicked. A Default step that is disabled is passed over, and when no step
        // qualifies the key falls through to QMainWindow.
        for (QPushButton *step : {pbCentre, pbHeight, pbEdge, pbFolder, pbOutput, pbStart}) {
            if (step->isDefault() && step->isEnabled()) {
                step->click();
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

// Closing the main window, also by the window manager, quits the program as Quit does: during
// work, once the work has stopped.
void wTolvex::closeEvent(QCloseEvent *event) {
    // During a long operation the close is refused and quitProgram is called instead, so the
    // window stays open until the work has stopped.
    if (LongOperation::running()) {
        event->ignore();
        quitProgram();
        return;
    }
    // quitProgram is called only when quitting has not already begun, so a close that comes during
    // a quit does not start the quit a second time.
    if (!quitting())
        quitProgram();
    // The window is forgotten before the base handler accepts the event, so instance() builds a
    // new window instead of returning this one while its deferred delete is pending.
    WindowRegistry<wTolvex>::forget();
    QMainWindow::closeEvent(event);
}

// This runs on every activation but acts only once: the flag keeps later activations from moving
// the Status window again.
void wTolvex::Activate() {
    if (statusWindowPlaced)
        return;
    statusWindowPlaced = true;
    // This creates the Status window when none is open, then places it 20 pixels right of this
    // window with their tops aligned.
    wStatus::instance()->placeBesideMainWindow();
}
