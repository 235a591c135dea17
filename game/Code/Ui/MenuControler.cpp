// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/MenuControler.h"

#include "Code/Ui/ControlsSettings.h"
#include "Code/Ui/GeneralSettings.h"
#include "Code/Ui/LeaderTable.h"
#include "Code/Ui/SettigsControler.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "SoundScripts/Ambience_stop.h"

// Carries out the menu buttons' operations by switching screens on and off and passing the rest to
// the run, the settings and the engine. Buttons reach the methods through the names registered in
// DescribeMessages. The settings and the run are looked up when the service is created, the
// street's sound and the player at the first frame. The run's progress is not tracked here: flags
// on Game and on the player decide which screen comes next.
void MenuControler::OnCreateService() {
    _settigsControler = SceneService<SettigsControler>::Find();
    _game = SceneService<Game>::Find();
}

void MenuControler::OnFirstFrame() {
    // Hidden until StartGame or StartRun shows it.
    Show(controlPanel, false);
    _ambience = scene().FindFirstOfType<Ambience_stop>(true);
    _player = scene().FindFirstOfType<PlayerControler>(true);
}

void MenuControler::StartGame() {
    Game* game = _game.Get();
    // A set isShowTutorialAgan skips the tutorial window. Without a Game the flag counts as not
    // set, and the window is shown.
    if (game && game->isShowTutorialAgan) {
        StartRun();
        return;
    }
    // The main menu is not hidden on this path; StartRun does that once the run begins.
    Show(tutorialWindow, true);
    Show(controlPanel, true);
}

void MenuControler::StartRun() {
    Show(menu, false);
    Show(controlPanel, true);
    if (Game* game = _game.Get()) game->StartGame();
}

// The flag is set before Shoping, which takes no argument to tell it whether the shop opens or
// closes; StopShop keeps the same order. The shop's panel is not shown here, as ShowShop is an
// operation of its own.
void MenuControler::StartShop() {
    if (Game* game = _game.Get()) {
        game->isShop = true;
        game->Shoping();
    }
    Show(menu, false);
}

void MenuControler::StopShop() {
    if (Game* game = _game.Get()) {
        game->isShop = false;
        game->Shoping();
    }
    Show(shop, false);
    Show(menu, true);
}

void MenuControler::OnPause() {
    Show(gameMenu, true);
    if (Game* game = _game.Get()) game->isPause = true;
}

void MenuControler::ContinueGame() {
    // Hidden before the death check, so the pause menu closes even when the run has to stay
    // paused.
    Show(gameMenu, false);
    // The death paused the run, and only a resurrection's revival sets it going again: a body
    // walked on by the stick would pick up coins, pass arches and score, and the enemies would
    // go on striking it.
    if (const PlayerControler* player = _player.Get(); player && player->inDeathState) return;
    if (Game* game = _game.Get()) game->isPause = false;
}

void MenuControler::ResetGame() {
    StopStreetSound();
    Game* game = SceneService<Game>::Get(false);
    // A board with a free row takes any score above 0. On a full one whose lowest score is 120,
    // 121 opens the form and 120 reloads the scene.
    if (LeaderTable::Qualifies(Data::leaderBoard, game->score)) {
        game->OpenForm();
        // The scene is not reloaded on this path, so the run's score is still there for the form
        // to read.
        return;
    }
    engine().LoadScene(0);
}

void MenuControler::Options() {
    // The options open from the main menu and from the pause menu, so both are hidden; OptionsBack
    // chooses which one returns.
    Show(menu, false);
    Show(gameMenu, false);
    Show(options, true);
}

void MenuControler::OptionsBack() {
    const Game* game = _game.Get();
    // Without a Game the choice falls to the main menu, so some screen is still asked for.
    Show(game && game->isGameStarted ? gameMenu : menu, true);
    Show(options, false);
}

void MenuControler::AudioMenuOpen() {
    Show(options, false);
    Show(audioMenu, true);
    if (SettigsControler* settings = _settigsControler.Get()) settings->SetAudioUi();
}

void MenuControler::AudioMenuClose() {
    Show(options, true);
    Show(audioMenu, false);
    // What was tried on the screen and not applied stops playing with the screen.
    if (SettigsControler* settings = _settigsControler.Get()) settings->ApplyVolumes();
}

void MenuControler::SkinMenuOpen() {
    Show(options, false);
    Show(skinMenu, true);
    if (SettigsControler* settings = _settigsControler.Get()) settings->SetSkinUi();
}

void MenuControler::SkinMenuClose() {
    // Back to the options, as from the audio screen: closing a sub-screen never leaves the
    // player on an empty screen.
    Show(options, true);
    Show(skinMenu, false);
}

void MenuControler::SupportMenuOpen() {
    Show(options, false);
    Show(supportMenu, true);
}

void MenuControler::SupportMenuClose() {
    Show(options, true);
    Show(supportMenu, false);
}

void MenuControler::GeneralMenuOpen() {
    Show(options, false);
    Show(generalMenu, true);
    // Looked up at each opening, not kept in a handle as the audio and skin settings are. If it is
    // not found, the page still opens, but is not filled.
    if (GeneralSettings* general = SceneService<GeneralSettings>::Find()) general->SetGeneralUi();
}

void MenuControler::GeneralMenuClose() {
    Show(options, true);
    Show(generalMenu, false);
}

void MenuControler::ControlsMenuOpen() {
    Show(options, false);
    Show(controlsMenu, true);
    if (ControlsSettings* controls = SceneService<ControlsSettings>::Find()) controls->SetControlsUi();
}

void MenuControler::ControlsMenuClose() {
    // The wait ends before the page is hidden, so that no key is awaited for a page the player has
    // left.
    if (ControlsSettings* controls = SceneService<ControlsSettings>::Find()) controls->StopWaiting();
    Show(options, true);
    Show(controlsMenu, false);
}

void MenuControler::DeclineResurrection() {
    // The offer turned down is the end of the run, as a final death is: the street's sound
    // stops, and an advertisement that completes late brings nobody back.
    if (PlayerControler* player = _player.Get()) player->isAbsoluteDead = true;
    // Both windows are handles of Game, so without it neither changes, though the player is
    // already marked dead for good.
    if (Game* game = _game.Get()) {
        if (engine::GameObject* offer = game->advertising.Get()) offer->SetActive(false);
        if (engine::GameObject* window = game->deadMenu.Get()) window->SetActive(true);
    }
}

void MenuControler::ExitGame() {
    StopStreetSound();
    engine().Quit();
}

// Works through the object found at the first frame and does nothing if there was none. ResetGame
// and ExitGame call it first, before they open the form, load the scene or quit.
void MenuControler::StopStreetSound() {
    if (Ambience_stop* ambience = _ambience.Get()) ambience->Restart();
}

// The strings are what the buttons call, so renaming one here breaks the buttons that use it.
// StartRun and ShowNameForm are not in the table and are reached from code only.
void MenuControler::DescribeMessages(engine::MessageTable& table) {
    SceneService<MenuControler>::DescribeMessages(table);
    table.Add("StartGame", &MenuControler::StartGame);
    table.Add("StartShop", &MenuControler::StartShop);
    table.Add("ShowShop", &MenuControler::ShowShop);
    table.Add("ShowMenu", &MenuControler::ShowMenu);
    table.Add("StopShop", &MenuControler::StopShop);
    table.Add("OnPause", &MenuControler::OnPause);
    table.Add("ContinueGame", &MenuControler::ContinueGame);
    table.Add("ResetGame", &MenuControler::ResetGame);
    table.Add("Options", &MenuControler::Options);
    table.Add("OptionsBack", &MenuControler::OptionsBack);
    table.Add("AudioMenuOpen", &MenuControler::AudioMenuOpen);
    table.Add("AudioMenuClose", &MenuControler::AudioMenuClose);
    table.Add("SkinMenuOpen", &MenuControler::SkinMenuOpen);
    table.Add("SkinMenuClose", &MenuControler::SkinMenuClose);
    table.Add("SupportMenuOpen", &MenuControler::SupportMenuOpen);
    table.Add("SupportMenuClose", &MenuControler::SupportMenuClose);
    table.Add("GeneralMenuOpen", &MenuControler::GeneralMenuOpen);
    table.Add("GeneralMenuClose", &MenuControler::GeneralMenuClose);
    table.Add("ControlsMenuOpen", &MenuControler::ControlsMenuOpen);
    table.Add("ControlsMenuClose", &MenuControler::ControlsMenuClose);
    table.Add("LeaderBoardClose", &MenuControler::LeaderBoardClose);
    table.Add("DeclineResurrection", &MenuControler::DeclineResurrection);
    table.Add("ExitGame", &MenuControler::ExitGame);
}
