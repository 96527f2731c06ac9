/*
 * Builds the preferences folder and file paths from Qt's generic config location; mkpath also
 * returns true when the folder already exists.
 */
#include "platform/prefsfolder.h"

#include <QDir>
#include <QStandardPaths>

QString preferencesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Tolvex";
}

QString preferencesFilePath() { return preferencesFolder() + "/TVXPrefs"; }

bool ensurePreferencesFolder() { return QDir().mkpath(preferencesFolder()); }
