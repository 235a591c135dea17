// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "Code/World/SaveLoadSettings.h"
#include "GameFixture.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

namespace {

// Checks how settings, coins, skins, controls and the leaderboard travel between the static fields
// of Data and a preference store, in both directions. A test plants entries in the store or writes
// a whole file, loads a scene with the save service and the game, then looks at Data, at the log
// and at what a save puts back. Data is static and survives a scene, so cases that share a test
// reset it before loading again. The running scene is shut down before new entries are planted,
// since it saves on its own. Damaged, mistyped, out-of-range and newer-version input each have a
// test.
constexpr int32_t kMostInt = std::numeric_limits<int32_t>::max();

// Looks at the names directly in dir, not in its subfolders. Searching backwards from position 0
// can match only at the start, so "prefs.json.bak-1" counts for "prefs.json.bak-" and
// "old-prefs.json.bak-1" does not.
size_t CountFilesStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) ++n;
    }
    return n;
}

class SavedSettings : public GameFixture {
protected:
    // Starts a scene holding both the save service and the game, so the loading and the game's own
    // saving both take part. Anything a test wants loaded must be in the store before this call.
    void LoadServices() {
        Load([](engine::Scene& s) {
            s.CreateObject("Saves").AddComponent<SaveLoadSettings>();
            s.CreateObject("Game").AddComponent<Game>();
        });
    }
    // Dereferences the service without a check, so it may be used only while a scene from
    // LoadServices is running.
    SaveLoadSettings& Saves() { return *SceneService<SaveLoadSettings>::Get(false); }
    // Ends the running scene first: the game saves as it goes, which would write over the keys a test stores.
    void Relaunch() { engine.Shutdown(); }
    // Plays from a preference file holding these entries (JSON text, comma separated).
    void UseFile(const std::string& entries) {
        Relaunch();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the store below opens it.
        std::ofstream(filePath) << "{\"format\": \"preferences\", \"version\": 1, \"values\": {" << entries
                                << "}}\n";
        store = std::make_shared<engine::PreferenceStore>(filePath);
        // The fixture and the engine share one store, so what a test reads through store is what
        // the game wrote.
        engine.SetService(store);
    }

    // Declared before filePath, whose initializer calls it: members are built in the order of
    // their declaration.
    testing_support::TempDir files;
    std::string filePath = files.File("prefs.json");
};

TEST_F(SavedSettings, AFirstLaunchStartsFromTheDefaults) {
    // Values unlike the defaults, to show that loading from an empty store overwrites what Data
    // held.
    Data::coins = 5;
    Data::soundOn = true;
    LoadServices();
    EXPECT_EQ(Data::soundPower, 50);
    EXPECT_FALSE(Data::soundOn);
    EXPECT_EQ(Data::musicPower, 50);
    EXPECT_FALSE(Data::musicOn);
    EXPECT_TRUE(Data::GirlSkinOpen);
    EXPECT_EQ(Data::coins, 100);
    EXPECT_FALSE(Data::showTutorial);
    EXPECT_TRUE(Data::leaderBoard.empty());
    EXPECT_TRUE(Data::leaderName.empty());
    EXPECT_TRUE(Data::ManSkinOn) << "the man is the default skin";
    EXPECT_FALSE(Data::GirlSkinOn);
    EXPECT_FALSE(Data::reducedMotion) << "the view shakes and flashes until the player asks otherwise";
}

// The flag is compared with 1, not with zero: a stored 2 or -1 reads as false.
TEST_F(SavedSettings, StoredFlagsAreTrueOnlyWhenExactlyOne) {
    const struct {
        int stored;
        bool expected;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        Relaunch();
        store->SetInt("SoundOn", c.stored);
        store->SetInt("ShowTutorial", c.stored);
        store->SetInt("ReducedMotion", c.stored);
        // Otherwise a flag left true by the previous case could pass for one that was loaded.
        Data::ResetForTests();
        LoadServices();
        EXPECT_EQ(Data::soundOn, c.expected) << c.stored;
        EXPECT_EQ(Data::showTutorial, c.expected) << c.stored;
        EXPECT_EQ(Data::reducedMotion, c.expected) << c.stored;
    }
}

// Entry 1 is missing but entry 2 is there, so the gap keeps its place as a score of 0 and an empty
// name. Dropping it would shift later entries; only missing entries at the end of the table are
// cut off.
TEST_F(SavedSettings, ALeaderboardWithAMissingEntryLoadsItEmpty) {
    store->SetInt("LeaderCount", 3);
    store->SetInt("Leader 0", 900);
    store->SetString("LeaderName 0", "Ann");
    store->SetInt("Leader 2", 300);
    store->SetString("LeaderName 2", "Боб");
    LoadServices();
    EXPECT_EQ(Data::leaderBoard, (std::vector<int32_t>{900, 0, 300}));
    EXPECT_EQ(Data::leaderName, (std::vector<std::string>{"Ann", "", "Боб"}));
}

TEST_F(SavedSettings, SavingAnEmptyLeaderboardWritesACountOfZeroAndNoEntries) {
    LoadServices();
    Saves().Save();
    // The fallback of -1 tells a stored zero from a key that was never written.
    EXPECT_EQ(store->GetInt("LeaderCount", -1), 0);
    EXPECT_FALSE(store->HasKey("Leader 0"));
    EXPECT_FALSE(store->HasKey("LeaderName 0"));
}

TEST_F(SavedSettings, SaveWritesEveryKeyAndAShorterTableHidesOldEntries) {
    LoadServices();
    Data::soundPower = 70;
    Data::musicOn = true;
    Data::GirlSkinOpen = false;
    Data::leaderBoard = {50, 40};
    Data::leaderName = {"A", "B"};
    Saves().Save();
    EXPECT_EQ(store->GetFloat("SoundPower"), 70);
    EXPECT_EQ(store->GetInt("MusicOn"), 1);
    // The field GirlSkinOpen is stored under the key ApocalypseSkinOpen; renaming the key would
    // lose the value in existing files.
    EXPECT_EQ(store->GetInt("ApocalypseSkinOpen"), 0);
    EXPECT_EQ(store->GetString("LeaderName 1"), "B");
    Data::leaderBoard = {60};
    Data::leaderName = {"C"};
    Saves().Save();
    EXPECT_EQ(store->GetInt("LeaderCount"), 1);
    EXPECT_TRUE(store->HasKey("Leader 1")); // left behind, but no longer counted
    Saves().Load();
    EXPECT_EQ(Data::leaderBoard, std::vector<int32_t>{60});
}

// There is no call to Save here: reloading the scene must itself store the balance and then read
// it back. 137 differs from the default of 100, so a reset would show.
TEST_F(SavedSettings, AReloadAfterARunKeepsTheCoinBalance) {
    LoadServices();
    Data::coins = 137;
    engine.LoadScene(0);
    Frames(1);
    EXPECT_EQ(store->GetInt("Coins"), 137);
    EXPECT_EQ(Data::coins, 137);
}

TEST_F(SavedSettings, TheChosenSkinIsKeptBetweenLaunches) {
    LoadServices();
    Data::GirlSkinOn = true;
    Data::ManSkinOn = false;
    Saves().Save();
    // Clears the fields between saving and loading, so the values checked below can only have come
    // from the store.
    Data::ResetForTests();
    Saves().Load();
    EXPECT_TRUE(Data::GirlSkinOn);
    EXPECT_FALSE(Data::ManSkinOn);
}

TEST_F(SavedSettings, ReducedMotionIsKeptBetweenLaunchesAsItsOwnKey) {
    LoadServices();
    Data::reducedMotion = true;
    Saves().Save();
    EXPECT_EQ(store->GetInt("ReducedMotion", -1), 1);
    Data::ResetForTests();
    Saves().Load();
    EXPECT_TRUE(Data::reducedMotion);
    Data::reducedMotion = false;
    Saves().Save();
    EXPECT_EQ(store->GetInt("ReducedMotion", -1), 0);
}

TEST_F(SavedSettings, TheGeneralPagesSettingsAndTheControlsAreKeptBetweenLaunches) {
    LoadServices();
    // The starting values are checked first because each is then changed to something else; a
    // setting that was not saved would come back as its default and fail below.
    EXPECT_FALSE(Data::fullscreen);
    EXPECT_EQ(Data::windowScale, 100);
    EXPECT_FALSE(Data::showFrameRate);
    EXPECT_TRUE(Data::rumble) << "pads rumble until the player asks otherwise";
    Data::fullscreen = true;
    Data::windowScale = 0;
    Data::showFrameRate = true;
    Data::rumble = false;
    ASSERT_EQ(Data::controls.BindKey(PlayAction::Jump, engine::Scancode::K).refusal,
              ControlBindings::Refusal::None);
    Saves().Save();
    EXPECT_EQ(store->GetInt("Fullscreen", -1), 1);
    EXPECT_EQ(store->GetInt("WindowScale", -1), 0);
    EXPECT_EQ(store->GetInt("ShowFrameRate", -1), 1);
    EXPECT_EQ(store->GetInt("Rumble", -1), 0);
    EXPECT_NE(store->GetString("Controls").find("Jump: K / A"), std::string::npos)
        << store->GetString("Controls");
    // Copied before the reset, which puts the controls in Data back to their first state.
    const ControlBindings saved = Data::controls;
    Data::ResetForTests();
    Saves().Load();
    EXPECT_TRUE(Data::fullscreen);
    EXPECT_EQ(Data::windowScale, 0);
    EXPECT_TRUE(Data::showFrameRate);
    EXPECT_FALSE(Data::rumble);
    EXPECT_EQ(Data::controls, saved);
    EXPECT_EQ(log.Count("Preference \""), 0) << "no key warned about";
}

// A window size that is not one of the page's steps reads as the nearest, with a warning.
TEST_F(SavedSettings, AWindowSizeOffTheStepsReadsAsTheNearestStep) {
    // The accepted sizes shown here are 0, 100, 150 and 200. 170 goes to 150, 20 away, rather than
    // to 200, 30 away, and 9999 to the top step. 30 is expected to give 100, not 0, and a string
    // gives the default of 100.
    const struct {
        const char* entry;
        int32_t loaded;
        int warnings;
    } cases[] = {
        {"\"WindowScale\": {\"int\": 150}", 150, 0},  {"\"WindowScale\": {\"int\": 0}", 0, 0},
        {"\"WindowScale\": {\"int\": 170}", 150, 1},  {"\"WindowScale\": {\"int\": 30}", 100, 1},
        {"\"WindowScale\": {\"int\": 9999}", 200, 1}, {"\"WindowScale\": {\"string\": \"big\"}", 100, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        UseFile(c.entry);
        Data::ResetForTests();
        log.Clear();
        LoadServices();
        EXPECT_EQ(Data::windowScale, c.loaded);
        // The two counts together say that there is one warning at most and that it names this
        // key.
        EXPECT_EQ(log.Count("Preference \""), c.warnings);
        EXPECT_EQ(log.Count("\"WindowScale\""), c.warnings);
    }
}

// A damaged remapping entry: one warning naming it, what is wrong in it plays as at first, and
// nothing else of the file is lost (the coins, the leaderboard, the other settings). A newer
// game's entry is written back as it was found; a damaged one of this game's, mended.
TEST_F(SavedSettings, ABadControlsEntryWarnsOnceAndLosesNothingElse) {
    // An unknown action is dropped and the rest of the entry kept, so Jump stays on K. A key
    // claimed by two actions is given to neither, so Jump returns to Space and Sword to E. An
    // entry with a newer version or none is not applied at all, even where its Jump part could be
    // read.
    const struct {
        const char* what;
        const char* stored;
        engine::Scancode jump;
        engine::Scancode sword;
        bool keptAsItWas;
    } cases[] = {
        {"an unknown action", "version 1; Jump: K / A; Fly: J / B", engine::Scancode::K, engine::Scancode::E,
         false},
        {"a key on two actions", "version 1; Jump: K / A; Sword: K / X; Drone: L / Y",
         engine::Scancode::Space, engine::Scancode::E, false},
        {"a newer version", "version 7; Jump: K / A; Hover: H / B", engine::Scancode::Space,
         engine::Scancode::E, true},
        {"no version", "Jump: K / A", engine::Scancode::Space, engine::Scancode::E, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case's store lets go of the file (and its lock) before the next one opens it.
        Relaunch();
        // The engine holds the store as well as the fixture, so both references have to go before
        // it is destroyed.
        engine.SetService(std::shared_ptr<engine::PreferenceStore>());
        store.reset();
        UseFile(std::string("\"Coins\": {\"int\": 345}, \"ReducedMotion\": {\"int\": 1}, "
                            "\"LeaderCount\": {\"int\": 1}, \"Leader 0\": {\"int\": 90}, "
                            "\"LeaderName 0\": {\"string\": \"Ann\"}, \"Controls\": {\"string\": \"") +
                c.stored + "\"}");
        Data::ResetForTests();
        log.Clear();
        LoadServices();
        EXPECT_EQ(log.Count("Preference \""), 1) << "one warning";
        EXPECT_EQ(log.Count("\"Controls\""), 1);
        EXPECT_EQ(Data::controls.FirstKey(PlayAction::Jump), c.jump);
        EXPECT_EQ(Data::controls.FirstKey(PlayAction::Sword), c.sword);
        EXPECT_EQ(Data::coins, 345);
        EXPECT_TRUE(Data::reducedMotion);
        EXPECT_EQ(Data::leaderName, std::vector<std::string>{"Ann"});
        Saves().Save();
        // A second store opened on the same path shows what reached the disk, not what the running
        // store has in memory.
        engine::PreferenceStore saved(filePath);
        // Both sides are booleans: the text must be unchanged for the newer version and must have
        // changed for the other cases.
        EXPECT_EQ(saved.GetString("Controls") == c.stored, c.keptAsItWas) << saved.GetString("Controls");
        if (!c.keptAsItWas) {
            EXPECT_EQ(saved.GetString("Controls"), Data::controls.Text());
        }
        EXPECT_EQ(saved.GetInt("Coins"), 345);
        EXPECT_TRUE(store->keptCopyPath().has_value()) << "the file as it was is kept aside";
    }
}

TEST_F(SavedSettings, SettingsSurviveAProcessRestartThroughTheFile) {
    // Uses a folder and a store of its own, so the fixture's store member is not the one in play
    // here.
    testing_support::TempDir dir;
    const std::string path = dir.File("prefs.json");
    engine.SetService(std::make_shared<engine::PreferenceStore>(path));
    LoadServices();
    Data::coins = 12;
    Data::leaderBoard = {5};
    Data::leaderName = {"Ёлка \"quoted\""};
    engine.Shutdown(); // the run controller saves as the scene goes
    Data::ResetForTests();
    // Read by a fresh store once the scene has ended. The name holds quotes and letters outside
    // ASCII, so it also checks that the escaping survives the round trip.
    engine::PreferenceStore reread(path);
    EXPECT_EQ(reread.GetInt("Coins"), 12);
    EXPECT_EQ(reread.GetString("LeaderName 0"), "Ёлка \"quoted\"");
}

// Each key was read with a bare "is it there" test and the store's fallback of zero, so a key of
// another type loaded as 0 coins or silence instead of the key's default, and was saved over.
TEST_F(SavedSettings, AKeyOfAnotherTypeLoadsItsDefaultWithAWarningNamingIt) {
    // SoundPower shows how strict the type test is: an int of 30 would be a fine volume, but the
    // key holds a float, so it loads as the default of 50 and is not converted.
    const struct {
        const char* key;
        std::function<void(engine::PreferenceStore&)> store;
        std::function<bool()> loadedTheDefault;
    } cases[] = {
        {"Coins", [](auto& s) { s.SetString("Coins", "many"); }, [] { return Data::coins == Data::coins_D; }},
        {"SoundPower", [](auto& s) { s.SetInt("SoundPower", 30); },
         [] { return Data::soundPower == Data::soundPower_D; }},
        {"MusicPower", [](auto& s) { s.SetString("MusicPower", "loud"); },
         [] { return Data::musicPower == Data::musicPower_D; }},
        {"ApocalypseSkinOpen", [](auto& s) { s.SetString("ApocalypseSkinOpen", "yes"); },
         [] { return Data::GirlSkinOpen == Data::GirlSkinOpen_D; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Relaunch();
        // Clears the last case's bad key, which would otherwise be loaded again along with this
        // one.
        store->DeleteAll();
        c.store(*store);
        Data::ResetForTests();
        log.Clear();
        LoadServices();
        EXPECT_TRUE(c.loadedTheDefault());
        EXPECT_EQ(log.Count(std::string("\"") + c.key + "\""), 1);
    }
}

TEST_F(SavedSettings, TheFileAsItWasIsKeptBeforeASaveReplacesAKeyOfAnotherType) {
    UseFile("\"Coins\": {\"string\": \"many\"}");
    // Read before the scene starts, because from then on the game may save over the file.
    std::ifstream in(filePath);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LoadServices();
    EXPECT_EQ(Data::coins, 100);
    Saves().Save();
    EXPECT_EQ(engine::PreferenceStore(filePath).GetInt("Coins"), 100);
    ASSERT_TRUE(store->keptCopyPath().has_value());
    std::ifstream kept(*store->keptCopyPath());
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>()),
              original);
    Saves().Save();
    // The second save found the key already mended, so it must not add another copy.
    EXPECT_EQ(CountFilesStartingWith(files.path(), "prefs.json.bak-"), 1u);
}

// Whole numbers were cast to 32 bits as the file was read, and nothing held a key to its range,
// so 99999999999 coins loaded as 1215752191 and a volume of 500 went to the mixer as it was.
TEST_F(SavedSettings, ANumberOutOfItsKeysRangeIsClampedWithAWarningNamingTheKey) {
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1 and switch the sound on; held to
    // the range instead, it is not 1 and the flag stays false.
    const struct {
        const char* key;
        const char* entries;
        std::function<bool()> loaded;
    } cases[] = {
        {"Coins", "\"Coins\": {\"int\": 99999999999}", [] { return Data::coins == kMostInt; }},
        {"Coins", "\"Coins\": {\"int\": -5}", [] { return Data::coins == 0; }},
        {"SoundPower", "\"SoundPower\": {\"float\": 500}", [] { return Data::soundPower == 100; }},
        {"MusicPower", "\"MusicPower\": {\"float\": -1}", [] { return Data::musicPower == 0; }},
        {"Leader 0", "\"LeaderCount\": {\"int\": 1}, \"Leader 0\": {\"int\": 99999999999}",
         [] { return Data::leaderBoard == std::vector<int32_t>{kMostInt}; }},
        {"SoundOn", "\"SoundOn\": {\"int\": 4294967297}", [] { return !Data::soundOn; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        UseFile(c.entries);
        Data::ResetForTests();
        log.Clear();
        LoadServices();
        EXPECT_TRUE(c.loaded());
        EXPECT_EQ(log.Count("Preference \""), 1); // one warning, naming the key
        EXPECT_TRUE(log.Contains(std::string("\"") + c.key + "\""));
    }
}

// The count was believed up to a thousand and every missing entry loaded as an empty one, so the
// next save wrote them all: a 150-byte file with three scores grew to 92 KB.
TEST_F(SavedSettings, ACountPastTheStoredEntriesLoadsAndSavesOnlyTheEntriesThere) {
    // Three entries are stored. A count above that, even by one, loads three; a count of 2 is
    // taken at its word and hides the third; a negative count loads none.
    const struct {
        int32_t count;
        size_t loaded;
    } cases[] = {{5000, 3}, {kMostInt, 3}, {1000, 3}, {10, 3}, {4, 3}, {3, 3}, {2, 2}, {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Relaunch();
        store->DeleteAll();
        store->SetInt("LeaderCount", c.count);
        for (int i = 0; i < 3; ++i) {
            store->SetInt("Leader " + std::to_string(i), 100 * (3 - i));
            store->SetString("LeaderName " + std::to_string(i), "P" + std::to_string(i));
        }
        Data::ResetForTests();
        log.Clear();
        LoadServices();
        EXPECT_EQ(Data::leaderBoard.size(), c.loaded);
        EXPECT_EQ(Data::leaderName.size(), c.loaded);
        // A warning is due only when the count had to be corrected: 3 and 2 load as they say,
        // while 4 and -3 do not.
        EXPECT_EQ(log.Count("\"LeaderCount\""), c.count == static_cast<int32_t>(c.loaded) ? 0 : 1);
        Saves().Save();
        EXPECT_EQ(store->GetInt("LeaderCount"), static_cast<int32_t>(c.loaded));
        EXPECT_FALSE(store->HasKey("Leader 3"));
        EXPECT_FALSE(store->HasKey("LeaderName 3"));
        // Each entry has two keys, a score and a name, so three make 6 and the total is 23. It
        // holds for counts of 2 and -3 too, because saving a shorter table leaves the old entries
        // in place.
        EXPECT_EQ(store->size(), 16u + 1u + 6u); // the settings, the count and the three stored entries
    }
}

TEST_F(SavedSettings, AFileOfANewerVersionLeavesTheGameOnItsDefaultsAndTheFileAlone) {
    const std::string newer =
        "{\"format\": \"preferences\", \"version\": 2, \"values\": {\"Coins\": {\"int\": 5}}}\n";
    std::ofstream(filePath) << newer;
    store = std::make_shared<engine::PreferenceStore>(filePath);
    engine.SetService(store);
    LoadServices();
    EXPECT_EQ(Data::coins, 100);
    // Changes a value and saves explicitly, so there is something to write; the file must still
    // match byte for byte after the shutdown, which would save as well.
    Data::coins = 7;
    Saves().Save();
    engine.Shutdown();
    std::ifstream in(filePath);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), newer);
    EXPECT_EQ(log.Count("newer"), 1);
}

} // namespace
