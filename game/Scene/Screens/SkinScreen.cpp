// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/SettigsControler.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace {

// A runner's card: the runner standing on a tinted backing, its check box under it.
engine::ui::Toggle& Card(engine::Scene& s, engine::GameObject& window, const char* name, const char* label,
                         const char* sprite, float x) {
    ScreenKit::Fill(s, window, "Card", ScreenKit::kRowTint, {x, -70}, {440, 400});
    ScreenKit::Fill(s, window, "Floor", ScreenKit::kSecondary, {x, 100}, {440, 16});
    // The frame's feet are on its bottom edge: the runner stands on the card's floor.
    ScreenKit::Picture(s, window, "Runner", sprite, {x, 92 - 180}, {360, 360});
    return ScreenKit::Toggle(s, window, name, label, {x + 40, 200}, 360);
}

} // namespace

void Screens::SkinMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "SkinMenu");
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "Choose your runner", {1300, 900});
    auto& man = Card(s, window, "ManSkinToggle", "Man", "Sprites/Player/Man/Idle1", -300);
    auto& girl = Card(s, window, "GirlSkinToggle", "Girl", "Sprites/Player/Girl/Idle1", 300);
    // The settings' service shows the chosen skin when the page opens; until then the man's.
    man.SetIsOnWithoutNotify(true);
    girl.SetIsOnWithoutNotify(false);
    to.settings.ManSkinToggle = man;
    to.settings.GirlSkinToggle = girl;

    ScreenKit::ConfirmAndBack(s, window, screen, to.services, "Apply", "SetSkinOptions", "Back",
                              "SkinMenuClose", 345, "Images/Ui/Screens/IconBack");
    ScreenKit::SetFirst(screen, man);
    screen.SetActive(false);
    to.menus.skinMenu = screen;
}
