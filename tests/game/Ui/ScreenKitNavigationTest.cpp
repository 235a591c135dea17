// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Screens/ScreenKit.h"
#include "UiGameWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/NavigationScope.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Scancode;

namespace {

// A small screen built with the kit: Shop, Play and Back from top to bottom. Play is named as
// first and Back as the way back, so neither role follows from position alone.
struct KitScreen {
    engine::GameObject* screen = nullptr;
    engine::ui::Button* play = nullptr;
    engine::ui::Button* back = nullptr;
    int plays = 0;
    int backs = 0;
    // Stays the last member: the builder fills the pointers above, and their own initialisers
    // would set them to null again if they ran after it.
    gametest::UiGameWorld world{[this](engine::Scene& s) {
        auto& canvas = ScreenKit::Canvas(s, "Menus", 5);
        screen = &ScreenKit::Screen(s, canvas, "Settings");
        ScreenKit::Button(s, *screen, "Shop", "Shop", {0, -300});
        play = &ScreenKit::Button(s, *screen, "Play", "Play", {0, 0});
        back = &ScreenKit::Button(s, *screen, "Back", "Back", {0, 300});
        play->onClick.Add([this] { ++plays; });
        back->onClick.Add([this] { ++backs; });
        ScreenKit::SetFirst(*screen, *play);
        ScreenKit::SetBack(*screen, *back);
    }};
    KitScreen() { world.Step(); }
    // Both press and release are queued before the one step, so a tap must count even within a
    // single frame.
    void Tap(Scancode key) {
        world.Key(key, true);
        world.Key(key, false);
        world.Step();
    }
};

} // namespace

TEST(ScreenKitNavigation, TheFirstControlTakesTheFocusAndReturnPressesIt) {
    KitScreen k;
    EXPECT_EQ(k.world.ui.focused(), k.play) << "not the top-most Shop: the screen names its first";
    k.Tap(Scancode::Return);
    EXPECT_EQ(k.plays, 1);
}

TEST(ScreenKitNavigation, GoingBackWorksTheBackButtonOnlyWhileItIsUsable) {
    KitScreen k;
    k.Tap(Scancode::Backspace);
    EXPECT_EQ(k.backs, 1);
    k.back->SetInteractable(false);
    k.Tap(Scancode::Backspace);
    // Still 1: the second Backspace found the button disabled.
    EXPECT_EQ(k.backs, 1);
    std::vector<engine::ui::NavigationScope*> scopes;
    k.screen->GetComponents(scopes);
    EXPECT_EQ(scopes.size(), 1u) << "one scope for both";
}
