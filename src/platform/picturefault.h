#pragma once

#include <optional>
#include <string>

// What can be wrong with a picture file: one list, and one sentence per case, for every place
// that opens one (a calibration picture chosen to open, Start's look at the segment photographs,
// the run, the previews).
enum class PictureFault {
    CannotOpen,       // gone, its folder gone, or no permission to read it
    Empty,            // named like a picture, and 0 bytes long
    TooLarge,         // more pixels than a picture may hold
    Damaged,          // its header reads; its picture data ends early or is corrupt
    UnknownFormat,    // named or made like a picture, but no reader of this program reads it
    NotAPicture,      // neither named nor made like a picture
    OtherSize,        // a photograph not of the centre image's size
    OtherOrientation, // a photograph whose EXIF orientation may show it otherwise than the centre
};

// How a picture reads: its size with its EXIF orientation applied, and that orientation as EXIF
// numbers it (1 as stored, 2-8 mirrored or turned; 1 also for a picture without the tag). An
// empty size: not known.
struct PictureShape {
    int width = 0;
    int height = 0;
    int orientation = 1;

    bool known() const { return width > 0 && height > 0; }
    bool operator==(const PictureShape &) const = default;
};

// Why a picture of `shape` cannot stand beside a centre image of `centre` in one scan: another
// orientation (every photograph must show the way the centre image does) or another size;
// nothing when it can, or when either is not known. Tags a quarter turn apart are taken where
// the pictures show one size: their stored pixels were turned to match.
std::optional<PictureFault> shapeFault(const PictureShape &shape, const PictureShape &centre);

// The sentence for `fault` as it follows the file's name ("is damaged: ..."). `shape`: what the
// file tells of itself; `centre`: the centre image's, for the faults that compare with it.
std::string pictureFaultReason(PictureFault fault, const PictureShape &shape,
                               const PictureShape &centre);
