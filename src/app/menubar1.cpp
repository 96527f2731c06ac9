/*
 * Builds the program's single set of menus and items, later found by object name, and shares them
 * among the windows. MenuBar1 keeps the QMenu objects in menus_: barFor puts them on a new
 * QMenuBar for a window, offerShortcutsIn adds the items with shortcuts to a window so their keys
 * work there, and item finds a menu or item by name. The editing items act on whichever text field
 * has the focus, and Quit also gets an application-wide event filter so its key still works while
 * a modal message or dialog is up.
 */
#include "app/menubar1.h"

#include "app/app.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// Quit's key in a message or a dialog. The menu's shortcut lives in the program's windows, and a
// modal message or dialog in front blocks them: the key is taken here, the messages and dialogs
// are closed as if cancelled, and Quit goes on as from the menu.
class QuitKeyInDialogs : public QObject {
  public:
    // Held in a QPointer: once the Quit action is destroyed, the filter passes every event on.
    QuitKeyInDialogs(QAction *quit, QObject *parent) : QObject(parent), quit_(quit) {}

  protected:
    // Passes on any event that is not a key press, arrives while no modal widget is up, or does
    // not match Quit's first key combination.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress || QApplication::activeModalWidget() == nullptr ||
            quit_.isNull() ||
            static_cast<QKeyEvent *>(event)->keyCombination() != quit_->shortcut()[0])
            return QObject::eventFilter(watched, event);
        // Each close leaves the next modal one in front; one that stays ends it.
        for (QWidget *modal = QApplication::activeModalWidget(), *closed = nullptr;
             modal != nullptr && modal != closed; modal = QApplication::activeModalWidget()) {
            closed = modal;
            modal->close();
        }
        quit_->trigger();
        // The key press is consumed, so the closed dialogs never see it.
        return true;
    }

  private:
    QPointer<QAction> quit_;
};

} // namespace

MenuBar1 *MenuBar1::instance() {
    // Made on the first call, with no parent, and shared by every window.
    static MenuBar1 *bar = new MenuBar1();
    return bar;
}

MenuBar1::MenuBar1() {
    QMenu *file = addMenu("FileMenu", "&File");
    QAction *quit = addItem(file, "FileQuit", "Quit", "Ctrl+Q");
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, qApp, [] { quitProgram(); });
    // The filter is installed only when an application object exists; the menus are built either
    // way.
    if (qApp != nullptr)
        qApp->installEventFilter(new QuitKeyInDialogs(quit, this));

    QMenu *edit = addMenu("EditMenu", "&Edit");
    addItem(edit, "EditUndo", "&Undo", "Ctrl+Z");
    QAction *separator = edit->addSeparator();
    separator->setObjectName("UntitledMenu0");
    addItem(edit, "EditCut", "Cu&t", "Ctrl+X");
    addItem(edit, "EditCopy", "&Copy", "Ctrl+C");
    addItem(edit, "EditPaste", "&Paste", "Ctrl+V");
    addItem(edit, "EditClear", "Clear", "");
    setSelectAllItem(addItem(edit, "EditSelectAll", "Select All", "Ctrl+A"));
    // Must come after the Edit items are added, since it finds them by name.
    routeEditItems();

    QMenu *units = addMenu("UnitsMenu", "Units");
    for (const char *name : {"UnitsMillimetres", "UnitsMetres", "UnitsInches"}) {
        // Built once and shared by all three passes of the loop; it maps each item name to its
        // menu text.
        static const QHash<QString, QString> texts = {{"UnitsMillimetres", "Millimetres"},
                                                      {"UnitsMetres", "Metres"},
                                                      {"UnitsInches", "Inches"}};
        addItem(units, name, texts.value(name), "")->setCheckable(true);
    }
    QMenu *window = addMenu("WindowMenu", "Window");
    addItem(window, "WindowStatus", "Status", "");
    QAction *about = addItem(window, "AppleAbout", "About Tolvex", "");
    about->setMenuRole(QAction::AboutRole);
}

QMenu *MenuBar1::addMenu(const QString &name, const QString &text) {
    auto *menu = new QMenu(text);
    menu->setObjectName(name);
    // The menu's own action carries the same name, so item() can return it for the menu's name.
    menu->menuAction()->setObjectName(name);
    menus_.push_back(menu);
    return menu;
}

QAction *MenuBar1::addItem(QMenu *menu, const QString &name, const QString &text,
                           const QString &shortcut) {
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    return action;
}

// Searches menus in creation order, checking each menu's name before its items; the first match
// wins, and an unknown name gives nullptr.
QAction *MenuBar1::item(const QString &name) const {
    for (QMenu *menu : menus_) {
        if (menu->objectName() == name)
            return menu->menuAction();
        for (QAction *action : menu->actions())
            if (action->objectName() == name)
                return action;
    }
    return nullptr;
}

void MenuBar1::attachTo(QMenuBar *bar) const {
    // The same QMenu objects go onto each bar, so every window shows, and checks, the same items.
    for (QMenu *menu : menus_)
        bar->addMenu(menu);
}

QMenuBar *MenuBar1::barFor(QWidget *window) const {
    auto *bar = new QMenuBar(window);
    attachTo(bar);
    return bar;
}

// Items without a shortcut are skipped; the others become actions of the window, so their keys
// fire while it is active.
void MenuBar1::offerShortcutsIn(QWidget *window) const {
    for (QMenu *menu : menus_)
        for (QAction *action : menu->actions())
            if (!action->shortcut().isEmpty())
                window->addAction(action);
}

// The editing items work on whichever text field has the focus; Select All goes to the
// focused numeric field's own handler.
void MenuBar1::routeEditItems() {
    using Edit = void (*)(QLineEdit *);
    const std::pair<const char *, Edit> editing[] = {
        {"EditUndo", [](QLineEdit *f) { f->undo(); }},
        {"EditCut", [](QLineEdit *f) { f->cut(); }},
        {"EditCopy", [](QLineEdit *f) { f->copy(); }},
        {"EditPaste", [](QLineEdit *f) { f->paste(); }},
        {"EditClear", [](QLineEdit *f) { f->del(); }},
    };
    for (const auto &[name, edit] : editing) {
        // A named copy: clang 14 cannot capture a structured binding.
        const Edit action = edit;
        // The focus is looked up when the item fires; if it is not a QLineEdit, the item does
        // nothing.
        connect(item(name), &QAction::triggered, this, [action] {
            if (auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                action(field);
        });
    }
    connect(item("EditSelectAll"), &QAction::triggered, this, [] {
        if (auto *field = qobject_cast<NumberField *>(QApplication::focusWidget()))
            field->_EditSelectAll_Action();
    });
    // Each time the Edit menu opens, enableEditItems sets the items to suit the focused field.
    for (QMenu *menu : menus_)
        if (menu->objectName() == "EditMenu")
            connect(menu, &QMenu::aboutToShow, this, &MenuBar1::enableEditItems);
}

// A focused NumberField sets the items itself; otherwise only Select All is disabled and the other
// items keep their state.
void MenuBar1::enableEditItems() {
    if (auto *field = qobject_cast<NumberField *>(QApplication::focusWidget()))
        field->EnableMenuItems();
    else
        item("EditSelectAll")->setEnabled(false);
}

// Shortcuts to named Units and Edit items through the App's menu bar.
QAction *UnitsMillimetres() { return App::instance()->MenuBar->item("UnitsMillimetres"); }
QAction *UnitsMetres() { return App::instance()->MenuBar->item("UnitsMetres"); }
QAction *UnitsInches() { return App::instance()->MenuBar->item("UnitsInches"); }
QAction *EditSelectAll() { return App::instance()->MenuBar->item("EditSelectAll"); }
