/*
 * Tests the number field's Edit-menu behaviour and the program-write helpers. Select All is
 * enabled only when it would change the selection, and editing items act on the focused field.
 * Typed keys are never filtered, and a program write leaves the cursor at the start. Each program
 * write fires exactly one change signal, changed or not.
 */
#include "app/app.h"
#include "app/menubar1.h"
#include "platform/numberfield.h"
#include "platform/programwrite.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct SelectAllCase {
    const char *text;
    int selStart, selLength;
    bool enabled;
};

class SelectAllEnabling : public ::testing::TestWithParam<SelectAllCase> {};

TEST_P(SelectAllEnabling, EnabledOnlyWhileItWouldChangeTheSelection) {
    App::instance();
    const SelectAllCase &c = GetParam();
    NumberField field;
    field.setText(c.text);
    field.setSelection(c.selStart, c.selLength);
    field.EnableMenuItems();
    EXPECT_EQ(EditSelectAll()->isEnabled(), c.enabled);
}

// Empty text, or the whole text already selected, disables Select All; a bare cursor at the end or
// a part selection enables it.
INSTANTIATE_TEST_SUITE_P(Cases, SelectAllEnabling,
                         ::testing::Values(SelectAllCase{"", 0, 0, false},
                                           SelectAllCase{"0.15", 0, 4, false},
                                           SelectAllCase{"0.15", 4, 0, true},
                                           SelectAllCase{"0.15", 1, 2, true}));

// The Edit menu's editing items work on the focused field: "15" of "0.15" selected, "7" on the
// clipboard; Undo takes back a "9" typed over the selection.
struct EditCase {
    const char *item;
    bool typeFirst;
    const char *text;
    const char *clipboard;
};

class EditItem : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditItem, WorksOnTheFocusedField) {
    const EditCase &c = GetParam();
    App::instance();
    NumberField field;
    field.show();
    // Edit items act on the focused widget, so the field is shown, made active and focused, and
    // the focus is asserted before any item runs.
    QApplication::setActiveWindow(&field);
    field.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &field);
    field.setText("0.15");
    // Two characters from index 2 of "0.15": "15".
    field.setSelection(2, 2);
    QGuiApplication::clipboard()->setText("7");
    if (c.typeFirst)
        QTest::keyClicks(&field, "9");
    App::instance()->MenuBar->item(c.item)->trigger();
    EXPECT_EQ(field.text(), c.text);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboard);
}

INSTANTIATE_TEST_SUITE_P(Items, EditItem,
                         ::testing::Values(EditCase{"EditCut", false, "0.", "15"},
                                           EditCase{"EditCopy", false, "0.15", "15"},
                                           EditCase{"EditPaste", false, "0.7", "7"},
                                           EditCase{"EditClear", false, "0.", "7"},
                                           EditCase{"EditUndo", true, "0.15", "7"}),
                         [](const auto &info) { return std::string(info.param.item); });

TEST(NumberField, SelectAllSelectsTheWholeTextFromTheStart) {
    NumberField field;
    field.setText("123.5");
    field.setCursorPosition(2);
    EXPECT_FALSE(field._EditSelectAll_Action());
    EXPECT_EQ(field.selectionStart(), 0);
    EXPECT_EQ(field.selectedText(), "123.5");
}

TEST(NumberField, LettersReachTheTextAndFireTheChange) {
    NumberField field;
    field.show();
    QApplication::setActiveWindow(&field);
    field.setFocus();
    QSignalSpy changes(&field, &QLineEdit::textChanged);
    // Typed key by key, as the user does: no key is filtered out.
    QTest::keyClicks(&field, "1a,x-");
    EXPECT_EQ(field.text(), "1a,x-");
    // One change per key: five keys give five signals, and the second carries "1a".
    ASSERT_EQ(changes.count(), 5);
    EXPECT_EQ(changes.at(1).at(0).toString(), "1a");
}

// A converted or restored length is longer than the narrow length fields: the user must see
// where the number begins, not its last digits.
TEST(NumberField, AProgramWriteShowsTheStartOfALongNumber) {
    NumberField field;
    field.resize(47, 21);
    writeText(&field, QString("7.874016"));
    EXPECT_EQ(field.cursorPosition(), 0);
    // A second write of the same text must also leave the cursor at 0.
    writeText(&field, QString("7.874016"));
    EXPECT_EQ(field.cursorPosition(), 0);
}

TEST(ProgramWrite, UnchangedTextStillFiresItsHandlerOnce) {
    NumberField field;
    field.setText("0.2");
    QSignalSpy changes(&field, &QLineEdit::textChanged);
    writeText(&field, QString("0.2"));
    // The same text written again still emits once, not zero times; new text also emits once.
    EXPECT_EQ(changes.count(), 1);
    writeText(&field, QString("0.3"));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(field.text(), "0.3");
}

TEST(ProgramWrite, SliderAndCheckBoxFireOncePerWrite) {
    QSlider slider;
    slider.setRange(0, 255);
    slider.setValue(40);
    QSignalSpy moved(&slider, &QSlider::valueChanged);
    writeValue(&slider, 40);
    writeValue(&slider, 41);
    EXPECT_EQ(moved.count(), 2);

    QCheckBox box;
    QSignalSpy toggled(&box, &QCheckBox::toggled);
    // The box starts unchecked, so writing false changes nothing yet still counts once.
    writeChecked(&box, false);
    writeChecked(&box, true);
    EXPECT_EQ(toggled.count(), 2);
    EXPECT_TRUE(box.isChecked());
}

} // namespace
