#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "Code/World/SaveLoadSettings.h"
#include "GameFixture.h"
#include "support/TempDir.h"

namespace {

class SavedSettings : public GameFixture {
protected:
    void LoadServices() {
        Load([](engine::Scene& s) {
            s.CreateObject("Saves").AddComponent<SaveLoadSettings>();
            s.CreateObject("Game").AddComponent<Game>();
        });
    }
    SaveLoadSettings& Saves() { return *SceneService<SaveLoadSettings>::Get(false); }
};

TEST_F(SavedSettings, AFirstLaunchStartsFromTheDefaults) {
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
}

TEST_F(SavedSettings, StoredFlagsAreTrueOnlyWhenExactlyOne) {
    const struct {
        int stored;
        bool expected;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        store->SetInt("SoundOn", c.stored);
        store->SetInt("ShowTutorial", c.stored);
        Data::ResetForTests();
        LoadServices();
        EXPECT_EQ(Data::soundOn, c.expected) << c.stored;
        EXPECT_EQ(Data::showTutorial, c.expected) << c.stored;
    }
}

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
    Saves().Save();
    Data::ResetForTests();
    Saves().Load();
    EXPECT_TRUE(Data::GirlSkinOn);
    EXPECT_FALSE(Data::ManSkinOn);
}

TEST_F(SavedSettings, SettingsSurviveAProcessRestartThroughTheFile) {
    testing_support::TempDir dir;
    const std::string path = dir.File("prefs.json");
    engine.SetService(std::make_shared<engine::PreferenceStore>(path));
    LoadServices();
    Data::coins = 12;
    Data::leaderBoard = {5};
    Data::leaderName = {"Ёлка \"quoted\""};
    engine.Shutdown(); // the run controller saves as the scene goes
    Data::ResetForTests();
    engine::PreferenceStore reread(path);
    EXPECT_EQ(reread.GetInt("Coins"), 12);
    EXPECT_EQ(reread.GetString("LeaderName 0"), "Ёлка \"quoted\"");
}

} // namespace
