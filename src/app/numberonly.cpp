/*
 * A line-edit field that keeps the Edit menu's Select All item enabled only while the field has
 * focus, holds text and not all of it is selected. The item is re-checked when focus arrives, when
 * the selection changes and when the user types. Select All selects the whole text.
 */
#include "app/numberonly.h"

#include "app/menubar1.h"

#include <QAction>

SelectAllField::SelectAllField(QWidget *parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::selectionChanged, this, &SelectAllField::EnableMenuItems);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (hasFocus())
            EnableMenuItems();
        else
            setCursorPosition(0); // a narrow field written by the program shows where it begins
    });
}

void SelectAllField::EnableMenuItems() {
    QAction *selectAll = EditSelectAll();
    const qsizetype selected = hasSelectedText() ? selectedText().size() : 0;
    // Select All stays enabled only while some text is left unselected: with "abc" fully selected,
    // 3 < 3 fails and the item is disabled.
    selectAll->setEnabled(!text().isEmpty() && selected < text().size());
}

bool SelectAllField::_EditSelectAll_Action() {
    setSelection(0, static_cast<int>(text().size()));
    return false;
}

void SelectAllField::focusInEvent(QFocusEvent *event) {
    QLineEdit::focusInEvent(event);
    EnableMenuItems();
}
