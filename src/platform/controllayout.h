#pragma once

#include <QString>
#include <map>
#include <span>

class QWidget;

// Builds a window's controls from a layout table, in table order, before any handler is bound.
enum class ControlKind {
    GroupBox,
    PushButton,
    HelpButton, // a small "?" button that does not take the keyboard focus
    ProgressBar,
    Label,
    NumberField,
    TextField,
    CheckBox,
    RadioButton,
    PopupMenu,
    Slider,
    Canvas, // a CanvasControl
    Separator,
    Rectangle, // a RectangleControl
};

struct ControlFlags {
    bool disabled = false;
    bool hidden = false;
    bool isDefault = false;
    bool bold = false;
    bool checked = false;
    int maximum = 100; // progress bars and sliders
    int minimum = 0;   // sliders
    int value = 0;     // sliders
    int pageStep = 0;  // sliders; 0 keeps the toolkit's own
};

struct ControlSpec {
    const char *name;
    ControlKind kind;
    const char *parent;           // a group box named earlier in the table, or "" for the window
    int left, top, width, height; // window coordinates
    const char *caption;
    ControlFlags flags;
};

using ControlMap = std::map<QString, QWidget *>;

// Creates each control on `window` (inside its group box where it names one), gives it its
// object name, geometry, caption and state, and returns them by name.
ControlMap createControls(QWidget *window, std::span<const ControlSpec> entries);

// The font every control uses: the system font at 12 pixels.
void applyControlFont(QWidget *control, bool bold = false);
