/*
 * Runs PreferenceStore against real files, links, pipes and sockets in a temporary folder, and
 * checks both what it reads and what it leaves on disk. Most tests put something at the path, open
 * a store on it, change a value and save, then open a second store on the same path to see what
 * reached the disk. Three outcomes are told apart: a damaged file is moved aside, a file that must
 * not be touched turns saving off, and a file with odd values is copied before it is rewritten.
 * The captured log is part of the contract, so warnings are counted as well as searched. Tests
 * with a table of cases empty the folder and clear the log for each case, because the counts and
 * listings are exact.
 */
#include "engine/platform/PreferenceStore.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <sys/socket.h>
#include <sys/stat.h>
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

TEST_F(Preferences, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Between them these break the syntax, the root type, the type of a value, the typed entry
    // around a value and the version, which must be a number of at least 1. The binary case passes
    // its length, 3 control bytes plus 7 letters, because a plain C string would end at the first
    // zero byte.
    const std::string damaged[] = {
        "{ this is not json",
        "[1, 2, 3]",
        "{\"values\": {\"Coins\": {\"int\": \"many\"}}}",
        "{\"values\": {\"Coins\": 5}}",
        std::string("\x00\x01\x02garbage", 10),
        "{\"format\": \"preferences\", \"values\": {\"Coins\": {\"int\": 5}}}",
        "{\"format\": \"preferences\", \"version\": 0, \"values\": {}}",
        "{\"format\": \"preferences\", \"version\": \"1\", \"values\": {}}",
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content.substr(0, 20));
        // Set-aside copies from the previous case would otherwise be counted at the end of this
        // one.
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        WriteFile(path, content);
        log.Clear();
        PreferenceStore store(path);
        EXPECT_EQ(store.size(), 0u);
        ASSERT_TRUE(store.setAsidePath().has_value());
        EXPECT_EQ(ReadFile(*store.setAsidePath()), content); // nothing of it is lost
        EXPECT_TRUE(log.Contains(path));
        EXPECT_TRUE(log.Contains("damaged"));
        // The next save writes a fresh file and leaves the set-aside copy alone.
        store.SetInt("Coins", 5);
        ASSERT_TRUE(store.Save());
        // A separate store reads the file again, so this checks the disk and not the memory of the
        // store that saved.
        EXPECT_EQ(PreferenceStore(path).GetInt("Coins"), 5);
        EXPECT_EQ(CountFilesStartingWith(dir.path(), "prefs.json.damaged-"), 1u);
    }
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
TEST_F(Preferences, WhatIsNotARegularFileIsLeftAloneAndNothingIsSaved) {
    // make puts the obstacle at the path and said is the phrase the warning must contain. For
    // links, the phrase names what the link leads to, while TypeOf below checks the link itself.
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
             // A relative link target is resolved from the folder that holds the link, so "folder"
             // means the one created just above.
             fs::create_symlink("folder", p);
         },
         "is a folder"},
        {"loop of links",
         [this](const std::string& p) {
             // prefs.json points to other and other points back to prefs.json, so following the
             // path never reaches a file.
             fs::create_symlink("prefs.json", dir.File("other"));
             fs::create_symlink("other", p);
         },
         "a loop of symbolic links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        c.make(path);
        // Taken before the store opens, so anything that opening or saving renames, creates or
        // removes makes the final comparison fail.
        const auto before = Listing(dir.path());
        const mode_t type = TypeOf(path);
        log.Clear();
        PreferenceStore store(path);
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(log.Contains(path));
        EXPECT_TRUE(log.Contains(c.said)) << log.texts().front();
        EXPECT_FALSE(store.savesToFile());
        EXPECT_EQ(store.size(), 0u);
        store.SetInt("Coins", 5);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(log.WarningCount(), 1); // said once, at the start
        EXPECT_EQ(TypeOf(path), type);
        EXPECT_EQ(Listing(dir.path()), before);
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path());
        fs::create_directories(dir.path());
        WriteFile(path, PreferenceFileWith("Coins", "{\"int\": 5}"));
        PreferenceStore store(path);
        // The store has already accepted a regular file here, so the obstacle can be noticed only
        // when Save looks at the path again.
        fs::remove(path);
        c.make(path);
        const auto before = Listing(dir.path());
        log.Clear();
        store.SetInt("Coins", 6);
        EXPECT_FALSE(store.Save());
        // The first failed save warns and turns saving off. The second must fail silently, which
        // the count of 1 below relies on.
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(log.WarningCount(), 1);
        EXPECT_TRUE(log.Contains(path));
        EXPECT_FALSE(store.savesToFile());
        EXPECT_EQ(store.GetInt("Coins"), 6); // the run keeps its values in memory
        EXPECT_EQ(Listing(dir.path()), before);
    }
}

// The temporary file was renamed over the path itself, so a link became a plain file, and the
// new file was made with the default permission bits, opening a private file to everyone.
TEST_F(Preferences, ALinkIsWrittenThroughToItsTargetInTheTargetsFolder) {
    const struct {
        const char* name;
        bool targetExists;
    } cases[] = {{"link to a file", true}, {"link to a file not made yet", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.path());
        fs::create_directories(dir.File("real"));
        const std::string target = dir.File("real/prefs.json");
        if (c.targetExists) {
            WriteFile(target, PreferenceFileWith("Coins", "{\"int\": 5}"));
            // Owner read and write only, 0600, is narrower than what a new file usually gets, so a
            // save that did not carry the bits over would show below.
            fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
        }
        // The target is relative to the link's folder. In the second case it leads nowhere yet,
        // which must count as an empty store without a warning, not as an obstacle.
        fs::create_symlink("real/prefs.json", path);
        PreferenceStore store(path);
        EXPECT_EQ(store.GetInt("Coins"), c.targetExists ? 5 : 0);
        store.SetInt("Coins", 6);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(TypeOf(path), static_cast<mode_t>(S_IFLNK));
        EXPECT_EQ(fs::read_symlink(path), fs::path("real/prefs.json"));
        // Opened by the target's own path, so the value is shown to have gone through the link.
        EXPECT_EQ(PreferenceStore(target).GetInt("Coins"), 6);
        if (c.targetExists) {
            EXPECT_EQ(PermissionsOf(target), 0600u);
        }
        // Exactly the link, the folder and the target: no temporary file or backup may remain in
        // either folder.
        EXPECT_EQ(Listing(dir.path()), (std::set<std::string>{path, dir.File("real"), target}));
        EXPECT_EQ(log.WarningCount(), 0);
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
        // Returns double so that one table serves both GetInt and GetFloat: a double holds every
        // 32-bit integer and FLT_MAX exactly. The cases go past 32 bits, past 64 bits, past float
        // and past a range given by the caller, where 500 in 0 to 100 reads as 100 and not as the
        // fallback 1.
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
        log.Clear();
        EXPECT_EQ(c.read(PreferenceStore(path)), c.expected);
        // The warning shows what the save wrote. Had 99999999999 been stored as its clamped value
        // 2147483647, the read would give the same number but without a warning.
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
