#pragma once
#include "Code/Utilits/PatternService.h"

// The menus' service. For now it holds the screens the run controller opens and the restart
// after a run; the screens and their controls come with the menus themselves.
class MenuControler final : public SceneService<MenuControler> {
public:
    // The form in which a player types a name for the leaderboard.
    engine::Handle<engine::GameObject> nameForm;
    // The leaderboard screen.
    engine::Handle<engine::GameObject> leaderBoard;
    // The shop's panel.
    engine::Handle<engine::GameObject> shop;

    void ShowShop() {
        if (engine::GameObject* panel = shop.Get()) panel->SetActive(true);
    }
    void ShowNameForm() {
        if (engine::GameObject* form = nameForm.Get()) form->SetActive(true);
    }
    void LeaderBoardClose() {
        if (engine::GameObject* screen = leaderBoard.Get()) screen->SetActive(false);
    }
    // The restart button after a run: a score that enters the leaderboard opens the name
    // form; any other reloads the first scene at once.
    void ResetGame();

    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnCreateService() override {}
    void OnDestroyService() override {}
};
