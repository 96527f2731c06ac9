#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The program's one menu bar: File, Edit, Units and Window, built in code. Items carry their
// names as object names and are found by name. Every window with a menu bar shows these same
// menus, so Quit stays within reach whichever of our windows is in front.
class MenuBar1 : public QObject {
    Q_OBJECT
  public:
    static MenuBar1 *instance();

    // The item of this name anywhere in the bar (menus included), or nullptr.
    QAction *item(const QString &name) const;
    const std::vector<QMenu *> &menus() const { return menus_; }

    // Shows the four menus in a window's own menu bar.
    void attachTo(QMenuBar *bar) const;
    // A menu bar for `window` showing the four menus.
    QMenuBar *barFor(QWidget *window) const;
    // Makes the items' shortcuts work while `window`, which shows no menu bar, is in front: Quit
    // is in reach from every window of ours.
    void offerShortcutsIn(QWidget *window) const;

  private:
    MenuBar1();
    QMenu *addMenu(const QString &name, const QString &text);
    QAction *addItem(QMenu *menu, const QString &name, const QString &text,
                     const QString &shortcut);
    void routeEditItems();
    void enableEditItems();

    std::vector<QMenu *> menus_;
};

// Look-ups by name, as the units and the numeric fields use them.
QAction *UnitsMillimetres();
QAction *UnitsMetres();
QAction *UnitsInches();
QAction *EditSelectAll();
