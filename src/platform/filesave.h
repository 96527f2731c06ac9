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
