// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/NameForm.h"
#include "Code/Ui/PlayerName.h"
#include "Code/Ui/ScoreScript.h"
#include "Code/Ui/SettigsControler.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

void Screens::NameForm(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "NameForm", 0.7f);
    engine::GameObject& window =
        ScreenKit::Window(s, screen, "Window", ::NameForm::kNewHighScore, {1300, 800});
    auto& form = screen.AddComponent<::NameForm>();
    form.title = window.FindChild("Title")->GetComponent<engine::ui::Text>();
    form.whenEntering.emplace_back(
        &ScreenKit::Picture(s, window, "Star", "Images/Ui/Screens/IconStar", {-330, -160}, {96, 96})
             .gameObject());
    form.whenEntering.emplace_back(
        &ScreenKit::Picture(s, window, "Star2", "Images/Ui/Screens/IconStar", {330, -160}, {96, 96})
             .gameObject());
    auto& score = ScreenKit::Label(s, window, "Score", "", {0, -160}, {520, 110}, 80);
    score.color = ScreenKit::kGold;
    score.gameObject().AddComponent<ScoreScript>();

    auto& field = ScreenKit::Field(s, window, "nameField", "Your name", {0, -10});
    field.characterLimit = PlayerName::kMostCharacters;
    // The form asks one thing: the keyboard is the field's from the moment the form shows.
    field.focusWhenShown = true;
    form.whenEntering.emplace_back(&field.gameObject());
    to.settings.nameField = field;
    auto& warning = ScreenKit::Label(s, window, "nameWarning", SettigsControler::kBlankNameWarning, {0, 110},
                                     {1200, 70}, 48);
    warning.color = ScreenKit::kWarning;
    warning.gameObject().SetActive(false);
    to.settings.nameWarning = warning;

    ScreenKit::ConfirmAndBack(s, window, screen, to.services, "Confirm", "ApplyScore", "Skip", "ExitForm",
                              285);
    form.whenEntering.emplace_back(window.FindChild("Confirm"));
    form.whenEntering.emplace_back(window.FindChild("Skip"));
    // A score that does not enter asks for no name: the form says why and lets the player go on,
    // by this button or the back key.
    auto& reason = ScreenKit::Label(s, window, "Reason", "", {0, -10}, {1200, 130}, 48);
    // On two lines where it must: a full board's lowest score makes the line longer than the window.
    reason.SetWrap(true);
    reason.color = ScreenKit::kText;
    form.reason = &reason;
    form.whenNotEntering.emplace_back(&reason.gameObject());
    auto& goOn = ScreenKit::Button(s, window, "Continue", "Continue", {0, 285});
    ScreenKit::Send(goOn, to.services, "ExitForm");
    ScreenKit::SetBack(screen, goOn);
    form.whenNotEntering.emplace_back(&goOn.gameObject());
    ScreenKit::SetFirst(screen, field);
    screen.SetActive(false);
    to.menus.nameForm = screen;
}
