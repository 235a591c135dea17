// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ads/RewardedAdsButton.h"
#include "Code/Ui/MenuControler.h"
#include "Code/World/Game.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/Button.h"

namespace {

// One row of a menu window: a button with its icon, sending its message to the services.
engine::ui::Button& MenuRow(engine::Scene& s, engine::GameObject& window, engine::GameObject& services,
                            const char* name, const char* icon, const char* message, glm::vec2 at,
                            ScreenKit::Look look = ScreenKit::Look::Secondary) {
    // The name is both the object's name and the words on the button, so renaming a row changes
    // what the player reads.
    auto& button = ScreenKit::Button(s, window, name, name, at, ScreenKit::kButtonSize, look);
    ScreenKit::WithIcon(s, button, icon);
    ScreenKit::Send(button, services, message);
    return button;
}

} // namespace

// Builds the pause window hidden. Continue is the only row whose reference is kept, because it
// also serves as the back button and the first selection.
void Screens::PauseMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "GameMenu");
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "Paused", {900, 860});
    auto& resume = MenuRow(s, window, to.services, "Continue", "Images/Ui/Screens/IconPlay", "ContinueGame",
                           {0, -170}, ScreenKit::Look::Primary);
    MenuRow(s, window, to.services, "Options", "Images/Ui/Screens/IconGear", "Options", {0, -15});
    MenuRow(s, window, to.services, "Restart", "Images/Ui/Screens/IconRestart", "ResetGame", {0, 140});
    MenuRow(s, window, to.services, "Exit", "Images/Ui/Screens/IconExit", "ExitGame", {0, 295},
            ScreenKit::Look::Danger);
    // The back key presses Continue, so leaving the pause that way sends ContinueGame just as a
    // click does.
    ScreenKit::SetBack(screen, resume);
    ScreenKit::SetFirst(screen, resume);
    screen.SetActive(false);
    // The menus and the game are given the same screen object, so hiding it through one hides it
    // for the other.
    to.menus.gameMenu = screen;
    to.game.menu = screen;
}

// Builds the options window hidden, as a grid of two columns and three rows whose rows lie 165
// units apart: -95, 70 and 235.
void Screens::OptionsMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "Options");
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "Options", {1300, 820});
    // The size repeats the one the window was built with, so the two have to change together.
    LanguageButton(s, screen, window, {1300, 820}, to);
    // Two columns of pages; the way back at the lower left, where every screen keeps it.
    constexpr float kLeft = -290, kRight = 290;
    // Captures by reference, which holds because the lambda is used only while this method runs.
    // Its default look is Primary, unlike MenuRow's Secondary, so Back has to name its own.
    const auto row = [&](const char* name, const char* icon, const char* message, float x, float y,
                         ScreenKit::Look look = ScreenKit::Look::Primary) -> engine::ui::Button& {
        return MenuRow(s, window, to.services, name, icon, message, {x, y}, look);
    };
    auto& audio = row("Audio", "Images/Ui/Screens/IconSpeaker", "AudioMenuOpen", kLeft, -95);
    row("Skins", "Images/Ui/Screens/IconSkin", "SkinMenuOpen", kRight, -95);
    row("General", "Images/Ui/Screens/IconGear", "GeneralMenuOpen", kLeft, 70);
    row("Controls", "Images/Ui/Screens/IconPad", "ControlsMenuOpen", kRight, 70);
    auto& back =
        row("Back", "Images/Ui/Screens/IconBack", "OptionsBack", kLeft, 235, ScreenKit::Look::Secondary);
    // Kept because this button gets a second message, for a different object than the services.
    auto& support = row("Support", "Images/Ui/Screens/IconHeart", "SupportMenuOpen", kRight, 235);
    // Opening the support page readies its advertisement, so its Watch button can be pressed.
    ScreenKit::Send(support, to.rewarded.gameObject(), "LoadAd");
    // Back is wired to the lower left button while the selection starts on Audio, so confirming at
    // once opens a page instead of leaving.
    ScreenKit::SetBack(screen, back);
    ScreenKit::SetFirst(screen, audio);
    screen.SetActive(false);
    to.menus.options = screen;
}
