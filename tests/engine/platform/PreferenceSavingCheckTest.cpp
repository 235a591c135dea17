// SPDX-License-Identifier: GPL-3.0-or-later
// A launch tries a save's writing before anything is at stake: where it cannot be written the
// store says so once and keeps everything in memory; where it can, nothing is left behind.
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "support/NoRoomToWrite.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using engine::PreferenceStore;
namespace fs = std::filesystem;

namespace {

using testsupport::NoRoomToWrite;

// One way for a save to fail, and the parameter of the suite below.
struct Unwritable {
    const char* name;
    // Makes the preference path unwritable inside the folder, and returns the path; empty to skip.
    std::function<std::string(const fs::path& folder)> arrange;
    // What the one warning says of the cause.
    const char* cause;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const Unwritable& way, std::ostream* out) {
    *out << way.name;
}

// The result becomes part of the test's name, so each case's name has to be unique and free of
// spaces and punctuation.
std::string PrintName(const ::testing::TestParamInfo<Unwritable>& info) {
    return info.param.name;
}

class SavingThatCannotBeWritten : public ::testing::TestWithParam<Unwritable> {
protected:
    // GoogleTest builds a new fixture for each parameter, so the warnings counted and the folder
    // used belong to one case alone.
    engine::LogCapture log;
    testing_support::TempDir dir;
};

TEST_P(SavingThatCannotBeWritten, WarnsOnceAndKeepsEverythingInMemory) {
    const std::string path = GetParam().arrange(dir.path());
    if (path.empty()) GTEST_SKIP() << "run as root, whom a folder's mode does not stop";
    std::optional<NoRoomToWrite> full;
    // The case is recognised by its name, so renaming it in the list below would leave the disk
    // with room and the save would succeed. The restriction has to be in force before the check
    // and lasts until the reset.
    if (std::string(GetParam().name) == "FullDisk") full.emplace();
    PreferenceStore store(path);
    store.SetInt("Coins", 7);
    EXPECT_FALSE(store.CheckSaving());
    EXPECT_FALSE(store.savesToFile());
    // Save fails as well but adds no warning: the count of one below covers making the store, the
    // check and this call.
    EXPECT_FALSE(store.Save());
    full.reset();
    EXPECT_EQ(log.WarningCount(), 1);
    EXPECT_TRUE(log.Contains("Preferences cannot be saved")) << log.texts().front();
    EXPECT_TRUE(log.Contains(GetParam().cause)) << log.texts().front();
    EXPECT_EQ(store.GetInt("Coins"), 7);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_FALSE(fs::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Preferences, SavingThatCannotBeWritten,
                         ::testing::Values(Unwritable{"FolderIsAFile",
                                                      [](const fs::path& folder) {
                                                          // The temporary stream closes at the end of this
                                                          // statement, so a plain file named "folder" is in
                                                          // place before the path beneath it is used.
                                                          std::ofstream(folder / "folder")
                                                              << "a file where the folder should be";
                                                          return (folder / "folder" / "prefs.json").string();
                                                      },
                                                      "Not a directory"},
                                           Unwritable{"ReadOnlyFolder",
                                                      [](const fs::path& folder) {
                                                          // Root may write into a folder whatever its mode, so
                                                          // this case could not fail as intended; the empty
                                                          // path makes the test skip.
                                                          if (::geteuid() == 0) return std::string();
                                                          // Mode 0555 lets the folder be listed and searched
                                                          // but not written to, so no file can be created in
                                                          // it.
                                                          fs::create_directories(folder / "locked");
                                                          ::chmod((folder / "locked").c_str(), 0555);
                                                          return (folder / "locked" / "prefs.json").string();
                                                      },
                                                      "Permission denied"},
                                           Unwritable{"FullDisk",
                                                      [](const fs::path& folder) {
                                                          // Nothing is wrong with this path or its folder; the
                                                          // failure comes from the NoRoomToWrite object the
                                                          // test sets up for this case.
                                                          return (folder / "prefs.json").string();
                                                      },
                                                      "File too large"}),
                         PrintName);

TEST(PreferenceSavingCheck, AWritableFolderPassesAndKeepsNothingOfTheTry) {
    engine::LogCapture log;
    testing_support::TempDir dir;
    // The folder "new" does not exist yet, so the check has to pass for a path whose folder is
    // still to be made.
    const std::string path = dir.File("new/prefs.json");
    PreferenceStore store(path);
    store.SetInt("Coins", 3);
    EXPECT_TRUE(store.CheckSaving());
    EXPECT_TRUE(store.savesToFile());
    EXPECT_EQ(log.WarningCount(), 0);
    // The value set above is still only in memory: a passing check is no save, and the file first
    // appears with the Save below.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    ASSERT_TRUE(store.Save());
    // The first store is still alive and holds the file's lock, so this one can only read and
    // warns of it; the warnings therefore have to be counted before this line.
    EXPECT_EQ(PreferenceStore(path).GetInt("Coins"), 3);
}

TEST(PreferenceSavingCheck, AnExistingFileIsLeftAsItWas) {
    engine::LogCapture log;
    testing_support::TempDir dir;
    const std::string path = dir.File("prefs.json");
    {
        // The inner scope ends this store, and with it its lock on the file, before the next store
        // opens the same path.
        PreferenceStore first(path);
        first.SetInt("Coins", 5);
        ASSERT_TRUE(first.Save());
    }
    PreferenceStore store(path);
    store.SetInt("Coins", 6);
    EXPECT_TRUE(store.CheckSaving());
    // The file still holds 5 while the store holds 6, which shows that the check did not write the
    // store's values over it.
    EXPECT_EQ(PreferenceStore(path).GetInt("Coins"), 5);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

// A path the store already leaves alone has had its one warning; the check adds none.
TEST(PreferenceSavingCheck, APathLeftAloneGivesNoSecondWarning) {
    engine::LogCapture log;
    testing_support::TempDir dir;
    // The path names the folder itself, so the store gives it up, with its warning, before the
    // check is asked.
    PreferenceStore store(dir.path().string());
    EXPECT_FALSE(store.CheckSaving());
    EXPECT_EQ(log.WarningCount(), 1);
}

TEST(PreferenceSavingCheck, AStoreInMemoryAlwaysPasses) {
    engine::LogCapture log;
    // Made without a path, the store has no file to try, so there is nothing that could fail or be
    // warned about.
    PreferenceStore store;
    EXPECT_TRUE(store.CheckSaving());
    EXPECT_EQ(log.WarningCount(), 0);
}

} // namespace
