#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

size_t CountFilesStartingWith(const fs::path& dir, const std::string& prefix) {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) ++n;
    }
    return n;
}

class Preferences : public ::testing::Test {
protected:
    engine::LogCapture log;
    testing_support::TempDir dir;
    std::string path = dir.File("prefs.json");
};

TEST_F(Preferences, ValuesOfEveryTypeSurviveARestart) {
    const std::string unusual[] = {
        "plain",
        "quotes \" and 'single' and \\ backslash",
        "line one\nline two\r\n\ttabbed",
        "Кириллица и ёж",
        std::string(100000, 'x') + "end",
        "",
    };
    {
        PreferenceStore store(path);
        store.SetInt("Coins", -2147483647 - 1);
        store.SetInt("Max", 2147483647);
        store.SetFloat("SoundPower", 37.25f);
        store.SetFloat("Tiny", 1.0e-7f);
        for (size_t i = 0; i < std::size(unusual); ++i) store.SetString("S" + std::to_string(i), unusual[i]);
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
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(Preferences, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string damaged[] = {
        "{ this is not json",
        "[1, 2, 3]",
        "{\"values\": {\"Coins\": {\"int\": \"many\"}}}",
        "{\"values\": {\"Coins\": 5}}",
        std::string("\x00\x01\x02garbage", 10),
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content.substr(0, 20));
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
    EXPECT_TRUE(store.dirty());
    EXPECT_TRUE(log.Contains("Preferences not saved"));
    fs::remove_all(path + ".tmp");
    EXPECT_EQ(PreferenceStore(path).GetInt("Coins"), 10);
}

TEST_F(Preferences, AMissingFolderIsCreatedOnSave) {
    std::string nested = dir.File("a/b/prefs.json");
    PreferenceStore store(nested);
    store.SetInt("K", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(nested).GetInt("K"), 1);
}

} // namespace
