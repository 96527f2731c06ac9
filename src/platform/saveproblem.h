#pragma once

#include <string>

// Why a file we write could not be written, as far as the user can act on it.
enum class SaveProblem {
    MissingFolder, // the folder it goes in does not exist
    NoPermission,
    DiskFull,
    ReadOnlyDisk,
    IsAFolder,
    NotAFile, // a device, a pipe or a socket: never replaced, so left as it is
    Other,    // none of these; the system's own words tell it
};

// The problem an error number of the system stands for; Other for the rest.
SaveProblem saveProblemOf(int errorNumber);

// The problem in words a user understands; empty for Other.
std::string saveProblemText(SaveProblem problem);
