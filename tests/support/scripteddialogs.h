#pragma once

#include "platform/dialogs.h"
#include "support/qtprinters.h"

#include <QColor>
#include <QStringList>
#include <deque>

// Dialogs for window tests: the answers are queued in advance (nothing queued is a cancel) and
// every message is recorded. Puts itself in force for its lifetime.
class ScriptedDialogs : public Dialogs {
  public:
    ScriptedDialogs() { Dialogs::replace(this); }
    ~ScriptedDialogs() override { Dialogs::replace(nullptr); }
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    std::deque<std::optional<QString>> files;   // answers of open-file and save-file dialogs
    std::deque<std::optional<QString>> folders; // answers of choose-folder dialogs
    std::deque<std::optional<QColor>> colours;
    QStringList messages;
    QStringList suggestedNames; // what each save dialog suggested

    std::optional<QString> openFile(QWidget *, const QString &) override { return next(files); }
    std::optional<QString> chooseFolder(QWidget *, const QString &) override {
        return next(folders);
    }
    std::optional<QString> saveFile(QWidget *, const QString &, const QString &name) override {
        suggestedNames << name;
        return next(files);
    }
    void message(QWidget *, const QString &text) override { messages << text; }
    std::optional<QColor> chooseColour(QWidget *, const QColor &, const QString &) override {
        return next(colours);
    }

  private:
    template <typename T> static std::optional<T> next(std::deque<std::optional<T>> &queue) {
        std::optional<T> answer;
        if (!queue.empty()) {
            answer.swap(queue.front());
            queue.pop_front();
        }
        return answer;
    }
};
