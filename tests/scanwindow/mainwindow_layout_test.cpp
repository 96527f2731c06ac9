/*
 * Checks the main window that wTolvex::instance() builds against a table of its controls. Each
 * named control must be found under the central widget with the rectangle, caption, enabled state
 * and parent group box that its row gives. Positions are compared in central-widget coordinates,
 * so a control inside a group box is checked by where it shows rather than by its offset inside
 * the box. Further tests check that no other named control exists and which button and label start
 * as default and bold. They also check the fixed window size, the missing close button and that
 * the help buttons take no focus.
 */
#include "platform/numberfield.h"
#include "scanwindow/wtolvex.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// One row of the layout table. parent is the objectName of the group box that holds the control,
// or empty for a control placed straight on the central widget. caption is compared with the text
// that captionOf reads.
struct Expected {
    const char *name;
    const char *parent;
    // Pixels relative to the central widget. For example, pbFolder at 47,403 lies inside
    // GroupBox3, which spans 20..340 across and 281..500 down.
    int left, top, width, height;
    const char *caption;
    bool enabled;
};

// The main window's controls as the design lays them out, in creation order.
const Expected layout[] = {
    {"GroupBox4", "", 20, 508, 320, 72, "Progress", true},
    {"GroupBox3", "", 20, 281, 320, 219, "Create Model", true},
    {"GroupBox2", "", 20, 205, 320, 64, "Line Recognition", true},
    {"GroupBox1", "", 20, 14, 320, 179, "Output Specifications", true},
    {"pbFolder", "GroupBox3", 47, 403, 117, 20, "Segment Images", false},
    {"ProgTotal", "GroupBox4", 33, 536, 293, 14, "", true},
    {"ProgFile", "GroupBox4", 33, 555, 293, 14, "", true},
    {"pbCentre", "GroupBox3", 47, 310, 117, 20, "Centre Image", true},
    {"pbEdge", "GroupBox3", 47, 372, 117, 20, "Edge Image", false},
    {"efCalDistance", "GroupBox3", 280, 371, 47, 21, "0.15", true},
    {"StaticText1", "GroupBox1", 59, 43, 100, 20, "Segments:", true},
    {"stCentre", "GroupBox3", 175, 310, 152, 20, "Centre Location:", true},
    {"stUnit", "GroupBox3", 177, 403, 150, 20, "1 Metre = ? Pixels", true},
    {"efSegments", "GroupBox1", 188, 42, 140, 20, "24", true},
    {"efVertical", "GroupBox1", 188, 159, 140, 22, "100", true},
    {"StaticText3", "GroupBox1", 59, 160, 117, 20, "Vertical Segments:", true},
    {"pbScan", "GroupBox2", 187, 234, 140, 20, "Calibrate", true},
    {"StaticText4", "GroupBox3", 176, 372, 92, 20, "Edge Location:", true},
    {"pbStart", "GroupBox3", 47, 465, 280, 20, "Start", false},
    {"st1", "GroupBox3", 31, 310, 15, 20, "1.", true},
    {"st3", "GroupBox3", 31, 372, 15, 20, "3.", true},
    {"st4", "GroupBox3", 31, 403, 15, 20, "4.", true},
    {"st6", "GroupBox3", 31, 465, 15, 20, "6.", true},
    {"pbHeight", "GroupBox3", 47, 341, 117, 20, "Set Height", false},
    {"StaticText6", "GroupBox3", 175, 341, 93, 20, "Object height:", true},
    {"st2", "GroupBox3", 31, 341, 15, 20, "2.", true},
    {"efHeight", "GroupBox3", 280, 340, 47, 21, "0.2", true},
    {"BevelButton1", "GroupBox1", 31, 43, 20, 20, "?", true},
    {"BevelButton3", "GroupBox1", 31, 160, 20, 20, "?", true},
    {"pbOutput", "GroupBox3", 47, 434, 117, 20, "Output Location", false},
    {"st5", "GroupBox3", 31, 434, 15, 20, "5.", true},
    {"stOutput", "GroupBox3", 175, 434, 150, 20, "None Selected", true},
    {"cbIncomplete", "GroupBox1", 188, 102, 130, 20, "Incomplete Scan", true},
    {"efDegrees", "GroupBox1", 188, 72, 140, 20, "5", false},
    {"stDegrees", "GroupBox1", 59, 72, 117, 20, "Degrees/Segment:", false},
    {"cbLathe", "GroupBox1", 188, 130, 130, 20, "Lathe", false},
    {"BevelButton2", "GroupBox2", 31, 234, 20, 20, "?", true},
};

// Reads a control's visible text according to its widget kind. QAbstractButton covers push buttons
// and check boxes; labels and line edits give their text, and group boxes give their title.
// Anything else, such as the progress bars, gives an empty string, which matches their empty
// captions in the table.
QString captionOf(const QWidget *w) {
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return {};
}

class MainWindowLayout : public ::testing::TestWithParam<Expected> {};

TEST_P(MainWindowLayout, ControlStandsWhereTheLayoutPutsIt) {
    const Expected &e = GetParam();
    wTolvex *window = wTolvex::instance();
    // findChild searches recursively, so a control nested in a group box is found by its name from
    // the central widget.
    auto *control = window->centralWidget()->findChild<QWidget *>(e.name);
    ASSERT_NE(control, nullptr) << e.name;
    // mapTo adds the offset of each parent up to the central widget, which turns a position inside
    // a group box into the table's coordinates.
    const QPoint pos = control->mapTo(window->centralWidget(), QPoint(0, 0));
    EXPECT_EQ(QRect(pos, control->size()), QRect(e.left, e.top, e.width, e.height));
    EXPECT_EQ(captionOf(control), QString(e.caption));
    EXPECT_EQ(control->isEnabled(), e.enabled);
    // A control placed directly on the central widget is reported with an empty parent name,
    // matching the rows whose parent is "".
    const QString parent = control->parentWidget() == window->centralWidget()
                               ? QString()
                               : control->parentWidget()->objectName();
    EXPECT_EQ(parent, QString(e.parent));
}

INSTANTIATE_TEST_SUITE_P(AllControls, MainWindowLayout, ::testing::ValuesIn(layout),
                         [](const auto &info) { return std::string(info.param.name); });

// Counts every named descendant except Qt's own internal children, whose names start with "qt_".
// With 37 table rows, the central widget must hold exactly 37 named controls, so an extra or
// missing one changes the count.
TEST(MainWindowLayout, HoldsExactlyTheLaidOutControls) {
    QStringList named;
    for (QWidget *child : wTolvex::instance()->centralWidget()->findChildren<QWidget *>())
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_"))
            named << child->objectName();
    EXPECT_EQ(named.size(), static_cast<qsizetype>(std::size(layout)));
}

// Step 1's button is the only default and its number label the only bold one. The test also checks
// that both check boxes start unticked and that both progress bars end at 100, with the total
// starting at 0.
TEST(MainWindowLayout, OnlyTheFirstStepIsBoldAndDefault) {
    wTolvex *w = wTolvex::instance();
    EXPECT_TRUE(w->pbCentre->isDefault());
    for (QPushButton *b : {w->pbHeight, w->pbEdge, w->pbFolder, w->pbOutput, w->pbStart})
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
    EXPECT_TRUE(w->st1->font().bold());
    for (QLabel *l : {w->st2, w->st3, w->st4, w->st5, w->st6})
        EXPECT_FALSE(l->font().bold()) << l->objectName().toStdString();
    EXPECT_FALSE(w->cbIncomplete->isChecked());
    EXPECT_FALSE(w->cbLathe->isChecked());
    EXPECT_EQ(w->ProgTotal->value(), 0);
    EXPECT_EQ(w->ProgTotal->maximum(), 100);
    EXPECT_EQ(w->ProgFile->maximum(), 100);
}

// Equal minimum and maximum sizes keep the window from being resized. The central area must be 360
// x 600, and the close button hint must be absent from the window flags.
TEST(MainWindowLayout, WindowIsTitledAndFixedInSize) {
    wTolvex *w = wTolvex::instance();
    EXPECT_EQ(w->windowTitle(), "Tolvex");
    EXPECT_EQ(w->centralWidget()->size(), QSize(360, 600));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
}

// All three "?" buttons use NoFocus, so they never take the keyboard focus.
TEST(MainWindowLayout, HelpButtonsDoNotTakeTheFocus) {
    wTolvex *w = wTolvex::instance();
    for (QPushButton *b : {w->BevelButton1, w->BevelButton2, w->BevelButton3})
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
}

} // namespace
