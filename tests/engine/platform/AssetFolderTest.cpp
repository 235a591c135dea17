// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/AssetFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using engine::AssetFolder;
namespace fs = std::filesystem;

namespace {

// A prefix laid out as an installation: bin/ for the executable, share/game/ for its data.
class AssetFolderLayout : public ::testing::Test {
protected:
    // Each test gets its own tree, named after the running test, so tests run side by side do not
    // touch each other's files. The tree is removed before it is made because a run that was
    // killed never reached TearDown. No share/game is made here: each test decides whether it
    // exists.
    void SetUp() override {
        _root = fs::temp_directory_path() /
                ("ll-asset-folder-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(_root);
        fs::create_directories(_root / "prefix/bin");
        fs::create_directories(_root / "build-tree");
    }
    void TearDown() override { fs::remove_all(_root); }

    fs::path _root;
};

TEST_F(AssetFolderLayout, TheInstalledFolderBesideTheExecutableComesFirst) {
    fs::create_directories(_root / "prefix/share/game");
    // Both folders exist, so the answer shows which one wins. The expected path has no ".." in it,
    // and paths compare element by element, so prefix/bin/../share/game would not be equal to it.
    EXPECT_EQ(AssetFolder::Find(_root / "prefix/bin", "../share/game", _root / "build-tree"),
              _root / "prefix/share/game");
}

TEST_F(AssetFolderLayout, WithoutAnInstalledFolderTheBuildTreeIsUsed) {
    struct Case {
        const char* what;
        bool executableKnown;
        bool installedIsAFile;
    };
    // The rows share one tree and must keep their order: the file made for the second row stays,
    // so "nothing installed" has to run first.
    const Case cases[] = {
        {"nothing installed", true, false},
        {"a file where the folder would be", true, true},
        {"the executable's place unknown", false, false},
    };
    for (const Case& c : cases) {
        if (c.installedIsAFile) {
            fs::create_directories(_root / "prefix/share");
            std::ofstream(_root / "prefix/share/game") << "not a folder";
        }
        // An empty path stands for a place that could not be found out.
        const fs::path executableFolder = c.executableKnown ? _root / "prefix/bin" : fs::path();
        EXPECT_EQ(AssetFolder::Find(executableFolder, "../share/game", _root / "build-tree"),
                  _root / "build-tree")
            << c.what;
    }
}

TEST(AssetFolderExecutable, IsTheFolderOfTheRunningProgram) {
    const fs::path folder = AssetFolder::ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(folder / "engine_tests")) << folder;
}

} // namespace
