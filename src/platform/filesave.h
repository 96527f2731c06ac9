#pragma once

#include "platform/saveproblem.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct SaveFailure {
    SaveProblem problem = SaveProblem::Other;
    QString text; // for the user
};

// Writes a whole file so that whatever was at `path` stays whole until the new text is complete:
// a regular file (through any symbolic links) or a missing one is replaced by a complete copy
// written beside it. Anything else there (a folder, a device, a pipe) is never replaced: nothing
// is written and the failure says why.
std::optional<SaveFailure> saveWholeFile(const QString &path, const QByteArray &bytes);

// Why `path` could not be written by saveWholeFile, as far as can be told without writing: a
// folder or a device there, a folder it goes in that is missing, or one this program may not
// write in (also a disk that can only be read). Nothing is created or changed. The save itself
// still makes its own checks (a full disk shows only then).
std::optional<SaveFailure> writeProblem(const QString &path);
