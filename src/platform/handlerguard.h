#pragma once

#include <QString>
#include <QWidget>
#include <stdexcept>

// A control another window needs is missing: the handler ends, reported, instead of the program.
class MissingObject : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Runs a handler that starts a long operation; an exception never crosses the event loop: it is
// reported to the user and the handler ends.
template <typename Body> void guardHandler(Body &&body) {
    try {
        body();
    } catch (const std::exception &error) {
        void reportHandlerFailure(const char *what);
        reportHandlerFailure(error.what());
    }
}

// A control of a window found by its name, as windows find each other's controls.
template <typename Control> Control *controlNamed(const QWidget *window, const char *name) {
    auto *control = window->findChild<Control *>(QString::fromUtf8(name));
    if (control == nullptr)
        throw MissingObject(std::string("missing control ") + name);
    return control;
}
