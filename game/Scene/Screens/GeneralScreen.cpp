// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/GeneralSettings.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/SettigsControler.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

constexpr float kRowWidth = 800;

// A box of the page, saved as it changes (the page has no apply button).
engine::ui::Toggle& Box(engine::Scene& s, engine::GameObject& window, engine::GameObject& services,
                        const char* name, const char* label, const char* message, float y) {
    auto& toggle = ScreenKit::Toggle(s, window, name, label, {0, y}, kRowWidth);
    ScreenKit::Send(toggle, services, message);
    return toggle;
}

engine::ui::Text* LabelOf(engine::ui::Button& button) {
    for (engine::GameObject* child : button.gameObject().children())
        if (child->name() == "Label") return child->GetComponent<engine::ui::Text>();
    return nullptr;
}

} // namespace

void Screens::GeneralMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "GeneralMenu");
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "General", {1300, 1040});
    auto& fullscreen = Box(s, window, to.services, "fullscreenToggle", "Fullscreen", "SetFullscreen", -290);
    to.general.fullscreenToggle = fullscreen;
    // Steps through the sizes at each press; its label names the size in force.
    auto& size = ScreenKit::Button(s, window, "windowSizeButton", "Window size: 1x", {0, -150},
                                   {kRowWidth, 130}, ScreenKit::Look::Secondary);
    ScreenKit::Send(size, to.services, "NextWindowSize");
    to.general.windowSizeButton = size;
    to.general.windowSizeLabel = LabelOf(size);
    // No camera shake or jolt and no full-screen flash while ticked; filled from the settings
    // when they register.
    to.settings.reducedMotionToggle =
        Box(s, window, to.services, "reducedMotionToggle", "Reduce motion", "SetReducedMotion", -10);
    to.general.frameRateToggle =
        Box(s, window, to.services, "frameRateToggle", "Show the frame rate", "SetFrameRateShown", 130);
    to.general.rumbleToggle = Box(s, window, to.services, "rumbleToggle", "Pad rumble", "SetRumble", 270);

    auto& back = ScreenKit::Button(s, window, "Back", "Back", {0, 410}, ScreenKit::kButtonSize,
                                   ScreenKit::Look::Secondary);
    ScreenKit::WithIcon(s, back, "Images/Ui/Screens/IconBack");
    ScreenKit::Send(back, to.services, "GeneralMenuClose");
    ScreenKit::SetBack(screen, back);
    ScreenKit::SetFirst(screen, fullscreen);
    screen.SetActive(false);
    to.menus.generalMenu = screen;
}
