// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternService.h"

class Ambience_stop;
class Game;
class PlayerControler;
class SettigsControler;

// The menus' service: one operation per menu button, each showing and hiding screens,
// pausing or resuming the run, starting it, opening the shop or restarting. The buttons
// call them by name on the "Services" object.
class MenuControler final : public SceneService<MenuControler> {
public:
    // Registers after the other services, so the settings and the run controller it keeps
    // are already there whatever the scene's order.
    int ExecutionOrder() const override { return 0; }

    // The main menu.
    engine::Handle<engine::GameObject> menu;
    // The pause menu.
    engine::Handle<engine::GameObject> gameMenu;
    // The in-game control panel: the stick and the on-screen buttons.
    engine::Handle<engine::GameObject> controlPanel;
    // The shop's panel.
    engine::Handle<engine::GameObject> shop;
    engine::Handle<engine::GameObject> options;
    engine::Handle<engine::GameObject> audioMenu;
    engine::Handle<engine::GameObject> skinMenu;
    // The screen with the support links, reached from the options.
    engine::Handle<engine::GameObject> supportMenu;
    // The options' general page (the window, reduced motion, the frame rate, rumble) and the
    // page that remaps the run's keys and pad buttons.
    engine::Handle<engine::GameObject> generalMenu;
    engine::Handle<engine::GameObject> controlsMenu;
    // The window that offers the tutorial before a run.
    engine::Handle<engine::GameObject> tutorialWindow;
    // The leaderboard screen.
    engine::Handle<engine::GameObject> leaderBoard;
    // The form in which a player types a name for the leaderboard.
    engine::Handle<engine::GameObject> nameForm;

    engine::Handle<SettigsControler> _settigsControler;
    engine::Handle<Game> _game;

    // With the tutorial switched off, straight into the run; otherwise the tutorial window,
    // which starts the run itself.
    void StartGame();
    // Into the run with the menus out of the way: the main menu hidden, the control panel shown.
    void StartRun();
    void StartShop();
    void ShowShop() { Show(shop, true); }
    void ShowMenu() { Show(menu, true); }
    void StopShop();
    void OnPause();
    // Hides the pause menu and resumes the run, unless the player lies dead: a dead player's
    // world stays still behind the death's own windows.
    void ContinueGame();
    // The restart button after a run: a score that enters the leaderboard opens the name
    // form; any other reloads the first scene at once. Either way the street's sound stops.
    void ResetGame();
    void Options();
    // Back to the pause menu once a run has started, else to the main menu.
    void OptionsBack();
    void AudioMenuOpen();
    void AudioMenuClose();
    void SkinMenuOpen();
    void SkinMenuClose();
    void SupportMenuOpen();
    void SupportMenuClose();
    // Opening fills the page from the settings; closing the controls page ends a wait for a key.
    void GeneralMenuOpen();
    void GeneralMenuClose();
    void ControlsMenuOpen();
    void ControlsMenuClose();
    void ShowNameForm() { Show(nameForm, true); }
    void LeaderBoardClose() { Show(leaderBoard, false); }
    // The resurrection offer's "No thanks": the game-over window instead, and the player dead
    // for good.
    void DeclineResurrection();
    void ExitGame();

    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnCreateService() override;
    void OnDestroyService() override {}
    void OnFirstFrame() override;

private:
    static void Show(const engine::Handle<engine::GameObject>& screen, bool shown) {
        if (engine::GameObject* o = screen.Get()) o->SetActive(shown);
    }
    void StopStreetSound();

    engine::Handle<Ambience_stop> _ambience;
    engine::Handle<PlayerControler> _player;
};
