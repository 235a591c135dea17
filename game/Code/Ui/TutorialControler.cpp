// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/TutorialControler.h"

#include "Code/Ui/MenuControler.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"

// Leads the player from the tutorial's offer window into the run, either through two pages or
// straight past them. The first frame finds the services and ties each button to one step;
// OnDestroyService takes those handlers off again. Both paths hide the main menu and end in
// StartRun. The box for showing the tutorial again is kept in step with Game and Data.
void TutorialControler::OnFirstFrame() {
    _game = SceneService<Game>::Get(false);
    _menuControler = SceneService<MenuControler>::Get(false);
    if (engine::ui::Toggle* box = showAgane.Get()) {
        box->SetIsOnWithoutNotify(_game->isShowTutorialAgan);
        // Added after the box has been given its stored state, so that state is not written back
        // as a change.
        _showAganeChange = box->onValueChanged.Add([this](bool) { ShowChange(); });
    }
    // Gives the token to remove the handler with, or 0 for a button that is not assigned.
    const auto bind = [](const engine::Handle<GuiPointerListener>& button, auto handler) {
        GuiPointerListener* listener = button.Get();
        return listener ? listener->OnClick.Add([handler](const engine::ui::PointerEventData&) { handler(); })
                        : 0;
    };
    _applyClick = bind(applyButton, [this] { StartTutorial(); });
    _closeClick = bind(closeWindow, [this] { SkipTutorial(); });
    _firstPageClick = bind(firstPage, [this] { NextPage(); });
    _secondPageClick = bind(secondPage, [this] { EndTutorial(); });
}

void TutorialControler::OnDestroyService() {
    // Takes the token by reference so that it is zeroed along with the removal.
    const auto unbind = [](const engine::Handle<GuiPointerListener>& button, int& token) {
        if (GuiPointerListener* listener = button.Get()) listener->OnClick.Remove(token);
        token = 0;
    };
    unbind(applyButton, _applyClick);
    unbind(closeWindow, _closeClick);
    unbind(firstPage, _firstPageClick);
    unbind(secondPage, _secondPageClick);
    if (engine::ui::Toggle* box = showAgane.Get()) box->onValueChanged.Remove(_showAganeChange);
    _showAganeChange = 0;
}

// Does not start the run: that waits for EndTutorial, after the second page.
void TutorialControler::StartTutorial() {
    Show(tutorialWindow.Get(), false);
    HideMainMenu();
    Show(tutorial.Get(), true);
}

void TutorialControler::SkipTutorial() {
    Show(tutorialWindow.Get(), false);
    StartRun();
    HideMainMenu();
}

void TutorialControler::NextPage() {
    Show(PageOf(firstPage), false);
    Show(PageOf(secondPage), true);
}

// Puts the first page back before hiding the tutorial, so that it opens on page one the next time.
void TutorialControler::EndTutorial() {
    Show(PageOf(secondPage), false);
    Show(PageOf(firstPage), true);
    Show(tutorial.Get(), false);
    StartRun();
}

void TutorialControler::ShowChange() {
    const engine::ui::Toggle* box = showAgane.Get();
    if (!box) return;
    if (Game* game = _game.Get()) game->isShowTutorialAgan = box->isOn();
    // Data is updated even if the Game service is gone by now.
    Data::showTutorial = box->isOn();
}

void TutorialControler::HideMainMenu() const {
    if (const MenuControler* menus = _menuControler.Get()) Show(menus->menu.Get(), false);
}

void TutorialControler::StartRun() const {
    if (Game* game = _game.Get()) game->StartGame();
}

// Only these two can be called by message name; the other steps are reached through the click
// handlers.
void TutorialControler::DescribeMessages(engine::MessageTable& table) {
    SceneService<TutorialControler>::DescribeMessages(table);
    table.Add("StartTutorial", &TutorialControler::StartTutorial);
    table.Add("ShowChange", &TutorialControler::ShowChange);
}
