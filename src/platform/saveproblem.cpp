/*
 * Maps POSIX error numbers to a few save problems a user can act on, and turns each problem into a
 * sentence.
 */
#include "platform/saveproblem.h"

#include <cerrno>

SaveProblem saveProblemOf(int errorNumber) {
    switch (errorNumber) {
    // A missing path part, or one that is a file where a folder is needed, both mean the target
    // folder is missing.
    case ENOENT:
    case ENOTDIR:
        return SaveProblem::MissingFolder;
    case EACCES:
    case EPERM:
        return SaveProblem::NoPermission;
    case ENOSPC:
    case EDQUOT:
        return SaveProblem::DiskFull;
    case EROFS:
        return SaveProblem::ReadOnlyDisk;
    case EISDIR:
        return SaveProblem::IsAFolder;
    default:
        return SaveProblem::Other;
    }
}

std::string saveProblemText(SaveProblem problem) {
    switch (problem) {
    case SaveProblem::MissingFolder:
        return "The folder it goes in does not exist.";
    case SaveProblem::NoPermission:
        return "You do not have permission to write there.";
    case SaveProblem::DiskFull:
        return "The disk is full. Make room on it and try again.";
    case SaveProblem::ReadOnlyDisk:
        return "The disk can only be read, not written.";
    case SaveProblem::IsAFolder:
        return "That name belongs to a folder, not a file.";
    case SaveProblem::NotAFile:
        // No error number maps to NotAFile in saveProblemOf.
        return "That name belongs to a device or a pipe, not a file, so it was left as it is.";
    case SaveProblem::Other:
        // Other leaves the switch and returns an empty string.
        break;
    }
    return {};
}
