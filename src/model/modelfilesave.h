#pragma once

#include <QString>
#include <optional>
#include <string>

// Writes the model file: the text goes to a file beside `path` that replaces it only once it is
// complete, so a failure leaves an earlier file at `path` whole; a device or pipe at `path` is
// never replaced. Returns why it failed, in words for the user, or nothing when it was written.
std::optional<QString> saveModelFile(const QString &path, const std::string &text);
