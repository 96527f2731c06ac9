/*
 * Turns a folder of segment images into file names for the series checks. These are the
 * photographs a run of a given count would take, the files listed after them, and the chosen
 * centre and edge images that lie in the folder. folderPhotographs lists the segment files, lets
 * photographFiles pick the photographs, and then finds the last one in the listing to split off
 * the rest.
 */
#include "model/folderphotographs.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

std::vector<std::string> fileNames(const std::vector<QString> &files, std::size_t from) {
    std::vector<std::string> names;
    for (std::size_t i = from; i < files.size(); ++i)
        names.push_back(QFileInfo(files[i]).fileName().toStdString());
    return names;
}

std::vector<std::string> calibrationNamesIn(const QString &folder, const ChosenFiles &chosen) {
    std::vector<std::string> names;
    const QString inside = QFileInfo(folder).canonicalFilePath();
    for (const QString &path : {chosen.centre, chosen.edge}) {
        const QFileInfo file(path);
        // Canonical paths are compared, so the same folder reached by another path still matches.
        // A folder that cannot be resolved gives an empty path and matches nothing.
        if (!path.isEmpty() && !inside.isEmpty() && file.canonicalPath() == inside)
            names.push_back(file.fileName().toStdString());
    }
    return names;
}

FolderPhotographs folderPhotographs(const QString &folder, const ChosenFiles &chosen, int count,
                                    const CheckProgress &fileReached) {
    const std::vector<QString> files = segmentFiles(folder, chosen).files;
    const std::vector<QString> taken = photographFiles(files, count, fileReached);
    FolderPhotographs photographs;
    photographs.taken = fileNames(taken);
    // Once the count is reached, the files after the last photograph were not read.
    if (!taken.empty() && std::ssize(taken) >= count) {
        const auto last = std::find(files.begin(), files.end(), taken.back());
        photographs.past = fileNames(files, std::size_t(last - files.begin()) + 1);
    }
    photographs.calibration = calibrationNamesIn(folder, chosen);
    return photographs;
}
