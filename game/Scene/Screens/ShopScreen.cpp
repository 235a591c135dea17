// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Shop/CategoryScript.h"
#include "Code/Shop/ShopCanvasScript.h"
#include "Code/Shop/ShopItem.h"
#include "Code/Ui/GuiPointerListener.h"
#include "Code/Ui/HaveItemsControler.h"
#include "Code/Ui/ListenerKey.h"
#include "Code/Ui/MenuControler.h"
#include "Code/Ui/ScreenTrace.h"
#include "Scene/Screens/ScreenKit.h"
#include "Scene/Screens/Screens.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <initializer_list>

namespace {

// The shop's window stands right of the middle: the shop itself shows on the left, in the
// street behind the screen.
constexpr glm::vec2 kWindowSize{1300, 820};
constexpr glm::vec2 kWindowAt{300, 100};
constexpr float kBackY = 320;
// The column of texts right of the picture.
constexpr float kTextX = 210;
constexpr float kTextWidth = 800;

CategoryScript::Items Load(engine::Scene& s, std::initializer_list<const char*> paths) {
    CategoryScript::Items items;
    for (const char* path : paths)
        items.push_back(ShopItem::Load(s.engine().resources(), path));
    return items;
}

// A page of the shop's window: a root of its own for the keyboard's focus and its back key.
engine::GameObject& Page(engine::Scene& s, engine::GameObject& screen, const char* name, const char* title) {
    engine::GameObject& page = ScreenKit::Window(s, screen, name, title, kWindowSize, kWindowAt);
    page.AddComponent<ScreenTrace>();
    return page;
}

// What the player has, along the top of the screen, over both pages.
HaveItemsControler& Holdings(engine::Scene& s, engine::GameObject& screen) {
    engine::GameObject& strip = s.CreateObject("Have Items", &screen);
    strip.AddComponent<engine::ui::RectTransform>().Place({0.5f, 0.5f}, {0, -440}, {1840, 140}, {0.5f, 0.5f});
    auto& backing = strip.AddComponent<engine::ui::Image>();
    backing.color = {ScreenKit::kPanel.x, ScreenKit::kPanel.y, ScreenKit::kPanel.z, 1};
    backing.raycastTarget = false;
    auto& have = strip.AddComponent<HaveItemsControler>();
    const auto count = [&](const char* name, const char* icon, float x, glm::vec4 color) {
        ScreenKit::Picture(s, strip, "Icon", icon, {x - 60, 0}, {90, 90});
        auto& label = ScreenKit::Label(s, strip, name, nullptr, {x + 50, 0}, {130, 120}, 60,
                                       engine::ui::TextAnchor::MiddleLeft);
        label.SetText("0");
        label.color = color;
        return &label;
    };
    have.coins = count("Coins", "Images/Ui/Hud/Coin", -860, ScreenKit::kGold);
    have.dronCharge = count("DronCharge", "Images/Ui/Hud/Dron", -640, ScreenKit::kText);
    have.ultyCharge = count("UltyCharge", "Images/Ui/Hud/Ulty", -420, ScreenKit::kText);
    const auto box = [&](const char* name, const char* label, float x) {
        engine::ui::Toggle& toggle = ScreenKit::Toggle(s, strip, name, label, {x, 0}, 380);
        // A display: the purchases set it, the player does not.
        toggle.SetInteractable(false);
        toggle.disabledTint = {1, 1, 1, 1};
        return &toggle;
    };
    have.shield = box("Shield", "Shield", -60);
    have.autoTarget = box("AutoTarget", "Auto aim", 330);
    have.jumpBooster = box("JumpBooster", "Air jump", 720);
    return have;
}

} // namespace

// The shop's screen over the shop's view of the street: what the player has along the top, a
// main page of four categories and a category page that shows one item at a time.
void Screens::ShopScreen(engine::Scene& s, engine::GameObject& canvas, const Served& to) {
    engine::GameObject& screen = ScreenKit::Screen(s, canvas, "Shop", 0.2f);
    Holdings(s, screen);
    auto& shop = screen.AddComponent<ShopCanvasScript>();

    // The main page: the four categories in two columns, Back under them.
    engine::GameObject& main = Page(s, screen, "ShopMain", "Shop");
    constexpr struct {
        const char* name;
        const char* icon;
        glm::vec2 at;
    } kCategories[] = {{"Skins", "Images/Shop/Skins", {-290, -90}},
                       {"Charges", "Images/Shop/Charges", {290, -90}},
                       {"Boosters", "Images/Shop/Boosters", {-290, 90}},
                       {"Coins", "Images/Shop/Coins", {290, 90}}};
    for (const auto& category : kCategories) {
        GuiPointerListener& button = ScreenKit::Listener(s, main, category.name, category.name, category.at);
        ScreenKit::WithIcon(s, button, category.icon);
        shop.listeners.emplace_back(button);
    }
    auto& back = ScreenKit::Button(s, main, "Back", "Back", {0, kBackY}, ScreenKit::kButtonSize,
                                   ScreenKit::Look::Secondary);
    ScreenKit::WithIcon(s, back, "Images/Ui/Screens/IconBack");
    ScreenKit::Send(back, to.services, "StopShop");
    ScreenKit::SetBack(main, back);
    ScreenKit::SetFirst(main, *shop.listeners.front()->GetComponent<ListenerKey>());
    shop.mainMenu = &main;

    // The category page: the item's picture between the arrows, its title, price, what it
    // gives and, when it cannot be bought now, why.
    engine::GameObject& page = Page(s, screen, "ShopCategory", nullptr);
    auto& category = page.AddComponent<CategoryScript>();
    category.icon = &ScreenKit::Picture(s, page, "Icon", "Images/Shop/DronCharges", {-380, 0}, {240, 240});
    GuiPointerListener& up =
        ScreenKit::Listener(s, page, "Up", "", {-380, -190}, {240, 120}, ScreenKit::Look::Secondary);
    ScreenKit::Picture(s, up.gameObject(), "Arrow", "Images/Shop/ArrowUp", {0, 0}, {90, 90});
    GuiPointerListener& down =
        ScreenKit::Listener(s, page, "Down", "", {-380, 190}, {240, 120}, ScreenKit::Look::Secondary);
    ScreenKit::Picture(s, down.gameObject(), "Arrow", "Images/Shop/ArrowDown", {0, 0}, {90, 90});
    category.upArrow = up;
    category.downArrow = down;
    category.title = ScreenKit::Label(s, page, "Title", "", {kTextX, -330}, {kTextWidth, 110}, 68,
                                      engine::ui::TextAnchor::MiddleLeft);
    auto& cost = ScreenKit::Label(s, page, "Cost", "", {kTextX, -215}, {kTextWidth, 90}, 60,
                                  engine::ui::TextAnchor::MiddleLeft);
    cost.color = ScreenKit::kGold;
    category.cost = cost;
    auto& description = ScreenKit::Label(s, page, "Description", "", {kTextX, -40}, {kTextWidth, 220}, 46,
                                         engine::ui::TextAnchor::UpperLeft);
    description.SetWrap(true);
    category.description = description;
    auto& reason = ScreenKit::Label(s, page, "Reason", "", {kTextX, 170}, {kTextWidth, 110}, 46,
                                    engine::ui::TextAnchor::MiddleLeft);
    reason.SetWrap(true);
    reason.color = ScreenKit::kWarning;
    category.reason = reason;
    auto& buy = ScreenKit::Button(s, page, "Buy", "Buy", {290, kBackY});
    ScreenKit::WithIcon(s, buy, "Images/Ui/Screens/IconCart");
    ScreenKit::Send(buy, page, "Buy");
    category.buyButton = buy;
    auto& pageBack = ScreenKit::Button(s, page, "Back", "Back", {-290, kBackY}, ScreenKit::kButtonSize,
                                       ScreenKit::Look::Secondary);
    ScreenKit::WithIcon(s, pageBack, "Images/Ui/Screens/IconBack");
    ScreenKit::Send(pageBack, screen, "BackMenu");
    ScreenKit::SetBack(page, pageBack);
    ScreenKit::SetFirst(page, buy);
    shop.categoryMenu = &page;
    shop.categoryScript = category;

    category.skinUtems = Load(s, {"Shop/CityApocalypse"});
    category.chargeItems =
        Load(s, {"Shop/DronCharges", "Shop/UltyCargesX1", "Shop/UltyCargesX5", "Shop/UltyCargesX10"});
    category.boosterItems = Load(s, {"Shop/Shield", "Shop/JumpBooster", "Shop/DronAutoTargeting"});
    category.coinItems = Load(s, {"Shop/CoinChest"});

    screen.SetActive(false);
    to.menus.shop = screen;
}
