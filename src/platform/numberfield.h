#pragma once

#include <QLineEdit>

class QAction;

// A text field that serves the Edit menu's Select All while it has the focus.
class SelectAllField : public QLineEdit {
    Q_OBJECT
  public:
    explicit SelectAllField(QWidget *parent = nullptr);

    // Select All is enabled exactly when the text is not empty and not wholly selected.
    void EnableMenuItems();
    bool _EditSelectAll_Action();

  protected:
    void focusInEvent(QFocusEvent *event) override;
};

// The Edit menu's Select All item, which the focused field enables; the menu bar names it once it
// is built (until then a field enables nothing).
void setSelectAllItem(QAction *item);

// A text field in which the user types a number: every numeric field of the windows, found by
// this class. It filters no key (each reader parses whatever the text holds).
class NumberField : public SelectAllField {
    Q_OBJECT
  public:
    using SelectAllField::SelectAllField;
};
