#include "platform/picturefault.h"

#include "platform/numbertext.h"

#include <array>

namespace {

std::string sizeText(int width, int height) { return Str(width) + " x " + Str(height) + " pixels"; }

// Orientations 5 to 8 lay the stored rows as columns.
bool swapsAxes(int orientation) { return orientation >= 5 && orientation <= 8; }

// The EXIF orientation in words, as the picture is shown.
std::string orientationText(int orientation) {
    static constexpr std::array<const char *, 8> turns = {
        "",
        "mirrored left to right",
        "turned 180 degrees",
        "mirrored top to bottom",
        "mirrored left to right and turned 90 degrees anticlockwise",
        "turned 90 degrees clockwise",
        "mirrored left to right and turned 90 degrees clockwise",
        "turned 90 degrees anticlockwise"};
    if (orientation < 2 || orientation > 8)
        return "no EXIF orientation (it is shown as stored)";
    return "the EXIF orientation " + Str(orientation) + " (shown " +
           turns[static_cast<std::size_t>(orientation - 1)] + ")";
}

std::string otherOrientationReason(const PictureShape &shape, const PictureShape &centre) {
    std::string text = "carries " + orientationText(shape.orientation) + ", the centre image " +
                       orientationText(centre.orientation) + ". ";
    // Stored the way the centre image is, and only shown otherwise: its tag alone turns it.
    if (shape.width != centre.width || shape.height != centre.height)
        return text + "Turned by its tag it is " + sizeText(shape.width, shape.height) +
               ", not the size of the centre image (" + sizeText(centre.width, centre.height) +
               "): the sizes differ only because of the tags. A camera fixed before the "
               "turntable takes every photograph the same way up, so a photograph tagged "
               "otherwise was turned or edited since, or comes from another scan, and read by "
               "its tag it would be traced turned. Copy it again from the camera, or give it the "
               "centre image's orientation.";
    // A half turn or a mirror leaves the size as it was: a copy turned or mirrored by a program
    // (its pixels and its tag changed together) cannot be told from one whose tag alone changed.
    return text + "A camera fixed before the turntable takes every photograph "
                  "the same way up, so this photograph or the centre image was turned or mirrored "
                  "since, or only a tag was changed, and the sizes cannot tell which: Tolvex "
                  "cannot know that it shows what the centre image shows. Use the photographs as "
                  "the camera wrote them, or turn every one of them (the centre and edge images "
                  "too) with the same program, so that all carry one orientation.";
}

} // namespace

std::optional<PictureFault> shapeFault(const PictureShape &shape, const PictureShape &centre) {
    if (!shape.known() || !centre.known())
        return std::nullopt;
    const bool sameSize = shape.width == centre.width && shape.height == centre.height;
    if (shape.orientation == centre.orientation)
        return sameSize ? std::nullopt : std::optional(PictureFault::OtherSize);
    const bool otherAxes = swapsAxes(shape.orientation) != swapsAxes(centre.orientation);
    // Tags a quarter turn apart that show one size: the stored pixels are turned a quarter
    // against the centre image's, as a program that turns a phone's photograph upright leaves
    // it, and read by their tags both show the same way up. A square picture cannot show that.
    if (sameSize && otherAxes && shape.width != shape.height)
        return std::nullopt;
    // Otherwise refused for the tag when the tags alone can make the sizes differ.
    const bool turnedSize =
        shape.width == centre.height && shape.height == centre.width && otherAxes;
    return sameSize || turnedSize ? PictureFault::OtherOrientation : PictureFault::OtherSize;
}

std::string pictureFaultReason(PictureFault fault, const PictureShape &shape,
                               const PictureShape &centre) {
    switch (fault) {
    case PictureFault::CannotOpen:
        return "cannot be opened: it was moved or deleted, or you may not read it.";
    case PictureFault::Empty:
        return "is empty: the file holds no bytes, as in a copy that was never finished. Copy it "
               "again from the camera.";
    case PictureFault::TooLarge:
        return "is too large to open: " + sizeText(shape.width, shape.height) + ".";
    case PictureFault::Damaged:
        return "is damaged: its picture data ends early or is corrupt, as in a copy that was cut "
               "short. Copy it again from the camera.";
    case PictureFault::UnknownFormat:
        return "is named or made like a picture, but cannot be read as one: it is damaged or in "
               "a format Tolvex does not read. Save it as JPEG or PNG.";
    case PictureFault::NotAPicture:
        return "is not a picture: a run leaves it out.";
    case PictureFault::OtherSize:
        return "is " + sizeText(shape.width, shape.height) +
               ", not the size of the centre image (" + sizeText(centre.width, centre.height) +
               "), so its rows would not match the calibration. Take every photograph with the "
               "same camera settings.";
    case PictureFault::OtherOrientation:
        return otherOrientationReason(shape, centre);
    }
    return {};
}
