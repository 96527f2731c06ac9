#include "platform/folderlisting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FolderListingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 ("tolvex-listing-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void makeFile(const std::string &name) { std::ofstream(folder / name) << "x"; }

    std::vector<std::string> paths(const std::vector<std::string> &names) const {
        std::vector<std::string> out;
        for (const std::string &name : names)
            out.push_back((folder / name).string());
        return out;
    }

    fs::path folder;
};

TEST_F(FolderListingTest, ListsFilesOnlyInCaseInsensitiveOrder) {
    for (const char *name : {"img10.jpg", "IMG2.jpg", "img1.jpg", "a.JPG", "A.jpg", "Zeta", "b"})
        makeFile(name);
    makeFile(".DS_Store");
    makeFile(".hidden.jpg");
    fs::create_directory(folder / "sub");
    fs::create_directory(folder / "Middle");
    fs::create_directory(folder / ".dotfolder");

    EXPECT_EQ(listSegmentFiles(folder.string()),
              paths({"A.jpg", "a.JPG", "b", "img1.jpg", "img10.jpg", "IMG2.jpg", "Zeta"}));
}

TEST_F(FolderListingTest, TiesAreBrokenByExactName) {
    for (const char *name : {"shot.jpg", "SHOT.jpg", "Shot.jpg", "sHot.jpg"})
        makeFile(name);
    EXPECT_EQ(listSegmentFiles(folder.string()),
              paths({"SHOT.jpg", "Shot.jpg", "sHot.jpg", "shot.jpg"}));
}

TEST_F(FolderListingTest, FolderWithOnlyFoldersAndDotFilesIsEmpty) {
    fs::create_directory(folder / "a");
    makeFile(".b");
    EXPECT_TRUE(listSegmentFiles(folder.string()).empty());
}

TEST_F(FolderListingTest, MissingFolderOrFileGivesEmptyList) {
    EXPECT_TRUE(listSegmentFiles((folder / "missing").string()).empty());
    makeFile("plain.jpg");
    EXPECT_TRUE(listSegmentFiles((folder / "plain.jpg").string()).empty());
    EXPECT_TRUE(listSegmentFiles("").empty());
}

} // namespace
