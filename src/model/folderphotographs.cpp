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

std::vector<std::string> namesPast(const std::vector<QString> &files,
                                   const std::vector<std::string> &taken, int count) {
    if (taken.empty() || std::ssize(taken) < count)
        return {};
    const std::string &last = taken.back();
    const auto at = std::find_if(files.begin(), files.end(), [&last](const QString &file) {
        return QFileInfo(file).fileName().toStdString() == last;
    });
    return fileNames(files, at == files.end() ? files.size() : std::size_t(at - files.begin()) + 1);
}

std::vector<std::string> calibrationNamesIn(const QString &folder, const ChosenFiles &chosen) {
    std::vector<std::string> names;
    const QString inside = QFileInfo(folder).canonicalFilePath();
    for (const QString &path : {chosen.centre, chosen.edge}) {
        const QFileInfo file(path);
        if (!path.isEmpty() && !inside.isEmpty() && file.canonicalPath() == inside)
            names.push_back(file.fileName().toStdString());
    }
    return names;
}

FolderPhotographs folderPhotographs(const QString &folder, const ChosenFiles &chosen, int count,
                                    const CheckProgress &fileReached) {
    const std::vector<QString> files = segmentFiles(folder, chosen).files;
    FolderPhotographs photographs;
    photographs.taken = fileNames(photographFiles(files, count, fileReached));
    photographs.past = namesPast(files, photographs.taken, count);
    photographs.calibration = calibrationNamesIn(folder, chosen);
    return photographs;
}
