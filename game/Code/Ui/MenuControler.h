#pragma once
#include "Code/Utilits/PatternService.h"

// The menus' service. For now it holds the screens the run controller opens; the
// screens and their controls come with the menus themselves.
class MenuControler final : public SceneService<MenuControler> {
public:
    // The form in which a player types a name for the leaderboard.
    engine::Handle<engine::GameObject> nameForm;
    // The shop's panel.
    engine::Handle<engine::GameObject> shop;

    void ShowShop() {
        if (engine::GameObject* panel = shop.Get()) panel->SetActive(true);
    }
    void ShowNameForm() {
        if (engine::GameObject* form = nameForm.Get()) form->SetActive(true);
    }

protected:
    void OnCreateService() override {}
    void OnDestroyService() override {}
};
