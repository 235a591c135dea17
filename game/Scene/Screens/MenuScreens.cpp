#include "Code/Ads/RewardedAdsButton.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/SettigsControler.h"
#include "Code/World/Game.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace {

// One row of a menu window: a button with its icon, sending its message to the services.
engine::ui::Button& MenuRow(engine::Scene& s, engine::GameObject& window, engine::GameObject& services,
                            const char* name, const char* icon, const char* message, float y,
                            ScreenKit::Look look = ScreenKit::Look::Secondary) {
    auto& button = ScreenKit::Button(s, window, name, name, {0, y}, ScreenKit::kButtonSize, look);
    ScreenKit::WithIcon(s, button, icon);
    ScreenKit::Send(button, services, message);
    return button;
}

} // namespace

void Screens::PauseMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "GameMenu");
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "Paused", {900, 860});
    auto& resume = MenuRow(s, window, to.services, "Continue", "Images/Ui/Screens/IconPlay", "ContinueGame",
                           -170, ScreenKit::Look::Primary);
    MenuRow(s, window, to.services, "Options", "Images/Ui/Screens/IconGear", "Options", -15);
    MenuRow(s, window, to.services, "Restart", "Images/Ui/Screens/IconRestart", "ResetGame", 140);
    MenuRow(s, window, to.services, "Exit", "Images/Ui/Screens/IconExit", "ExitGame", 295,
            ScreenKit::Look::Danger);
    ScreenKit::SetBack(screen, resume);
    ScreenKit::SetFirst(screen, resume);
    screen.SetActive(false);
    to.menus.gameMenu = screen;
    to.game.menu = screen;
}

void Screens::OptionsMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "Options");
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "Options", {900, 1020});
    LanguageButton(s, screen, window, {900, 1020}, to);
    auto& audio = MenuRow(s, window, to.services, "Audio", "Images/Ui/Screens/IconSpeaker", "AudioMenuOpen",
                          -245, ScreenKit::Look::Primary);
    MenuRow(s, window, to.services, "Skins", "Images/Ui/Screens/IconSkin", "SkinMenuOpen", -95,
            ScreenKit::Look::Primary);
    // No camera shake or jolt and no full-screen flash while ticked; saved as it changes.
    auto& reducedMotion = ScreenKit::Toggle(s, window, "reducedMotionToggle", "Reduce motion", {0, 45}, 620);
    ScreenKit::Send(reducedMotion, to.services, "SetReducedMotion");
    to.settings.reducedMotionToggle = reducedMotion;
    auto& support = MenuRow(s, window, to.services, "Support", "Images/Ui/Screens/IconHeart",
                            "SupportMenuOpen", 185, ScreenKit::Look::Primary);
    // Opening the support page readies its advertisement, so its Watch button can be pressed.
    ScreenKit::Send(support, to.rewarded.gameObject(), "LoadAd");
    auto& back = MenuRow(s, window, to.services, "Back", "Images/Ui/Screens/IconBack", "OptionsBack", 335);
    ScreenKit::SetBack(screen, back);
    ScreenKit::SetFirst(screen, audio);
    screen.SetActive(false);
    to.menus.options = screen;
}
