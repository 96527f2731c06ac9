#pragma once

#include "model/unusablephotograph.h"

#include <QString>
#include <optional>

// Which files of the image folder a run takes as its photographs, told the same way at Start
// (from the headers) and during the run (from the decoded pictures).

// A file and how it read: its decoded size and EXIF orientation, or an empty shape when it gave
// no picture. Returns why it stops the run, or nothing for a usable photograph and for a file
// that is no picture at all (notes, a thumbnail database), which is left out and takes no angle.
// `centre`: how every photograph must read (its size and orientation); an empty shape when there
// is nothing to compare with.
std::optional<UnusablePhotograph> unusablePhotograph(const QString &path, PictureShape decoded,
                                                     PictureShape centre);

// The first of the photographs a run of `photographs` images would take from `folder` that
// cannot be used, found from their headers and ends without decoding them; the model file
// `output` is no photograph. Nothing when all of them can be used.
std::optional<UnusablePhotograph> firstUnusablePhotograph(const QString &folder,
                                                          const QString &output, int photographs,
                                                          PictureShape centre);

// True when `path` is the model file `output` (an earlier model kept in the image folder).
bool isModelFile(const QString &path, const QString &output);
