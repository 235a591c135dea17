#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The shop's screen over the shop's view of the street. Its counter is not open yet: the way in
// and out is there, so the main menu's Shop button never leaves the player on an empty screen.
void Screens::ShopScreen(engine::Scene& s, engine::GameObject& canvas, engine::GameObject& services, Built& out) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "Shop", 0.0f);
    engine::GameObject& window = ScreenKit::Window(s, screen, "Window", "Shop", {1000, 640}, {0, 160});
    auto& text = ScreenKit::Label(s, window, "Text", "The shopkeeper is still unpacking. Come back soon!",
                                  {0, -30}, {880, 150}, 48);
    text.SetWrap(true);
    auto& back = ScreenKit::Button(s, window, "Back", "Back", {0, 190}, ScreenKit::kButtonSize,
                                   ScreenKit::Look::Secondary);
    ScreenKit::WithIcon(s, back, "Images/Ui/Screens/IconBack");
    ScreenKit::Send(back, services, "StopShop");
    ScreenKit::SetBack(screen, back);
    ScreenKit::SetFirst(screen, back);
    screen.SetActive(false);
    out.shop = &screen;
}
