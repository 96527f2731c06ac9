/*
 * Checks listSegmentFiles and namesInOrder. A listing gives the full paths of the non-hidden
 * regular files in a folder, or of links to them. Paths are sorted so that runs of digits compare
 * by numeric value and other text compares case-insensitively, with ties settled by the exact
 * name. Each fixture test works in a fresh folder under the system temporary directory, named by
 * process id and test name, and removed in TearDown.
 */
#include "platform/folderlisting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FolderListingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("tolvex-listing-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears anything left by an earlier run that had the same process id and test name.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Only the name matters. The temporary stream is closed at the end of the statement, so the
    // file exists at once.
    void makeFile(const std::string &name) { std::ofstream(folder / name) << "x"; }

    // Builds the expected list in the form listSegmentFiles returns, with each name joined to the
    // folder path.
    std::vector<std::string> paths(const std::vector<std::string> &names) const {
        std::vector<std::string> out;
        for (const std::string &name : names)
            out.push_back((folder / name).string());
        return out;
    }

    fs::path folder;
};

TEST_F(FolderListingTest, ListsFilesOnlyInCaseInsensitiveNumberOrder) {
    for (const char *name : {"img10.jpg", "IMG2.jpg", "img1.jpg", "a.JPG", "A.jpg", "Zeta", "b"})
        makeFile(name);
    makeFile(".DS_Store");
    makeFile(".hidden.jpg");
    fs::create_directory(folder / "sub");
    fs::create_directory(folder / "Middle");
    fs::create_directory(folder / ".dotfolder");

    // A.jpg and a.JPG are equal ignoring case, so exact bytes decide, and 'A' (65) comes before
    // 'a' (97). IMG2 comes before img10 by number. Dot files and all folders, Middle included, are
    // left out.
    EXPECT_EQ(listSegmentFiles(folder.string()),
              paths({"A.jpg", "a.JPG", "b", "img1.jpg", "IMG2.jpg", "img10.jpg", "Zeta"}));
}

// A capture script's unpadded names, written in the order a shell loop gives: taken 1 to 320.
TEST_F(FolderListingTest, UnpaddedNumbersAreTakenInNumberOrder) {
    std::vector<std::string> names;
    for (int i = 1; i <= 320; ++i)
        names.push_back("step_num" + std::to_string(i) + ".jpg");
    // 97 and 320 share no factor, so (i * 97) % 320 visits each index exactly once. The files are
    // therefore made in a scrambled order.
    for (std::size_t i = 0; i < names.size(); ++i)
        makeFile(names[(i * 97) % names.size()]);
    EXPECT_EQ(listSegmentFiles(folder.string()), paths(names));
}

// Padded names of one width, and names without numbers, keep the order the folder always had:
// case-insensitive text, ties by the exact name.
TEST_F(FolderListingTest, PaddedNamesKeepTheirTextOrder) {
    std::vector<std::string> names;
    for (int i = 0; i < 120; ++i) {
        char name[32];
        // Every name has four digits; every third one has an upper-case prefix, and every even one
        // an upper-case extension.
        std::snprintf(name, sizeof name, "%s%04d.%s", i % 3 == 0 ? "SEG" : "seg", i,
                      i % 2 ? "png" : "PNG");
        names.push_back(name);
    }
    for (const char *name : {"shot_a.jpg", "Shot_B.jpg", "shot-c.jpg", "shot.jpg", "SHOT.jpg"})
        names.push_back(name);
    for (const std::string &name : names)
        makeFile(name);
    // Lowers each byte. The cast to unsigned char keeps tolower defined for bytes above 127.
    auto lowered = [](std::string s) {
        for (char &c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // The reference order is case-insensitive text with exact text for ties. With padding of one
    // width, this is also number order.
    std::sort(names.begin(), names.end(), [&](const std::string &a, const std::string &b) {
        return lowered(a) != lowered(b) ? lowered(a) < lowered(b) : a < b;
    });
    EXPECT_EQ(listSegmentFiles(folder.string()), paths(names));
}

struct OrderCase {
    const char *first, *second;
};

class NameOrder : public ::testing::TestWithParam<OrderCase> {};

// `first` comes before `second`, and never the other way round.
TEST_P(NameOrder, FirstComesBeforeSecond) {
    EXPECT_TRUE(namesInOrder(GetParam().first, GetParam().second));
    // Checking both directions shows the order is strict.
    EXPECT_FALSE(namesInOrder(GetParam().second, GetParam().first));
}

// In a2b10 against a10b2, the first numbers (2 and 10) decide before the later ones are reached.
// In seg_007 against seg_7 the values are equal, so exact text decides, with '0' (48) before '7'
// (55). The 23-digit and 24-digit names are beyond 64-bit integers. In a1 against a_, '1' (49)
// comes before '_' (95).
INSTANTIATE_TEST_SUITE_P(
    Names, NameOrder,
    ::testing::Values(OrderCase{"step_num2.jpg", "step_num10.jpg"},
                      OrderCase{"Step_Num9.JPG", "step_num10.jpg"}, OrderCase{"img99", "img100"},
                      OrderCase{"a2b10", "a10b2"}, OrderCase{"a2b2", "a2b10"},
                      // Equal by value: the exact text decides, one way only.
                      OrderCase{"seg_007.png", "seg_7.png"}, OrderCase{"seg_07x", "seg_7y"},
                      OrderCase{"A.jpg", "a.jpg"},
                      // Beyond any integer type.
                      OrderCase{"s99999999999999999999999", "s100000000000000000000000"},
                      OrderCase{"s00000000000000000000009", "s10"},
                      // A digit against a letter compares as text, as before.
                      OrderCase{"a1", "a_"}, OrderCase{"a9.jpg", "aa.jpg"},
                      OrderCase{"img", "img1"}, OrderCase{"x0", "x00"}));

// Holds for the empty name too, so sorting with this comparison sees equal names as equivalent.
TEST(NameOrderSelf, NoNameComesBeforeItself) {
    for (const char *name : {"", "a", "step_num10.jpg", "007", "Shot"})
        EXPECT_FALSE(namesInOrder(name, name)) << name;
}

TEST_F(FolderListingTest, TiesAreBrokenByExactName) {
    for (const char *name : {"shot.jpg", "SHOT.jpg", "Shot.jpg", "sHot.jpg"})
        makeFile(name);
    // All four names are equal ignoring case, so byte order decides: 'S' (83) comes before 's'
    // (115), and within those, 'H' comes before 'h'.
    EXPECT_EQ(listSegmentFiles(folder.string()),
              paths({"SHOT.jpg", "Shot.jpg", "sHot.jpg", "shot.jpg"}));
}

// Only regular files are photographs: a pipe would make whoever opens it wait for a writer for
// good. A link counts as the file it leads to.
TEST_F(FolderListingTest, ListsRegularFilesAndLinksToThemOnly) {
    makeFile("seg1.png");
    makeFile("seg3.png");
    ASSERT_EQ(::mkfifo((folder / "seg2.png").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink(folder / "seg3.png", folder / "seg4.png");
    fs::create_symlink(folder / "pipe", folder / "seg5.png");
    fs::create_symlink(folder / "gone.png", folder / "seg6.png");
    fs::create_directory(folder / "sub");
    fs::create_symlink(folder / "sub", folder / "seg7.png");

    // seg2 is a pipe, seg5 links to a pipe, seg6 links to nothing and seg7 links to a folder, so
    // all four are dropped. seg4 is listed under its own link path.
    EXPECT_EQ(listSegmentFiles(folder.string()), paths({"seg1.png", "seg3.png", "seg4.png"}));
}

TEST_F(FolderListingTest, FolderWithOnlyFoldersAndDotFilesIsEmpty) {
    fs::create_directory(folder / "a");
    makeFile(".b");
    EXPECT_TRUE(listSegmentFiles(folder.string()).empty());
}

TEST_F(FolderListingTest, MissingFolderOrFileGivesEmptyList) {
    // A missing path, a regular file and an empty string each give an empty list rather than an
    // error.
    EXPECT_TRUE(listSegmentFiles((folder / "missing").string()).empty());
    makeFile("plain.jpg");
    EXPECT_TRUE(listSegmentFiles((folder / "plain.jpg").string()).empty());
    EXPECT_TRUE(listSegmentFiles("").empty());
}

} // namespace
