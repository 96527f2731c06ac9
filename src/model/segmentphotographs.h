#pragma once

#include "model/unusablephotograph.h"
#include "platform/filestamp.h"

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Which files of the image folder a run takes as its photographs, told the same way by the
// folder step, the previews, Start (from the headers) and the run (from the decoded pictures).

// The files chosen for a scan that are no segment photographs, wherever they lie.
struct ChosenFiles {
    QString centre, edge; // the calibration pictures of steps 1 and 3
    QString output;       // the model file
};

// The files of `folder` that may be photographs of the scan, in name order: the chosen centre
// and edge pictures and the model file are left out (a folder of everything the camera took
// holds them too), and the calibration pictures among them counted.
struct SegmentFiles {
    std::vector<QString> files;
    int calibrationPictures = 0;
};
SegmentFiles segmentFiles(const QString &folder, const ChosenFiles &chosen);

// A file and how it read: its decoded size and EXIF orientation, or an empty shape when it gave
// no picture. Returns why it stops the run, or nothing for a usable photograph and for a file
// that is no picture at all (notes, a thumbnail database), which is left out and takes no angle.
// `centre`: how every photograph must read (its size and orientation); an empty shape when there
// is nothing to compare with.
std::optional<UnusablePhotograph> unusablePhotograph(const QString &path, PictureShape decoded,
                                                     PictureShape centre);

// True for a file that is no picture and is neither named nor made like one: it is never
// counted as an image.
bool isNoPicture(const QString &path);

// Told before each file is read: its number (from 1) and how many files the check expects to
// read (more are read when some are no pictures). True stops the check where it is.
using CheckProgress = std::function<bool(int file, int files)>;

// The first `upTo` of `files` that are pictures or meant as pictures: the images of the folder.
// Each file's header is read; a stop leaves out the files not yet read.
std::vector<QString> photographFiles(const std::vector<QString> &files, int upTo,
                                     const CheckProgress &fileReached = {});

// The usable photographs as Start's check saw them, by path: a run stops at one that has changed
// since.
using PhotographStamps = std::map<QString, FileStamp>;

// What Start learns of the photographs a run of `photographs` images would take from `folder`,
// from their headers and ends, without decoding them.
struct PhotographsCheck {
    // The first that cannot be used; nothing when all of them can.
    std::optional<UnusablePhotograph> unusable;
    // The file names of the usable photographs, up to `photographs`, in name order.
    std::vector<std::string> names;
    PhotographStamps seen; // each usable photograph, stamped before it was read
    // The file names after the last of them, once `photographs` were found: none was read.
    std::vector<std::string> past;
};
PhotographsCheck checkPhotographs(const QString &folder, const ChosenFiles &chosen, int photographs,
                                  PictureShape centre, const CheckProgress &fileReached = {});
