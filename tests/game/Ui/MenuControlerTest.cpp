// SPDX-License-Identifier: GPL-3.0-or-later
// The menus' operations: which screens each shows and hides, and what it does to the run.
#include "MenuScene.h"

#include "Code/Ui/InputManager.h"
#include "Code/World/Data.h"

#include <functional>

using namespace menutest;

namespace {

// Input state is static and outlives a test's scene, so this fixture resets it on both sides of
// each test. The reset comes before the load, so that a key left down earlier cannot act in the
// first frame.
class MenuButtons : public MenuScene {
protected:
    void SetUp() override {
        InputManager::ResetAll();
        LoadMenus();
        Frames(1);
        // Recording is switched on after the load and its first frame, so the sounds of the
        // scene's own start are not mistaken for those of an operation.
        audio->SetRecording(true);
    }
    void TearDown() override { InputManager::ResetAll(); }
    // The street's zone and music buses stopped since the last call.
    bool StreetSoundStopped() {
        // Each flag stays set once its bus has been seen, so the order of the stops, repeats and
        // other buses make no difference. Both buses are needed for true.
        bool zone = false, music = false;
        for (const engine::AudioOperation& op : audio->recorded()) {
            if (op.kind != engine::AudioOperation::Kind::StopBus) continue;
            zone = zone || op.path == "bus:/1st_zone";
            music = music || op.path == "bus:/Music";
        }
        // Emptying the record means a second call straight after the first returns false, so call
        // this once for each operation checked.
        audio->ClearRecorded();
        return zone && music;
    }
};

// The scene is built with both Menu and ControlPanel active, so the panel's absence here is the
// work of the components during the load and the one frame run by SetUp.
TEST_F(MenuButtons, TheControlPanelIsHiddenBeforeTheFirstFrame) {
    EXPECT_EQ(ShownScreens(), Shown{"Menu"});
}

TEST_F(MenuButtons, EachButtonShowsAndHidesItsScreens) {
    // `after` is the whole set of shown screens, so a screen left open by mistake fails the row
    // too. The run flag picks where OptionsBack leads: Menu when false, GameMenu beside
    // ControlPanel when true.
    const struct {
        const char* operation;
        Shown before;
        bool runStarted;
        bool tutorialOff;
        Shown after;
    } cases[] = {
        {"StartGame", {"Menu"}, false, false, {"Menu", "TutorialWindow", "ControlPanel"}},
        {"StartGame", {"Menu"}, false, true, {"ControlPanel"}},
        {"StartShop", {"Menu"}, false, false, {"Shop"}},
        {"ShowShop", {}, false, false, {"Shop"}},
        {"ShowMenu", {}, false, false, {"Menu"}},
        {"StopShop", {"Shop"}, false, false, {"Menu"}},
        {"OnPause", {"ControlPanel"}, true, false, {"ControlPanel", "GameMenu"}},
        {"ContinueGame", {"ControlPanel", "GameMenu"}, true, false, {"ControlPanel"}},
        {"Options", {"Menu"}, false, false, {"Options"}},
        {"Options", {"ControlPanel", "GameMenu"}, true, false, {"ControlPanel", "Options"}},
        {"OptionsBack", {"Options"}, false, false, {"Menu"}},
        {"OptionsBack", {"ControlPanel", "Options"}, true, false, {"ControlPanel", "GameMenu"}},
        {"AudioMenuOpen", {"Options"}, false, false, {"AudioMenu"}},
        {"AudioMenuClose", {"AudioMenu"}, false, false, {"Options"}},
        {"SkinMenuOpen", {"Options"}, false, false, {"SkinMenu"}},
        {"SkinMenuClose", {"SkinMenu"}, false, false, {"Options"}},
        {"SupportMenuOpen", {"Options"}, false, false, {"SupportMenu"}},
        {"SupportMenuClose", {"SupportMenu"}, false, false, {"Options"}},
        {"LeaderBoardClose", {"Menu", "LeaderBoard"}, false, false, {"Menu"}},
        {"DeclineResurrection", {"ControlPanel", "Advertising"}, true, false, {"ControlPanel", "DeadMenu"}},
    };
    // All rows share one loaded scene. Each sets the screens and these two flags afresh, while
    // other state, such as isPause, carries over from the row before.
    for (const auto& c : cases) {
        ShowOnly(c.before);
        TheGame().isGameStarted = c.runStarted;
        TheGame().isShowTutorialAgan = c.tutorialOff;
        // The buttons reach the operations by name on the services' object.
        EXPECT_TRUE(Services().SendMessage(c.operation)) << c.operation;
        EXPECT_EQ(ShownScreens(), c.after)
            << c.operation << (c.runStarted ? ", in a run" : "") << (c.tutorialOff ? ", tutorial off" : "");
    }
}

TEST_F(MenuButtons, TheOperationsSetTheRunsFlags) {
    // Shop and started begin false in every row, so a true in those columns is the operation's
    // doing. StartGame from a paused game stays paused with the tutorial on, but with it off gives
    // paused false and started true.
    const struct {
        const char* operation;
        bool pausedBefore;
        bool tutorialOff;
        bool paused;
        bool shop;
        bool started;
    } cases[] = {
        {"StartGame", true, false, true, false, false}, // the tutorial starts the run
        {"StartGame", true, true, false, false, true},  {"StartShop", true, false, true, true, false},
        {"OnPause", false, false, true, false, false},  {"ContinueGame", true, false, false, false, false},
    };
    for (const auto& c : cases) {
        Game& game = TheGame();
        game.isPause = c.pausedBefore;
        game.isShop = false;
        game.isGameStarted = false;
        game.isShowTutorialAgan = c.tutorialOff;
        Services().SendMessage(c.operation);
        EXPECT_EQ(game.isPause, c.paused) << c.operation;
        EXPECT_EQ(game.isShop, c.shop) << c.operation;
        EXPECT_EQ(game.isGameStarted, c.started) << c.operation;
    }
    // The loop starts each row with isShop false and so cannot show it being cleared; that needs
    // the flag raised first.
    TheGame().isShop = true;
    Menus().StopShop();
    EXPECT_FALSE(TheGame().isShop);
}

TEST_F(MenuButtons, ThePauseKeyShowsThePauseMenuWhoseContinueResumes) {
    // With the tutorial off, StartGame unpauses at once. With it on the game would still be
    // paused, and the isPause check below would pass without the key doing anything.
    TheGame().isShowTutorialAgan = true;
    Menus().StartGame();
    InputManager::Press(InputManager::pause);
    Frames(1);
    InputManager::ClearFrameFlags();
    InputManager::Release(InputManager::pause);
    EXPECT_EQ(ShownScreens(), (Shown{"ControlPanel", "GameMenu"}));
    EXPECT_TRUE(TheGame().isPause);
    Services().SendMessage("ContinueGame");
    EXPECT_EQ(ShownScreens(), Shown{"ControlPanel"});
    EXPECT_FALSE(TheGame().isPause);
}

TEST_F(MenuButtons, RestartOpensTheFormForAQualifyingScoreElseReloads) {
    // 70 beats the 50 in the table, so the form opens and nothing loads. A score of 0 does not
    // qualify even for an empty table, so the scene loads once more.
    const struct {
        std::vector<int32_t> table;
        int32_t score;
        bool form;
    } cases[] = {{{100, 50}, 70, true}, {{}, 0, false}};
    for (const auto& c : cases) {
        // The count already includes the load from SetUp, so each row compares the difference and
        // not the total.
        const int loadsBefore = loads;
        ShowOnly({"ControlPanel", "DeadMenu"});
        Data::leaderBoard = c.table;
        // Names and scores are parallel lists, so the names are given the same length as the
        // table.
        Data::leaderName.assign(c.table.size(), "n");
        TheGame().score = c.score;
        Services().SendMessage("ResetGame");
        EXPECT_TRUE(StreetSoundStopped()) << c.score;
        EXPECT_EQ(screens["NameForm"].Get()->activeSelf(), c.form) << c.score;
        Frames(1);
        EXPECT_EQ(loads - loadsBefore, c.form ? 0 : 1) << c.score;
        // Whatever these frames recorded is dropped, so the next row's sound check answers for its
        // own restart alone.
        Frames(1);
        audio->ClearRecorded();
    }
}

TEST_F(MenuButtons, ExitStopsTheStreetsSoundAndQuits) {
    Services().SendMessage("ExitGame");
    EXPECT_TRUE(StreetSoundStopped());
    EXPECT_TRUE(engine.quitRequested());
}

} // namespace
