#include "model/modelfilesave.h"

#include "platform/filesave.h"

std::optional<QString> saveModelFile(const QString &path, const std::string &text) {
    // The text is not copied: it can be tens of megabytes.
    const QByteArray bytes = QByteArray::fromRawData(text.data(), qsizetype(text.size()));
    if (const std::optional<SaveFailure> failure = saveWholeFile(path, bytes))
        return failure->text;
    return std::nullopt;
}
