/*
 * Keeps the Edit menu's Select All item in step with whichever field has the focus: the item is
 * named once through setSelectAllItem, and each field re-checks it when its selection changes,
 * when its text changes while focused, and when it takes the focus.
 */
#include "platform/numberfield.h"

#include <QAction>
#include <QPointer>

namespace {
// A QPointer, so a deleted item reads as null and nothing is enabled.
QPointer<QAction> selectAllItem;
} // namespace

void setSelectAllItem(QAction *item) { selectAllItem = item; }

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
    if (selectAllItem.isNull())
        return;
    const qsizetype selected = hasSelectedText() ? selectedText().size() : 0;
    // For example, "12.5" with "12" selected gives 2 < 4, so the item is enabled.
    selectAllItem->setEnabled(!text().isEmpty() && selected < text().size());
}

bool SelectAllField::_EditSelectAll_Action() {
    setSelection(0, static_cast<int>(text().size()));
    return false;
}

void SelectAllField::focusInEvent(QFocusEvent *event) {
    QLineEdit::focusInEvent(event);
    // The field taking the focus resets the item to its own text.
    EnableMenuItems();
}
