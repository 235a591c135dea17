// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ads/BannerAdExample.h"
#include "Code/Ads/RewardedAdsButton.h"
#include "Code/Ui/MenuControler.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Builds the support page inactive and hands its controls out: the watch button to the rewarded
// component, the three banner buttons to the banner component, and the screen's root to the menus.
// Only Back is bound here, by message name.
void Screens::SupportMenu(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "SupportMenu");
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "Support the game", {1760, 1000});
    // The box spans y -315 to -135, 20 units above the watch button's top at -115; a longer text
    // needs both moved.
    auto& text =
        ScreenKit::Label(s, window, "Text",
                         "Laserline is free. If you like it, watching an advertisement helps us keep it "
                         "that way. It gives you nothing in the game, only our thanks!",
                         {0, -225}, {1500, 180}, 48);
    text.SetWrap(true);

    // The advertising components bind these themselves.
    auto& watch = ScreenKit::Button(s, window, "Watch an advertisement", "Watch an advertisement", {0, -50},
                                    {800, 130});
    to.rewarded._showAdButton = watch;
    ScreenKit::Label(s, window, "Banner", "A banner along the screen's edge:", {0, 80}, {1500, 70}, 48)
        .color = ScreenKit::kTextDim;
    // Buttons 520 wide at a 560 step leave gaps of 40, and the row ends at x 820, inside the
    // window's half width of 880.
    to.banner._loadBannerButton = ScreenKit::Button(s, window, "Load banner", "Load banner", {-560, 170},
                                                    ScreenKit::kButtonSize, ScreenKit::Look::Secondary);
    to.banner._showBannerButton = ScreenKit::Button(s, window, "Show banner", "Show banner", {0, 170},
                                                    ScreenKit::kButtonSize, ScreenKit::Look::Secondary);
    to.banner._hideBannerButton = ScreenKit::Button(s, window, "Hide banner", "Hide banner", {560, 170},
                                                    ScreenKit::kButtonSize, ScreenKit::Look::Secondary);

    // Its top, 300 - 65 = 235, meets the banner row's bottom, 170 + 65, so raising it would
    // overlap them.
    auto& back = ScreenKit::Button(s, window, "Back", "Back", {0, 300}, ScreenKit::kButtonSize,
                                   ScreenKit::Look::Secondary);
    ScreenKit::WithIcon(s, back, "Images/Ui/Screens/IconBack");
    // The message is matched by name, so renaming its handler means changing this string too.
    ScreenKit::Send(back, to.services, "SupportMenuClose");
    ScreenKit::SetBack(screen, back);
    ScreenKit::SetFirst(screen, watch);
    screen.SetActive(false);
    to.menus.supportMenu = screen;
}
