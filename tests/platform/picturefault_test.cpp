// One list of what can be wrong with a picture, and when a photograph's shape stands beside the
// centre image's.

#include "platform/picturefault.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// shape and centre are a picture size with an EXIF orientation tag, where 1 means no orientation
// tag, as the messages below show. A default shape stands for no picture.
struct ShapeCase {
    const char *name;
    PictureShape shape;
    PictureShape centre;
    // nullopt means the photograph stands beside the centre image without fault.
    std::optional<PictureFault> fault;
};

TEST(ShapeFault, EveryPhotographMustReadAsTheCentreImageDoes) {
    using enum PictureFault;
    // A different tag gives OtherOrientation unless the stored sizes themselves show that both
    // tags describe one upright picture. A size that differs even after the tags are taken into
    // account gives OtherSize. When either picture is missing, nothing is compared.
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
        // A phone's original (stored turned, tagged) beside copies a program turned upright
        // (stored upright, no tag): the stored sizes show the turn, and both show one picture.
        {"a phone's original among upright copies", {960, 1280, 6}, {960, 1280, 1}, std::nullopt},
        {"an upright copy beside the original", {960, 1280, 1}, {960, 1280, 6}, std::nullopt},
        {"turned back the other way", {960, 1280, 8}, {960, 1280, 1}, std::nullopt},
        {"a quarter turn and a mirror", {1280, 960, 5}, {1280, 960, 3}, std::nullopt},
        // The stored sizes cannot tell: a square picture, a half turn, a mirror.
        {"square, a quarter turn apart", {960, 960, 6}, {960, 960, 1}, OtherOrientation},
        {"a mirror of a quarter turn", {960, 1280, 7}, {960, 1280, 5}, OtherOrientation},
        {"another tag and another size", {1000, 960, 3}, {1280, 960, 1}, OtherSize},
        {"no centre to compare", {1280, 960, 3}, {}, std::nullopt},
        {"no picture", {}, {1280, 960, 1}, std::nullopt},
    };
    // The case name is printed on failure, since all cases run in one test.
    for (const ShapeCase &c : cases)
        EXPECT_EQ(shapeFault(c.shape, c.centre), c.fault) << c.name;
}

TEST(PictureFaultReason, TheOrientationIsNamedAndWhereTheSizeDiffersOnlyByItsTagSaidSo) {
    // In this case the sizes differ only because of the tags, so the message names both tags and
    // adds a sentence saying so.
    EXPECT_EQ(pictureFaultReason(PictureFault::OtherOrientation, {960, 1280, 6}, {1280, 960, 1}),
              "carries the EXIF orientation 6 (shown turned 90 degrees clockwise), the centre "
              "image no EXIF orientation (it is shown as stored). Turned by its tag it is 960 x "
              "1280 pixels, not the size of the centre image (1280 x 960 pixels): the sizes "
              "differ only because of the tags. A camera fixed before the turntable takes every "
              "photograph the same way up, so a photograph tagged otherwise was turned or edited "
              "since, or comes from another scan, and read by its tag it would be traced turned. "
              "Copy it again from the camera, or give it the centre image's orientation.");
    // A half turn or a mirror: the picture may have been turned with its tag, or its tag
    // changed alone; the message holds for both.
    EXPECT_EQ(pictureFaultReason(PictureFault::OtherOrientation, {1280, 960, 3}, {1280, 960, 1}),
              "carries the EXIF orientation 3 (shown turned 180 degrees), the centre image no "
              "EXIF orientation (it is shown as stored). A camera fixed before the turntable "
              "takes every photograph the same way up, so this photograph or the centre image was "
              "turned or mirrored since, or only a tag was changed, and the sizes cannot tell "
              "which: Tolvex cannot know that it shows what the centre image shows. Use the "
              "photographs as the camera "
              "wrote them, or turn every one of them (the centre and edge images too) with the "
              "same program, so that all carry one orientation.");
    // The wording that each tag from 2 to 8 adds after "shown".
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
        // The pictures are square, so even quarter turns cannot show in the sizes, and the message
        // takes the form used when the sizes cannot tell. Here it is the centre that carries the
        // tag.
        const std::string reason = pictureFaultReason(PictureFault::OtherOrientation, {100, 100, 1},
                                                      {100, 100, turn.orientation});
        // Only the opening of the message is compared, up to where the wording for every tag is
        // the same.
        EXPECT_TRUE(reason.starts_with("carries no EXIF orientation (it is shown as stored), the "
                                       "centre image the EXIF orientation " +
                                       std::to_string(turn.orientation) + " (shown " + turn.shown +
                                       "). A camera fixed before the turntable takes every "
                                       "photograph the same way up, so this photograph or "
                                       "the centre image was turned or mirrored since"))
            << reason;
    }
}

} // namespace
