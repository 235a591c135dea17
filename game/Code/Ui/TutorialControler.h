// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Ui/GuiPointerListener.h"
#include "Code/Utilits/PatternService.h"
#include "engine/ui/Toggle.h"

class Game;
class MenuControler;

// The tutorial offered before a run: the window that offers it, its two pages, and the check
// box that says whether to offer it again. Either way through it the run starts once.
class TutorialControler final : public SceneService<TutorialControler> {
public:
    // The window offering the tutorial, with its two buttons and its check box.
    engine::Handle<engine::GameObject> tutorialWindow;
    engine::Handle<GuiPointerListener> applyButton;
    engine::Handle<GuiPointerListener> closeWindow;
    // On: the window is not offered at the next start.
    engine::Handle<engine::ui::Toggle> showAgane;
    // The tutorial's two pages; each page is the parent of its button.
    engine::Handle<engine::GameObject> tutorial;
    engine::Handle<GuiPointerListener> firstPage;
    engine::Handle<GuiPointerListener> secondPage;

    engine::Handle<Game> _game;
    engine::Handle<MenuControler> _menuControler;

    // The window's apply button: the tutorial in place of the window and the main menu.
    void StartTutorial();
    // The window's close button: the tutorial skipped, the run started.
    void SkipTutorial();
    // The first page's button: on to the second page.
    void NextPage();
    // The second page's button: the first page ready for next time, the tutorial gone, the run started.
    void EndTutorial();
    // The check box: whether the tutorial is offered again, for this scene and the next launch.
    void ShowChange();

    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnCreateService() override {}
    void OnDestroyService() override;
    void OnFirstFrame() override;

private:
    static void Show(engine::GameObject* screen, bool shown) {
        if (screen) screen->SetActive(shown);
    }
    static engine::GameObject* PageOf(const engine::Handle<GuiPointerListener>& button) {
        const GuiPointerListener* listener = button.Get();
        return listener ? listener->gameObject().parent() : nullptr;
    }
    void HideMainMenu() const;
    void StartRun() const;

    int _applyClick = 0;
    int _closeClick = 0;
    int _firstPageClick = 0;
    int _secondPageClick = 0;
    int _showAganeChange = 0;
};
