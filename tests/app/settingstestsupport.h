#pragma once

// Shared by the tests of the settings: dialogs that record every message, the preferences file
// as the tests see it, and a guard that holds even root to file permissions.

#include "app/app.h"
#include "app/menubar1.h"
#include "platform/prefsfolder.h"
#include "support/filepermissions.h"
#include "support/scripteddialogs.h"

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// Every message is recorded; every other dialog is cancelled (nothing is queued).
using RecordingDialogs = ScriptedDialogs;

// Test mode puts the preferences under $HOME/.qttest; each test program takes a fresh home, so
// programs running side by side never share a preferences file.
inline void usePrivateHome() {
    static QTemporaryDir home;
    static const bool set = qputenv("HOME", home.path().toUtf8());
    (void)set;
}

inline QByteArray prefsFileBytes() {
    QFile file(preferencesFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QStringList prefsFileLines() {
    QStringList lines = QString::fromUtf8(prefsFileBytes()).split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

inline void writePrefsFile(const QByteArray &bytes) {
    ensurePreferencesFolder();
    QFile file(preferencesFilePath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

inline void removePrefsFile() { QFile::remove(preferencesFilePath()); }

// The Units menu items that carry a check mark.
inline QStringList checkedUnitItems() {
    QStringList checked;
    for (const char *name : {"UnitsMillimetres", "UnitsMetres", "UnitsInches"})
        if (App::instance()->MenuBar->item(name)->isChecked())
            checked << name;
    return checked;
}

inline bool prefsFileExists() { return QFile::exists(preferencesFilePath()); }
