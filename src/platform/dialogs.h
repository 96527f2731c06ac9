#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

// Every dialog the program shows goes through here, so tests can script the answers.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // A file chosen to open, or nothing when cancelled.
    virtual std::optional<QString> openFile(QWidget *parent, const QString &title) = 0;
    // A folder, or nothing when cancelled.
    virtual std::optional<QString> chooseFolder(QWidget *parent, const QString &title) = 0;
    // A file to write, suggested by name; nothing when cancelled.
    virtual std::optional<QString> saveFile(QWidget *parent, const QString &title,
                                            const QString &suggestedName) = 0;
    // A modal message with an OK button.
    virtual void message(QWidget *parent, const QString &text) = 0;
    // A colour, or nothing when cancelled.
    virtual std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial,
                                               const QString &prompt) = 0;

    // The dialogs in force: the real ones unless a test has put its own in place.
    static Dialogs &current();
    // Puts a replacement in force (nullptr restores the real dialogs). Not owned.
    static void replace(Dialogs *replacement);
};

// Shorthand for the message box that nearly every rule shows.
void MsgBox(const QString &text);
