// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/PreferenceStore.h"
#include "engine/core/Log.h"
#include "platform/PreferenceFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

using engine::PreferenceStore;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The iterator does not follow links to folders, so a link is listed as itself and a loop of links
// cannot trap it. Only names are compared: a changed file content does not show here.
std::set<std::string> Listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        names.insert(entry.path().string());
    return names;
}

// Everything under a folder as it stands: each name with its type and what it holds (a file's
// bytes, a link's target), links not followed and pipes never opened.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> seen;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const fs::file_status status = entry.symlink_status();
        std::string& what = seen[entry.path().string()];
        if (fs::is_symlink(status))
            what = "link to " + fs::read_symlink(entry.path()).string();
        else if (fs::is_regular_file(status))
            what = "file of " + std::to_string(fs::file_size(entry.path())) +
                   " bytes: " + ReadFile(entry.path());
        else
            what = "type " + std::to_string(static_cast<int>(status.type()));
    }
    return seen;
}

// lstat looks at the link and not at what it points to, so a link that was replaced by a plain
// file changes the answer. A path that cannot be examined gives 0.
mode_t TypeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// stat follows links, unlike TypeOf. The mask drops the file type and keeps the permission, set-id
// and sticky bits, so a private file gives 0600 and not 0100600.
mode_t PermissionsOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// bind creates the entry in the folder, and closing the descriptor does not remove it, so a socket
// with no owner stays at the path. The function returns void because the ASSERT macros return from
// it without a value.
void MakeSocket(const std::string& path) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Strictly less, so at least one zero byte of the cleared address remains after the copied
    // path and ends it.
    ASSERT_LT(path.size(), sizeof addr.sun_path);
    std::copy(path.begin(), path.end(), addr.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
}

// Neither argument is escaped: entry is pasted in as raw JSON. With "Coins" and {"int": 5} the
// values part becomes {"Coins": {"int": 5}}.
std::string PreferenceFileWith(const std::string& key, const std::string& entry) {
    return "{\"format\": \"preferences\", \"version\": 1, \"values\": {\"" + key + "\": " + entry + "}}\n";
}

// Looks at this folder only, not into subfolders.
size_t CountFilesStartingWith(const fs::path& dir, const std::string& prefix) {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // rfind with position 0 can match only at the start of the name, so this is a prefix test:
        // "prefs.json" itself does not count for "prefs.json.bak-".
        if (entry.path().filename().string().rfind(prefix, 0) == 0) ++n;
    }
    return n;
}

// For as long as it lives, this process has no powers over file modes (root's override of
// read and write permissions, and of searching folders), so a file of mode 000 is refused to
// root as to anyone. Nothing changes for a process that had none.
class WithoutPowersOverFileModes {
public:
    WithoutPowersOverFileModes() {
        _header.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &_header, _before) != 0) return;
        __user_cap_data_struct lowered[2] = {_before[0], _before[1]};
        for (const unsigned power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[power / 32].effective &= ~(1u << (power % 32));
        _lowered = ::syscall(SYS_capset, &_header, lowered) == 0;
    }
    ~WithoutPowersOverFileModes() {
        if (_lowered) ::syscall(SYS_capset, &_header, _before);
    }
    WithoutPowersOverFileModes(const WithoutPowersOverFileModes&) = delete;
    WithoutPowersOverFileModes& operator=(const WithoutPowersOverFileModes&) = delete;

private:
    __user_cap_header_struct _header{};
    __user_cap_data_struct _before[2]{};
    bool _lowered = false;
};

// GoogleTest builds a new fixture for each test, so each starts with its own folder and log
// capture. path is made from dir and must stay declared after it, since members are initialised in
// declaration order.
class Preferences : public ::testing::Test {

protected:
    engine::LogCapture log;
    testing_support::TempDir dir;
    std::string path = dir.File("prefs.json");
};

TEST_F(Preferences, ValuesOfEveryTypeSurviveARestart) {
    // Covers what a text format has to escape or carry through: quotes, backslashes, line ends,
    // tabs and non-ASCII letters. The long string ends in a marker, so a value cut short would not
    // compare equal.
    const std::string unusual[] = {
        "plain",          "quotes \" and 'single' and \\ backslash", "line one\nline two\r\n\ttabbed",
        "Кириллица и ёж", std::string(100000, 'x') + "end",          "",
    };
    {
        // The inner scope destroys the writing store first, so the values below can come only from
        // the file.
        PreferenceStore store(path);
        // Written as a subtraction because 2147483648 does not fit an int, so its negation would
        // have a wider type.
        store.SetInt("Coins", -2147483647 - 1);
        store.SetInt("Max", 2147483647);
        store.SetFloat("SoundPower", 37.25f);
        // Unlike 37.25, this value has no exact binary form. It is compared with EXPECT_EQ, so the
        // file must hold enough digits to give back the very same float.
        store.SetFloat("Tiny", 1.0e-7f);
        for (size_t i = 0; i < std::size(unusual); ++i)
            store.SetString("S" + std::to_string(i), unusual[i]);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore again(path);
    EXPECT_EQ(again.GetInt("Coins"), -2147483647 - 1);
    EXPECT_EQ(again.GetInt("Max"), 2147483647);
    EXPECT_EQ(again.GetFloat("SoundPower"), 37.25f);
    EXPECT_EQ(again.GetFloat("Tiny"), 1.0e-7f);
    for (size_t i = 0; i < std::size(unusual); ++i) {
        EXPECT_EQ(again.GetString("S" + std::to_string(i)), unusual[i]) << "string " << i;
    }
    EXPECT_EQ(log.WarningCount(), 0);
}

TEST_F(Preferences, MissingKeysAndWrongTypesGiveTheFallback) {
    PreferenceStore store(path);
    store.SetFloat("F", 2.5f);
    EXPECT_FALSE(store.HasKey("Nothing"));
    EXPECT_EQ(store.GetInt("Nothing", 9), 9);
    // A float is not rounded to serve an integer read: 2.5 gives the fallback 4, not 2. The failed
    // reads leave the key in place, as HasKey shows below.
    EXPECT_EQ(store.GetInt("F", 4), 4);
    EXPECT_EQ(store.GetString("F", "fallback"), "fallback");
    EXPECT_TRUE(store.HasKey("F"));
}

TEST_F(Preferences, TheFileIsHumanReadable) {
    PreferenceStore store(path);
    store.SetInt("Coins", 120);
    store.SetString("LeaderName 0", "Вася");
    ASSERT_TRUE(store.Save());
    std::string text = ReadFile(path);
    EXPECT_NE(text.find("\"Coins\""), std::string::npos);
    EXPECT_NE(text.find("120"), std::string::npos);
    EXPECT_NE(text.find("Вася"), std::string::npos);
    // A finished save leaves no temporary file next to the real one.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

// Only a file of this format that cannot be read as one is damaged: one cut off, or whose
// version or values make no sense. Anything else that does not read as JSON is not ours to move.
TEST_F(Preferences, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string damaged[] = {
        "{\n  \"format\": \"preferences\",\n  \"values\": {\n    \"Coins\": {\n      \"int\": 1",
        "{\"format\": \"preferences\", \"version\": 1, \"values\": {\"Coins\": {\"int\": 5}}",
        "\xEF\xBB\xBF { \"format\" : \"preferences\", \"values\": {\"Coins\": \x01\x02garbage",
        "{\"format\": \"preferences\", \"values\": {\"Coins\": {\"int\": 5}}}",
        "{\"format\": \"preferences\", \"version\": 0, \"values\": {}}",
        "{\"format\": \"preferences\", \"version\": \"1\", \"values\": {}}",
        "{\"format\": \"preferences\", \"version\": 1}",
        "{\"format\": \"preferences\", \"version\": 1, \"values\": [1, 2]}",
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content.substr(0, 40));
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        WriteFile(path, content);
        log.Clear();
        PreferenceStore store(path);
        EXPECT_EQ(store.size(), 0u);
        ASSERT_TRUE(store.setAsidePath().has_value());
        EXPECT_EQ(ReadFile(*store.setAsidePath()), content); // nothing of it is lost
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(log.Contains(path));
        EXPECT_TRUE(log.Contains("damaged"));
        // The next save writes a fresh file and leaves the set-aside copy alone.
        store.SetInt("Coins", 5);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(ReadFile(*store.setAsidePath()), content);
        EXPECT_EQ(CountFilesStartingWith(dir.path(), "prefs.json.damaged-"), 1u);
    }
    EXPECT_EQ(PreferenceStore(path).GetInt("Coins"), 5);
}

TEST_F(Preferences, AnInterruptedSaveLeavesTheLastGoodFile) {
    {
        PreferenceStore store(path);
        store.SetInt("Coins", 77);
        ASSERT_TRUE(store.Save());
    }
    // A save that died before its rename leaves a half-written temporary file behind.
    WriteFile(path + ".tmp", "{\"values\": {\"Coins\": {\"int\": 1");
    // The unfinished temporary file is neither loaded nor taken for damage, as the real path still
    // holds a whole file. The save below must also succeed with that leftover in its way.
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("Coins"), 77);
    EXPECT_FALSE(store.setAsidePath().has_value());
    store.SetInt("Coins", 78);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(path).GetInt("Coins"), 78);
}

TEST_F(Preferences, AFailedSaveSaysSoAndKeepsTheOldFile) {
    {
        PreferenceStore store(path);
        store.SetInt("Coins", 10);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(path);
    store.SetInt("Coins", 11);
    // A folder where the temporary file should go makes the write fail.
    fs::create_directories(path + ".tmp");
    EXPECT_FALSE(store.Save());
    // The store stays dirty after the failure, so the change still counts as unsaved and a later
    // Save has something to write.
    EXPECT_TRUE(store.dirty());
    EXPECT_TRUE(log.Contains("Preferences not saved"));
    fs::remove_all(path + ".tmp");
    // The first store holds 11 in memory, while a new one reads 10, so the failed save did not
    // reach the file.
    EXPECT_EQ(PreferenceStore(path).GetInt("Coins"), 10);
}

TEST_F(Preferences, AMissingFolderIsCreatedOnSave) {
    // Two folder levels are missing, so creating just the direct parent would not be enough.
    std::string nested = dir.File("a/b/prefs.json");
    PreferenceStore store(nested);
    store.SetInt("K", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(nested).GetInt("K"), 1);
}

// The path was opened and parsed whatever it named, so a folder or a device node was renamed
// aside as "damaged" and replaced by a plain file, and opening a named pipe waited for a writer.
// Then a link was written through to whatever it led to and anything that did not read as JSON
// was moved aside as damaged: a link to a notes file had the notes renamed and replaced by
// preferences, a mistyped path renamed a picture, and a link to nothing made a file where it led.
TEST_F(Preferences, AnythingButAPreferenceFileOfThisGameIsLeftAloneAndNothingIsSaved) {
    const std::string picture =
        std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\rIHDR", 8) + "pixels";
    const std::string notes = "my notes\nline two\n";
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* said;
    } cases[] = {
        {"folder",
         [](const std::string& p) {
             fs::create_directories(p);
             WriteFile(p + "/inside", "x");
         },
         "is a folder"},
        {"named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "is a named pipe"},
        {"socket", [](const std::string& p) { MakeSocket(p); }, "is a socket"},
        {"link to a device", [](const std::string& p) { fs::create_symlink("/dev/null", p); },
         "is a character device"},
        {"link to a folder",
         [this](const std::string& p) {
             fs::create_directories(dir.File("folder"));
             fs::create_symlink("folder", p);
         },
         "is a folder"},
        {"link to a named pipe",
         [this](const std::string& p) {
             ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0644), 0);
             fs::create_symlink("pipe", p);
         },
         "is a named pipe"},
        {"loop of links",
         [this](const std::string& p) {
             fs::create_symlink("prefs.json", dir.File("other"));
             fs::create_symlink("other", p);
         },
         "a loop of symbolic links"},
        {"link to a file of something else",
         [this, &notes](const std::string& p) {
             fs::create_directories(dir.File("elsewhere"));
             WriteFile(dir.File("elsewhere/notes.txt"), notes);
             fs::create_symlink("elsewhere/notes.txt", p);
         },
         "elsewhere/notes.txt, which is not a preference file of this game"},
        {"link to a picture",
         [this, &picture](const std::string& p) {
             WriteFile(dir.File("shot.png"), picture);
             fs::create_symlink(dir.File("shot.png"), p);
         },
         "shot.png, which is not a preference file of this game"},
        {"link to nothing", [](const std::string& p) { fs::create_symlink("not-made-yet.json", p); },
         "not-made-yet.json, which does not exist"},
        {"link into a folder not made",
         [](const std::string& p) { fs::create_symlink("no-folder/prefs.json", p); },
         "no-folder/prefs.json, which does not exist"},
        {"picture", [&picture](const std::string& p) { WriteFile(p, picture); },
         "is not a preference file of this game (it does not read as one)"},
        {"text", [&notes](const std::string& p) { WriteFile(p, notes); },
         "is not a preference file of this game (it does not read as one)"},
        {"empty file", [](const std::string& p) { WriteFile(p, ""); }, "it does not read as one"},
        {"JSON of another program", [](const std::string& p) { WriteFile(p, "{\"name\": \"package\"}"); },
         "(it names no format)"},
        {"JSON that is not an object", [](const std::string& p) { WriteFile(p, "[1, 2, 3]"); },
         "(it is JSON, but not an object)"},
        {"file too large",
         [](const std::string& p) {
             WriteFile(p, "{\"format\": \"preferences\", ");
             fs::resize_file(p, engine::PreferenceFile::kMostBytes + 1); // sparse: no disk is filled
         },
         "more than the limit of 1 MiB, larger than any preference file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        c.make(path);
        const auto before = Snapshot(dir.path());
        log.Clear();
        {
            PreferenceStore store(path);
            EXPECT_EQ(log.WarningCount(), 1);
            EXPECT_TRUE(log.Contains(path));
            EXPECT_TRUE(log.Contains(c.said)) << ::testing::PrintToString(log.texts());
            EXPECT_FALSE(store.savesToFile());
            EXPECT_FALSE(store.usedElsewhere());
            EXPECT_EQ(store.size(), 0u);
            store.SetInt("Coins", 5);
            EXPECT_FALSE(store.CheckSaving());
            EXPECT_FALSE(store.Save());
            EXPECT_EQ(log.WarningCount(), 1);        // said once, at the start
            EXPECT_EQ(Snapshot(dir.path()), before); // nothing made beside it either, not even a lock
        }
        EXPECT_EQ(Snapshot(dir.path()), before);
    }
}

// The check was made once, at the start: a pipe put in the file's place later was replaced by the save.
TEST_F(Preferences, WhatTakesTheFilesPlaceBeforeASaveIsLeftAloneToo) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"folder", [](const std::string& p) { fs::create_directories(p); }},
        {"named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"text", [](const std::string& p) { WriteFile(p, "notes written since"); }},
        {"link to a file of something else",
         [this](const std::string& p) {
             WriteFile(dir.File("notes.txt"), "notes");
             fs::create_symlink("notes.txt", p);
         }},
        {"link to another preference file",
         [this](const std::string& p) {
             WriteFile(dir.File("other.json"), PreferenceFileWith("Coins", "{\"int\": 9}"));
             fs::create_symlink("other.json", p);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        WriteFile(path, PreferenceFileWith("Coins", "{\"int\": 5}"));
        PreferenceStore store(path);
        fs::remove(path);
        c.make(path);
        const auto before = Snapshot(dir.path());
        log.Clear();
        store.SetInt("Coins", 6);
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(log.Contains(path));
        EXPECT_FALSE(store.savesToFile());
        EXPECT_EQ(store.GetInt("Coins"), 6); // the run keeps its values in memory
        EXPECT_EQ(Snapshot(dir.path()), before);
    }
}

// The temporary file was renamed over the path itself, so a link became a plain file, and the
// new file was made with the default permission bits, opening a private file to everyone.
TEST_F(Preferences, ALinkToAPreferenceFileIsWrittenThroughInTheTargetsFolder) {
    const struct {
        const char* name;
        std::function<void(const std::string& link, const std::string& target)> make;
    } cases[] = {
        {"relative link",
         [](const std::string& link, const std::string&) { fs::create_symlink("real/prefs.json", link); }},
        {"absolute link",
         [](const std::string& link, const std::string& target) { fs::create_symlink(target, link); }},
        {"link to a link",
         [this](const std::string& link, const std::string&) {
             fs::create_symlink("real/prefs.json", dir.File("middle"));
             fs::create_symlink("middle", link);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path());
        fs::create_directories(dir.File("real"));
        const std::string target = dir.File("real/prefs.json");
        WriteFile(target, PreferenceFileWith("Coins", "{\"int\": 5}"));
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
        c.make(path, target);
        const fs::path link = fs::read_symlink(path);
        auto listing = Listing(dir.path());
        {
            PreferenceStore store(path);
            EXPECT_TRUE(store.savesToFile());
            EXPECT_EQ(store.GetInt("Coins"), 5);
            store.SetInt("Coins", 6);
            ASSERT_TRUE(store.CheckSaving());
            ASSERT_TRUE(store.Save());
            EXPECT_EQ(TypeOf(path), static_cast<mode_t>(S_IFLNK));
            EXPECT_EQ(fs::read_symlink(path), link);
            EXPECT_EQ(PermissionsOf(target), 0600u);
            // The lock is the file's, beside it: another link to the same file finds it.
            EXPECT_TRUE(fs::exists(target + ".lock"));
            EXPECT_FALSE(fs::exists(path + ".lock"));
        }
        EXPECT_EQ(PreferenceStore(target).GetInt("Coins"), 6);
        EXPECT_EQ(Listing(dir.path()), listing);
        EXPECT_EQ(log.WarningCount(), 0);
    }
}

// A preference file whose lock is held is another running copy's: the store reads what that
// copy last saved and saves nothing, and none of that copy's files are removed or moved, not its
// save in progress (a temporary file) nor a file it would find damaged.
TEST_F(Preferences, ASecondStoreOnALockedFileReadsItAndChangesNothing) {
    const std::string saved = PreferenceFileWith("Coins", "{\"int\": 5}");
    const struct {
        const char* name;
        std::function<void()> meanwhile;
        int32_t coins;
    } cases[] = {
        {"the first copy playing", [] {}, 5},
        {"the first copy saving", [this] { WriteFile(path + ".tmp", "{\"format\": \"preferences\", \"ver"); },
         5},
        {"a damaged file", [this] { WriteFile(path, "{\"format\": \"preferences\", \"values\": {"); }, 100},
        {"a malformed entry", [this] { WriteFile(path, PreferenceFileWith("Coins", "5")); }, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        WriteFile(path, saved);
        PreferenceStore first(path);
        ASSERT_TRUE(first.CheckSaving());
        c.meanwhile();
        const auto before = Snapshot(dir.path());
        log.Clear();
        PreferenceStore second(path);
        EXPECT_EQ(second.GetInt("Coins", 100), c.coins);
        EXPECT_TRUE(log.Contains("in use by another running copy")) << ::testing::PrintToString(log.texts());
        EXPECT_TRUE(log.Contains(path + ".lock"));
        EXPECT_FALSE(second.savesToFile());
        EXPECT_TRUE(second.usedElsewhere());
        second.SetInt("Coins", 99);
        EXPECT_FALSE(second.CheckSaving());
        EXPECT_FALSE(second.Save());
        EXPECT_EQ(log.Count("in use by another running copy"), 1);
        EXPECT_EQ(Snapshot(dir.path()), before);
        EXPECT_FALSE(first.usedElsewhere());
    }
}

// The lock lasts as long as its store: the next store on the file saves, and the lock file that
// store made is gone with it. A lock file left by a copy that was killed holds no lock and is
// taken over; the store did not make it and leaves it where it is.
TEST_F(Preferences, TheLockEndsWithItsStore) {
    const struct {
        const char* name;
        bool leftByAKilledCopy;
    } cases[] = {{"made by the store", false}, {"left by a killed copy", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        if (c.leftByAKilledCopy) WriteFile(path + ".lock", "");
        {
            PreferenceStore first(path);
            first.SetInt("Coins", 1);
            ASSERT_TRUE(first.Save());
        }
        EXPECT_EQ(fs::exists(path + ".lock"), c.leftByAKilledCopy);
        {
            PreferenceStore next(path);
            EXPECT_TRUE(next.savesToFile());
            EXPECT_EQ(next.GetInt("Coins"), 1);
            next.SetInt("Coins", 2);
            ASSERT_TRUE(next.Save());
            next.Reload(); // a store reading its file again keeps its lock
            EXPECT_TRUE(next.savesToFile());
        }
        EXPECT_EQ(PreferenceStore(path).GetInt("Coins"), 2);
        EXPECT_EQ(log.WarningCount(), 0);
        EXPECT_EQ(fs::exists(path + ".lock"), c.leftByAKilledCopy);
    }
}

// Whatever has the lock file's name and is not a regular file is never opened or replaced; the
// store cannot keep a second copy off the file, so it does not save.
TEST_F(Preferences, WhatHasTheLockFilesNameIsLeftAloneAndNothingIsSaved) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* said;
    } cases[] = {
        {"folder", [](const std::string& p) { fs::create_directories(p); }, "is a folder"},
        {"named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "is a named pipe"},
        {"link", [this](const std::string& p) { fs::create_symlink(dir.File("elsewhere"), p); },
         "is a symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        WriteFile(path, PreferenceFileWith("Coins", "{\"int\": 5}"));
        c.make(path + ".lock");
        const auto before = Snapshot(dir.path());
        log.Clear();
        PreferenceStore store(path);
        EXPECT_EQ(store.GetInt("Coins"), 5);
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(log.Contains(c.said)) << ::testing::PrintToString(log.texts());
        store.SetInt("Coins", 6);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(Snapshot(dir.path()), before);
    }
}

TEST_F(Preferences, TheFilesPermissionBitsSurviveASave) {
    // 0666 is wider than a new file gets under a common umask of 022, which would leave 0644. 0400
    // cannot be opened for writing by an ordinary owner, yet the save must succeed, as a rename
    // needs write access to the folder and not to the file.
    for (const mode_t mode : {0600u, 0640u, 0666u, 0400u}) {
        // The trace prints the mode in decimal, so 0600 appears as 384.
        SCOPED_TRACE(mode);
        fs::remove(path);
        WriteFile(path, PreferenceFileWith("Coins", "{\"int\": 5}"));
        // chmod sets the exact bits whatever the umask, and comes after the write because a 0400
        // file could refuse it.
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        PreferenceStore store(path);
        store.SetInt("Coins", 6);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PermissionsOf(path), mode);
        EXPECT_EQ(PreferenceStore(path).GetInt("Coins"), 6);
    }
}

// A key of another type read as the fallback without a word, and the next save replaced it,
// so the value the file held was gone for good.
TEST_F(Preferences, AKeyOfAnotherTypeWarnsOnceAndTheFileIsKeptBeforeItChanges) {
    const struct {
        const char* key;
        const char* entry;
        // Each fallback differs from the stored value, so a silent conversion cannot pass: an int
        // of 50 read as a float must give 42.5, not 50.
        std::function<bool(const PreferenceStore&)> readsTheFallback;
    } cases[] = {
        {"Coins", "{\"string\": \"many\"}",
         [](const PreferenceStore& s) { return s.GetInt("Coins", 100) == 100; }},
        {"SoundPower", "{\"int\": 50}",
         [](const PreferenceStore& s) { return s.GetFloat("SoundPower", 42.5f) == 42.5f; }},
        {"SoundPower", "{\"string\": \"loud\"}",
         [](const PreferenceStore& s) { return s.GetFloat("SoundPower", 42.5f, 0, 100) == 42.5f; }},
        {"LeaderName 0", "{\"float\": 1.5}",
         [](const PreferenceStore& s) { return s.GetString("LeaderName 0", "x") == "x"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        const std::string original = PreferenceFileWith(c.key, c.entry);
        WriteFile(path, original);
        log.Clear();
        PreferenceStore store(path);
        EXPECT_TRUE(c.readsTheFallback(store));
        // The same read again, to show that the warning is given once for the key and not once for
        // each read.
        EXPECT_TRUE(c.readsTheFallback(store));
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(log.Contains(std::string("\"") + c.key + "\""));
        store.SetInt(c.key, 7);
        ASSERT_TRUE(store.Save());
        ASSERT_TRUE(store.keptCopyPath().has_value());
        // The copy must match the original byte for byte, not as a rewritten form of the same
        // values.
        EXPECT_EQ(ReadFile(*store.keptCopyPath()), original);
        EXPECT_EQ(PreferenceStore(path).GetInt(c.key), 7);
        // Later saves replace only what this run wrote: the copy is made once.
        store.SetInt(c.key, 8);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(CountFilesStartingWith(dir.path(), "prefs.json.bak-"), 1u);
    }
}

// One entry of a shape the store did not know ("MusicOn": 1 among good entries) had the whole
// file moved aside: coins and leaderboard were only in the damaged copy and the game started empty.
TEST_F(Preferences, AMalformedEntryReadsAsItsDefaultAndEverythingElseLoads) {
    const char* shapes[] = {
        "1",
        "\"on\"",
        "null",
        "[1]",
        "{}",
        "{\"int\": 1, \"float\": 1.0}",
        "{\"bool\": true}",
        "{\"int\": \"1\"}",
        "{\"int\": 1.5}",
        "{\"int\": true}",
        "{\"float\": \"loud\"}",
        "{\"string\": 5}",
        "{\"int\": {\"int\": 1}}",
    };
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        const std::string original =
            "{\"format\": \"preferences\", \"version\": 1, \"values\": {"
            "\"Coins\": {\"int\": 555}, \"MusicOn\": " +
            std::string(shape) +
            ", \"LeaderCount\": {\"int\": 1}, \"Leader 0\": {\"int\": 42}, "
            "\"LeaderName 0\": {\"string\": \"Ana\"}, \"SoundPower\": {\"float\": 73}}}";
        WriteFile(path, original);
        log.Clear();
        {
            PreferenceStore store(path);
            EXPECT_FALSE(store.setAsidePath().has_value());
            EXPECT_TRUE(store.savesToFile());
            EXPECT_EQ(log.WarningCount(), 0); // a key nobody reads is no trouble
            EXPECT_TRUE(store.HasKey("MusicOn"));
            EXPECT_EQ(store.GetInt("MusicOn", 0), 0);
            EXPECT_EQ(store.GetInt("MusicOn", 0), 0);
            EXPECT_EQ(store.GetInt("Coins", 100), 555);
            EXPECT_EQ(store.GetInt("LeaderCount"), 1);
            EXPECT_EQ(store.GetInt("Leader 0"), 42);
            EXPECT_EQ(store.GetString("LeaderName 0"), "Ana");
            EXPECT_EQ(store.GetFloat("SoundPower", 50), 73.0f);
            EXPECT_EQ(log.WarningCount(), 1);
            EXPECT_TRUE(log.Contains("Preference \"MusicOn\" in " + path + " is malformed"))
                << ::testing::PrintToString(log.texts());
            EXPECT_TRUE(log.Contains("using the default 0"));
            // A save of other keys keeps the file as it was, and writes the entry back as it stood.
            store.SetInt("Coins", 556);
            ASSERT_TRUE(store.Save());
            ASSERT_TRUE(store.keptCopyPath().has_value());
            EXPECT_EQ(ReadFile(*store.keptCopyPath()), original);
            const nlohmann::json savedEntry = nlohmann::json::parse(ReadFile(path))["values"]["MusicOn"];
            EXPECT_EQ(savedEntry, nlohmann::json::parse(shape));
            // The game's own value takes the entry's place.
            store.SetInt("MusicOn", 1);
            ASSERT_TRUE(store.Save());
        }
        log.Clear();
        PreferenceStore again(path);
        EXPECT_EQ(again.GetInt("MusicOn"), 1);
        EXPECT_EQ(again.GetInt("Coins"), 556);
        EXPECT_EQ(log.WarningCount(), 0);
        EXPECT_EQ(CountFilesStartingWith(dir.path(), "prefs.json.bak-"), 1u);
    }
}

// A file the store may not read cannot be known to be ours: it was moved aside as damaged, and
// the next save wrote a new file in its place.
TEST_F(Preferences, AFileThatCannotBeReadIsLeftAloneAndNothingIsSaved) {
    const std::string original = PreferenceFileWith("Coins", "{\"int\": 5}");
    WriteFile(path, original);
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    {
        // Root reads any file whatever its mode; without those powers it is refused as anyone is.
        WithoutPowersOverFileModes asAnyone;
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd >= 0) {
            ::close(fd);
            GTEST_SKIP() << "this process reads a file of mode 000 and cannot be kept from it";
        }
        PreferenceStore store(path);
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(log.Contains(path + " cannot be read (Permission denied)"))
            << ::testing::PrintToString(log.texts());
        EXPECT_FALSE(store.savesToFile());
        EXPECT_FALSE(store.setAsidePath().has_value());
        store.SetInt("Coins", 6);
        EXPECT_FALSE(store.CheckSaving());
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_EQ(Listing(dir.path()), std::set<std::string>{path});
        EXPECT_EQ(PermissionsOf(path), 0u);
    }
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(Listing(dir.path()), std::set<std::string>{path});
}

TEST_F(Preferences, AFileReadWithoutTroubleIsNotCopiedOnSave) {
    WriteFile(path, PreferenceFileWith("Coins", "{\"int\": 5}"));
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("Coins", 100), 5);
    // A missing key is an ordinary case: it gives the fallback without a warning and is no reason
    // to keep a copy.
    EXPECT_EQ(store.GetInt("Missing", 3), 3);
    store.SetInt("Coins", 6);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.keptCopyPath().has_value());
    EXPECT_EQ(CountFilesStartingWith(dir.path(), "prefs.json.bak-"), 0u);
    EXPECT_EQ(log.WarningCount(), 0);
}

// Whole numbers were cast to 32 bits as they were read, so 99999999999 coins became 1215752191.
TEST_F(Preferences, ANumberOutOfRangeIsClampedWithAWarningAndKeptUntilReplaced) {
    const struct {
        const char* entry;
        std::function<double(const PreferenceStore&)> read;
        double expected;
    } cases[] = {
        {"{\"int\": 99999999999}", [](const PreferenceStore& s) { return s.GetInt("K"); }, 2147483647},
        {"{\"int\": -99999999999}", [](const PreferenceStore& s) { return s.GetInt("K"); }, -2147483648.0},
        {"{\"int\": 18446744073709551615}", [](const PreferenceStore& s) { return s.GetInt("K"); },
         2147483647},
        {"{\"int\": 123456789012345678901234}", [](const PreferenceStore& s) { return s.GetInt("K"); },
         2147483647},
        {"{\"int\": 500}", [](const PreferenceStore& s) { return s.GetInt("K", 1, 0, 100); }, 100},
        {"{\"int\": -5}", [](const PreferenceStore& s) { return s.GetInt("K", 1, 0, 100); }, 0},
        {"{\"float\": 1e300}", [](const PreferenceStore& s) { return s.GetFloat("K"); }, FLT_MAX},
        {"{\"float\": 250.5}", [](const PreferenceStore& s) { return s.GetFloat("K", 1, 0, 100); }, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        const std::string original = PreferenceFileWith("K", c.entry);
        WriteFile(path, original);
        log.Clear();
        {
            PreferenceStore store(path);
            EXPECT_EQ(c.read(store), c.expected);
            EXPECT_EQ(c.read(store), c.expected);
            EXPECT_EQ(log.WarningCount(), 1);
            EXPECT_TRUE(log.Contains("\"K\""));
            EXPECT_TRUE(store.savesToFile());
            // A save of other keys writes the value back as the file held it, with a copy of the file kept.
            store.SetInt("Other", 1);
            ASSERT_TRUE(store.Save());
            ASSERT_TRUE(store.keptCopyPath().has_value());
            EXPECT_EQ(ReadFile(*store.keptCopyPath()), original);
            store.SetInt("Other", 2);
            ASSERT_TRUE(store.Save());
            EXPECT_EQ(CountFilesStartingWith(dir.path(), "prefs.json.bak-"), 1u);
        }
        log.Clear();
        EXPECT_EQ(c.read(PreferenceStore(path)), c.expected);
        EXPECT_EQ(log.WarningCount(), 1);
    }
}

TEST_F(Preferences, NumbersInRangeReadExactly) {
    // Values exactly on the 32-bit limits are in range. A number written as 5.0 is still a whole
    // number for an int, and an integer literal is accepted for a float.
    WriteFile(path,
              "{\"format\": \"preferences\", \"version\": 1, \"values\": {\"Least\": {\"int\": -2147483648}, "
              "\"Most\": {\"int\": 2147483647}, \"Whole\": {\"int\": 5.0}, \"F\": {\"float\": 3}}}");
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("Least"), -2147483647 - 1);
    EXPECT_EQ(store.GetInt("Most"), 2147483647);
    EXPECT_EQ(store.GetInt("Whole"), 5);
    // The upper bound is inclusive: a value equal to it is returned without a warning.
    EXPECT_EQ(store.GetInt("Most", 0, 0, 2147483647), 2147483647);
    EXPECT_EQ(store.GetFloat("F", 0, 0, 100), 3.0f);
    EXPECT_EQ(log.WarningCount(), 0);
}

// Neither the format nor the version was looked at: another program's file or one from a newer
// game loaded as far as it could and the next save rewrote it as version 1.
TEST_F(Preferences, AFileOfAnotherFormatOrANewerVersionIsLeftAsItIs) {
    // The second case has no version, yet the complaint must be about the format. In the version 3
    // case the value would count as damaged in version 1, but the newer version decides first. The
    // largest version is 2^64 - 1, which would turn into -1 if it were read as signed.
    const struct {
        const char* content;
        const char* said;
    } cases[] = {
        {"{\"format\": \"settings\", \"version\": 1, \"values\": {\"Coins\": {\"int\": 5}}}", "format"},
        {"{\"format\": 7, \"values\": {}}", "format"},
        {"{\"format\": \"preferences\", \"version\": 2, \"values\": {\"Coins\": {\"int\": 5}}}", "newer"},
        {"{\"format\": \"preferences\", \"version\": 3, \"values\": {\"Coins\": \"a new layout\"}}", "newer"},
        {"{\"format\": \"preferences\", \"version\": 18446744073709551615, \"values\": {}}", "newer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        WriteFile(path, c.content);
        log.Clear();
        PreferenceStore store(path);
        EXPECT_EQ(store.size(), 0u);
        EXPECT_FALSE(store.savesToFile());
        // Unlike a damaged file, this one is not moved aside: it stays at its path.
        EXPECT_FALSE(store.setAsidePath().has_value());
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(log.Contains(path));
        EXPECT_TRUE(log.Contains(c.said));
        store.SetInt("Coins", 9);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(ReadFile(path), c.content);
        // The path is the sole entry, so no temporary file or copy was made either.
        EXPECT_EQ(Listing(dir.path()), std::set<std::string>{path});
    }
}

} // namespace

// A throwaway copy reads what the store holds, and whatever is written to it and saved stays in
// memory: the file and the store it was copied from are as they were.
TEST_F(Preferences, AThrowawayCopyReadsTheStoreAndNeverWritesTheFile) {
    {
        PreferenceStore store(path);
        store.SetInt("Coins", 120);
        store.SetString("LeaderName 0", "Ana");
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ReadFile(path);
    PreferenceStore store(path);
    std::shared_ptr<PreferenceStore> copy = store.ThrowawayCopy();
    EXPECT_EQ(copy->GetInt("Coins"), 120);
    EXPECT_EQ(copy->GetString("LeaderName 0"), "Ana");
    EXPECT_TRUE(copy->path().empty());

    copy->SetInt("Coins", 999);
    copy->SetString("LeaderName 0", "Demo");
    copy->DeleteKey("Missing");
    // Saving a copy without a path succeeds without writing, unlike a store whose file may not be
    // touched, where Save returns false.
    EXPECT_TRUE(copy->Save());
    EXPECT_EQ(store.GetInt("Coins"), 120);
    EXPECT_EQ(store.GetString("LeaderName 0"), "Ana");
    // Edits to the copy must neither reach this store's values nor mark it as changed.
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(log.WarningCount(), 0);
}
