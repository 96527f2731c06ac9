#pragma once

#include "model/missingphotographs.h"
#include "model/segmentphotographs.h"

#include <QString>
#include <string>
#include <vector>

// The photographs of a folder by name, for the series checks of the folder step, Start and the
// run.

// The file names of `files` from place `from` on.
std::vector<std::string> fileNames(const std::vector<QString> &files, std::size_t from = 0);

// The names of the chosen centre and edge images that lie in `folder`.
std::vector<std::string> calibrationNamesIn(const QString &folder, const ChosenFiles &chosen);

// The photographs a run of `count` would take from `folder` (files that are no pictures left
// out), the names past them and the calibration pictures among them. `fileReached` is told
// before each header is read, as Start's check tells it, and may stop the reading.
FolderPhotographs folderPhotographs(const QString &folder, const ChosenFiles &chosen, int count,
                                    const CheckProgress &fileReached = {});
