#pragma once

#include "model/unusablephotograph.h"

#include <QSize>
#include <QString>
#include <optional>

// Which files of the image folder a run takes as its photographs, told the same way at Start
// (from the headers) and during the run (from the decoded pictures).

// A file that gave no usable picture: the decoded size, or an invalid size when it gave none.
// Returns why it stops the run, or nothing for a file that is no picture at all (notes, a
// thumbnail database), which is left out and takes no angle. `centre`: the size every
// photograph must have; empty when there is none to compare with.
std::optional<UnusablePhotograph> unusablePhotograph(const QString &path, QSize decoded,
                                                     QSize centre);

// The first of the photographs a run of `photographs` images would take from `folder` that
// cannot be used, found from their headers and ends without decoding them; the model file
// `output` is no photograph. Nothing when all of them can be used.
std::optional<UnusablePhotograph> firstUnusablePhotograph(const QString &folder,
                                                          const QString &output, int photographs,
                                                          QSize centre);

// True when `path` is the model file `output` (an earlier model kept in the image folder).
bool isModelFile(const QString &path, const QString &output);
