#pragma once

#include <QString>

// The folder "Tolvex" inside the user's preferences location (the test location under
// QStandardPaths test mode), and the preferences file inside it.
QString preferencesFolder();
QString preferencesFilePath();

// Creates the folder when it is missing; false when it cannot be made.
bool ensurePreferencesFolder();
