// One list of what can be wrong with a picture, and when a photograph's shape stands beside the
// centre image's.

#include "platform/picturefault.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct ShapeCase {
    const char *name;
    PictureShape shape;
    PictureShape centre;
    std::optional<PictureFault> fault;
};

TEST(ShapeFault, EveryPhotographMustReadAsTheCentreImageDoes) {
    using enum PictureFault;
    const ShapeCase cases[] = {
        {"same size, no tags", {1280, 960, 1}, {1280, 960, 1}, std::nullopt},
        {"same size, same tag", {960, 1280, 6}, {960, 1280, 6}, std::nullopt},
        {"another size", {1281, 960, 1}, {1280, 960, 1}, OtherSize},
        {"stored turned, no tags", {960, 1280, 1}, {1280, 960, 1}, OtherSize},
        {"turned 180 degrees by its tag", {1280, 960, 3}, {1280, 960, 1}, OtherOrientation},
        {"mirrored by its tag", {1280, 960, 2}, {1280, 960, 1}, OtherOrientation},
        {"untagged among tagged", {1280, 960, 1}, {1280, 960, 3}, OtherOrientation},
        {"a quarter turn by its tag", {960, 1280, 6}, {1280, 960, 1}, OtherOrientation},
        {"the centre a quarter turn", {1280, 960, 1}, {960, 1280, 8}, OtherOrientation},
        {"both turned a quarter, other ways", {960, 1280, 6}, {960, 1280, 8}, OtherOrientation},
        {"both turned a quarter, sizes apart", {1280, 960, 6}, {960, 1280, 8}, OtherSize},
        {"another tag and another size", {1000, 960, 3}, {1280, 960, 1}, OtherSize},
        {"no centre to compare", {1280, 960, 3}, {}, std::nullopt},
        {"no picture", {}, {1280, 960, 1}, std::nullopt},
    };
    for (const ShapeCase &c : cases)
        EXPECT_EQ(shapeFault(c.shape, c.centre), c.fault) << c.name;
}

TEST(PictureFaultReason, TheOrientationIsNamedAndWhereTheSizeDiffersOnlyByItsTagSaidSo) {
    EXPECT_EQ(pictureFaultReason(PictureFault::OtherOrientation, {960, 1280, 6}, {1280, 960, 1}),
              "carries the EXIF orientation 6 (shown turned 90 degrees clockwise), the centre "
              "image no EXIF orientation (it is shown as stored). Turned by its tag it is 960 x "
              "1280 pixels, not the size of the centre image (1280 x 960 pixels): the sizes "
              "differ only because of the tags. A camera fixed before the turntable takes every "
              "photograph the same way up, so a photograph tagged otherwise was turned or edited "
              "since, or comes from another scan, and read by its tag it would be traced turned. "
              "Copy it again from the camera, or give it the centre image's orientation.");
    const struct {
        int orientation;
        const char *shown;
    } turns[] = {{2, "mirrored left to right"},
                 {3, "turned 180 degrees"},
                 {4, "mirrored top to bottom"},
                 {5, "mirrored left to right and turned 90 degrees anticlockwise"},
                 {6, "turned 90 degrees clockwise"},
                 {7, "mirrored left to right and turned 90 degrees clockwise"},
                 {8, "turned 90 degrees anticlockwise"}};
    for (const auto &turn : turns) {
        const std::string reason = pictureFaultReason(PictureFault::OtherOrientation, {100, 100, 1},
                                                      {100, 100, turn.orientation});
        EXPECT_TRUE(reason.starts_with("carries no EXIF orientation (it is shown as stored), the "
                                       "centre image the EXIF orientation " +
                                       std::to_string(turn.orientation) + " (shown " + turn.shown +
                                       "). A camera fixed"))
            << reason;
    }
}

} // namespace
