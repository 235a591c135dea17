// SPDX-License-Identifier: GPL-3.0-or-later
// A game's data folder is looked at before anything loads: each entry it lacks, or holds broken,
// is named once; a complete folder passes.
#include "engine/platform/AssetCheck.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using engine::AssetCheck;
namespace fs = std::filesystem;

namespace {

// Builds a small data folder on disk, damages it in one way per case and compares the reported
// problems with the exact list expected. The parameterised test first makes a complete folder,
// then lets the case break it, then runs the check against the entries listed here. An entry
// ending in a slash is expected to be a folder with something in it, any other a file that is not
// empty.
const std::vector<std::string> kRequired = {"Resources/Sprites/", "Sounds/Master.json"};

// A complete folder: a sprite in Sprites and a bank with something in it.
void Complete(const fs::path& root) {
    // The folders must come first, since opening an output stream does not create missing parents.
    // Each temporary stream closes at the end of its statement, so the content is written before
    // the check runs.
    fs::create_directories(root / "Resources/Sprites");
    std::ofstream(root / "Resources/Sprites/Run.svg") << "<svg/>";
    fs::create_directories(root / "Sounds");
    std::ofstream(root / "Sounds/Master.json") << "{}";
}

struct Broken {
    const char* name;
    std::function<void(const fs::path& root)> breakIt;
    // The full list expected, in order; empty means the folder passes.
    std::vector<std::string> problems;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in a failure
// message instead of its raw bytes.
void PrintTo(const Broken& broken, std::ostream* out) {
    *out << broken.name;
}

// The result becomes part of the test's name, so names in the table must be unique and free of
// spaces and punctuation.
std::string PrintName(const ::testing::TestParamInfo<Broken>& info) {
    return info.param.name;
}

class ADataFolder : public ::testing::TestWithParam<Broken> {
protected:
    testing_support::TempDir dir;
};

TEST_P(ADataFolder, NamesWhatIsWrong) {
    // A folder inside the temporary one, so a case can delete it or put a file in its place while
    // the temporary folder itself remains.
    const fs::path root = dir.path() / "data";
    Complete(root);
    GetParam().breakIt(root);
    EXPECT_EQ(AssetCheck::Problems(root.string(), kRequired), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    AssetCheck, ADataFolder,
    ::testing::Values(Broken{"Complete", [](const fs::path&) {}, {}},
                      Broken{"Missing",
                             [](const fs::path& root) { fs::remove_all(root); },
                             {"the folder itself (missing)"}},
                      Broken{"AFileForTheFolder",
                             [](const fs::path& root) {
                                 // The folder has to go before a file can take the same path.
                                 fs::remove_all(root);
                                 std::ofstream(root) << "x";
                             },
                             {"the folder itself (not a folder)"}},
                      Broken{"AFolderMissing",
                             [](const fs::path& root) { fs::remove_all(root / "Resources"); },
                             {"Resources/Sprites/ (missing)"}},
                      Broken{"AFolderEmpty",
                             [](const fs::path& root) { fs::remove(root / "Resources/Sprites/Run.svg"); },
                             {"Resources/Sprites/ (empty)"}},
                      Broken{"AFileEmptyAndAFolderAFile",
                             [](const fs::path& root) {
                                 // Truncating leaves the file in place with no content. The bank
                                 // is damaged first here, yet the sprites are expected first:
                                 // problems follow the order of kRequired.
                                 std::ofstream(root / "Sounds/Master.json", std::ios::trunc).flush();
                                 fs::remove_all(root / "Resources/Sprites");
                                 std::ofstream(root / "Resources/Sprites") << "x";
                             },
                             {"Resources/Sprites/ (not a folder)", "Sounds/Master.json (empty)"}},
                      Broken{"AFolderForAFile",
                             [](const fs::path& root) {
                                 fs::remove(root / "Sounds/Master.json");
                                 fs::create_directories(root / "Sounds/Master.json");
                             },
                             {"Sounds/Master.json (not a file)"}}),
    PrintName);

TEST(AssetCheck, NothingRequiredIsNeverAProblem) {
    // With nothing required, even a folder that does not exist is not reported as missing.
    EXPECT_TRUE(AssetCheck::Problems("/no/such/folder", {}).empty());
}

} // namespace
