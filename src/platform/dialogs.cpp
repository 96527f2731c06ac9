/*
 * Dialogs::current hands out a file-level RealDialogs built on Qt's standard dialogs unless
 * replace has put another implementation in force; MsgBox routes through it to the active window.
 */
#include "platform/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace {

class RealDialogs : public Dialogs {
  public:
    std::optional<QString> openFile(QWidget *parent, const QString &title) override {
        const QString path = QFileDialog::getOpenFileName(parent, title);
        // Qt reports a cancelled dialog as an empty path, which becomes nullopt; folders and saves
        // use the same mapping.
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }

    std::optional<QString> chooseFolder(QWidget *parent, const QString &title) override {
        const QString path = QFileDialog::getExistingDirectory(parent, title);
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }

    std::optional<QString> saveFile(QWidget *parent, const QString &title,
                                    const QString &suggestedName) override {
        const QString path = QFileDialog::getSaveFileName(parent, title, suggestedName);
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }

    void message(QWidget *parent, const QString &text) override {
        // The title is the application name, only an OK button is offered, and exec blocks until
        // it is pressed.
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                        parent);
        // Messages name files and numbers: the text can be selected and copied.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box.exec();
    }

    std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial,
                                       const QString &prompt) override {
        const QColor chosen = QColorDialog::getColor(initial, parent, prompt);
        // QColorDialog returns an invalid colour when cancelled.
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    }
};

RealDialogs realDialogs;
Dialogs *inForce = nullptr;

} // namespace

// Nothing here owns or deletes the replacement, so it must outlive its time in force.
Dialogs &Dialogs::current() { return inForce != nullptr ? *inForce : realDialogs; }

void Dialogs::replace(Dialogs *replacement) { inForce = replacement; }

// With no active window the message box gets no parent.
void MsgBox(const QString &text) { Dialogs::current().message(QApplication::activeWindow(), text); }
