// SPDX-License-Identifier: GPL-3.0-or-later
// The logs of the last runs in a window: every line the game logs, the last five runs kept, each
// cut at its bound with a line that says so, and a log that cannot be kept costing one warning on
// standard error and nothing that was there.
#include "platform/RunLog.h"
#include "engine/core/Log.h"
#include "support/CaseName.h"
#include "support/NoRoomToWrite.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using engine::RunLog;
namespace fs = std::filesystem;

namespace {

// The file's bytes exactly as they are. A file that is missing or cannot be opened gives an empty
// string, the same as an empty file, so a check through here fails on the text and not on the
// opening.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The newline that ends a line is dropped and adds no empty entry after the last, so the size is
// the number of lines written.
std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(Read(file));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A directory iterator gives its entries in no set order, hence the sort before names are
// compared. It throws where the folder does not exist.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The stream is a temporary, closed at the end of the statement, so the text is in the file before
// a run starts. It makes no folders: the parent has to exist already.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A line of about a hundred bytes, numbered.
std::string LineOf(int run, int line) {
    return "run " + std::to_string(run) + " line " + std::to_string(line) + " " + std::string(80, 'x');
}

struct Case {
    const char* words;
    // Lays out the folder's parent before the runs; false skips (a folder's mode does not stop root).
    std::function<bool(const fs::path& parent)> arrange;
    int runs;
    int linesPerRun;
    size_t most;
    // The log still opens on a full disk; it is the writing that fails, so Open is expected to
    // return true for such a case although there is a warning.
    bool fullDisk;
    // Warnings on standard error, all runs together.
    int warnings;
    std::function<void(const fs::path& folder, const std::string& errors)> check;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// without it a failure shows the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.words;
}

const fs::path kFolder = "state/Laserline";

const Case kCases[] = {
    {"a first run", [](const fs::path&) { return true; }, 1, 3, RunLog::kMostBytes, false, 0,
     [](const fs::path& folder, const std::string&) {
         EXPECT_EQ(Names(folder), std::vector<std::string>{"laserline.log"});
         const std::vector<std::string> lines = Lines(folder / "laserline.log");
         // The opening line, three lines of the run and its closing warning: 1 + 3 + 1. The ASSERT
         // leaves only this lambda, in time to keep the indexing below in range.
         ASSERT_EQ(lines.size(), 5u);
         EXPECT_EQ(lines[0].rfind("[info] Log of the run started ", 0), 0u) << lines[0];
         EXPECT_EQ(lines[1], "[info] " + LineOf(1, 0));
         EXPECT_EQ(lines[3], "[info] " + LineOf(1, 2));
         EXPECT_EQ(lines[4], "[warning] run 1 ends");
     }},
    {"seven runs, two more than are kept", [](const fs::path&) { return true; }, 7, 1, RunLog::kMostBytes,
     false, 0,
     [](const fs::path& folder, const std::string&) {
         EXPECT_EQ(Names(folder),
                   (std::vector<std::string>{"laserline.log", "laserline.log.1", "laserline.log.2",
                                             "laserline.log.3", "laserline.log.4"}));
         // Age 0 is the newest: it holds run 7 and age 4 holds run 3, so runs 1 and 2 are the ones
         // dropped.
         for (int age = 0; age < RunLog::kKept; ++age) {
             const std::vector<std::string> lines = Lines(folder / RunLog::FileName("laserline", age));
             ASSERT_EQ(lines.size(), 3u) << age;
             EXPECT_EQ(lines[1], "[info] " + LineOf(7 - age, 0)) << age;
         }
     }},
    {"a run that logs more than its bound", [](const fs::path&) { return true; }, 1, 12000,
     RunLog::kMostBytes, false, 0,
     [](const fs::path& folder, const std::string&) {
         const fs::path file = folder / "laserline.log";
         EXPECT_LE(fs::file_size(file), 1000000u);
         EXPECT_GT(fs::file_size(file), 1000000u - 200u);
         const std::vector<std::string> lines = Lines(file);
         ASSERT_GT(lines.size(), 100u);
         // The warning that run 1 ends came after the cut, so it must not be in the file.
         EXPECT_EQ(lines.back(), "[warning] The log stops here: it has reached its bound; the run went on");
         // Whole lines up to the cut, in order.
         for (size_t i = 1; i + 1 < lines.size(); ++i)
             ASSERT_EQ(lines[i], "[info] " + LineOf(1, static_cast<int>(i - 1))) << i;
     }},
    {"a file where the folder belongs",
     [](const fs::path& parent) {
         // As a plain file, the parent of the log folder makes creating state/Laserline fail.
         Write(parent / "state", "notes of mine");
         return true;
     },
     1, 3, RunLog::kMostBytes, false, 1,
     [](const fs::path& folder, const std::string& errors) {
         EXPECT_EQ(Read(folder.parent_path()), "notes of mine");
         EXPECT_NE(errors.find("Not a directory"), std::string::npos) << errors;
     }},
    {"a folder where the oldest log goes",
     [](const fs::path& parent) {
         // This also makes the folder the earlier logs are written into below. The file put inside
         // keeps the directory from being empty, so a plain remove cannot clear the way.
         fs::create_directories(parent / kFolder / "laserline.log.4");
         Write(parent / kFolder / "laserline.log.4" / "keep", "mine");
         for (int age = 0; age < 4; ++age)
             Write(parent / kFolder / RunLog::FileName("laserline", age),
                   "earlier run " + std::to_string(age));
         return true;
     },
     1, 3, RunLog::kMostBytes, false, 1,
     [](const fs::path& folder, const std::string& errors) {
         // Stopped before anything moved: every earlier log is where it was, as it was.
         for (int age = 0; age < 4; ++age)
             EXPECT_EQ(Read(folder / RunLog::FileName("laserline", age)),
                       "earlier run " + std::to_string(age));
         EXPECT_EQ(Read(folder / "laserline.log.4" / "keep"), "mine");
         EXPECT_NE(errors.find("laserline.log.3"), std::string::npos) << errors;
     }},
    {"a folder that may not be written",
     [](const fs::path& parent) {
         if (::geteuid() == 0) return false;
         // The folder exists before its mode is taken away, so what fails is making the log in it,
         // not making the folder.
         fs::create_directories(parent / kFolder);
         ::chmod((parent / kFolder).c_str(), 0555);
         return true;
     },
     1, 3, RunLog::kMostBytes, false, 1,
     [](const fs::path& folder, const std::string& errors) {
         EXPECT_NE(errors.find("Permission denied"), std::string::npos) << errors;
         ::chmod(folder.c_str(), 0755);
     }},
    {"a full disk", [](const fs::path&) { return true; }, 1, 50, RunLog::kMostBytes, true, 1,
     [](const fs::path&, const std::string& errors) {
         EXPECT_NE(errors.find("could not be written (File too large)"), std::string::npos) << errors;
     }},
};

class KeptLogs : public ::testing::TestWithParam<Case> {
protected:
    engine::LogCapture quiet;
    testing_support::TempDir dir;
};

TEST_P(KeptLogs, KeepWhatTheGameLogs) {
    const Case& c = GetParam();
    if (!c.arrange(dir.path())) GTEST_SKIP() << "run as root, whom a folder's mode does not stop";
    const fs::path folder = dir.path() / kFolder;
    // Standard error in memory: a full disk stops the writes of gtest's own capture file too.
    std::ostringstream captured;
    // The buffer is a local, so the old one has to be put back before the test returns. An ASSERT
    // in the loop below would return early and leave std::cerr writing to a dead buffer; EXPECT
    // goes on.
    std::streambuf* const stderrBefore = std::cerr.rdbuf(captured.rdbuf());
    for (int run = 1; run <= c.runs; ++run) {
        // Declared before the log and so destroyed after it: the lack of room holds from before
        // Open until the log is gone, and ends before the next run.
        std::optional<testsupport::NoRoomToWrite> full;
        if (c.fullDisk) full.emplace();
        RunLog log;
        const bool opened = log.Open(folder, "laserline", c.most);
        for (int line = 0; line < c.linesPerRun; ++line)
            engine::Log::Info(LineOf(run, line));
        engine::Log::WarningF("run ", run, " ends");
        log.Close();
        EXPECT_EQ(opened, c.warnings == 0 || c.fullDisk);
    }
    std::cerr.rdbuf(stderrBefore);
    const std::string errors = captured.str();
    size_t warnings = 0;
    // Only what reached std::cerr is counted. The "run N ends" warnings would be counted too if
    // they came out there, so the expected number also shows that they do not.
    for (size_t at = errors.find("[warning]"); at != std::string::npos; at = errors.find("[warning]", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, static_cast<size_t>(c.warnings)) << errors;
    if (c.warnings > 0) {
        EXPECT_NE(errors.find("the game plays on without it"), std::string::npos) << errors;
    }
    // The game's own log went on through every case.
    EXPECT_EQ(quiet.Count(" ends"), c.runs);
    c.check(folder, errors);
}

// gtest wants parameter names that are unique and free of spaces and punctuation, so the words of
// two cases must not come out alike.
std::string CaseTestName(const ::testing::TestParamInfo<Case>& param) {
    return testsupport::CaseName(param.param.words);
}

INSTANTIATE_TEST_SUITE_P(RunLog, KeptLogs, ::testing::ValuesIn(kCases), CaseTestName);

TEST(RunLogFolder, FollowsTheStateHomeElseTheHomeFolder) {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // Copied at once, because setenv and unsetenv may invalidate what getenv returned. After this
    // the two pointers only tell whether each variable was set.
    const std::string savedState = state ? state : "";
    const std::string savedHome = home ? home : "";
    ::setenv("XDG_STATE_HOME", "/somewhere/state", 1);
    EXPECT_EQ(RunLog::DefaultFolder("Laserline"), fs::path("/somewhere/state/Laserline"));
    // A relative base is not one.
    ::setenv("XDG_STATE_HOME", "relative/state", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(RunLog::DefaultFolder("Laserline"), fs::path("/home/player/.local/state/Laserline"));
    ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(RunLog::DefaultFolder("Laserline"), fs::path("/home/player/.local/state/Laserline"));
    ::unsetenv("HOME");
    EXPECT_TRUE(RunLog::DefaultFolder("Laserline").empty());
    // A variable that was not set at the start needs nothing here, as both have been unset above.
    if (state) ::setenv("XDG_STATE_HOME", savedState.c_str(), 1);
    if (home) ::setenv("HOME", savedHome.c_str(), 1);
}

} // namespace
