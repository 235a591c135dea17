// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Shop/ShopCanvasScript.h"

#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"

#include <optional>
#include <string_view>

namespace {

// Switches the shop between its main page and its category page. On the first frame each listener
// whose object has a known category name gets a click handler; the click runs OpenCategory, which
// swaps the pages and hands the category to CategoryScript, and BackMenu swaps them back. The
// handler ids sit in _clicks at the same positions as their listeners, so that OnDestroy can
// remove them.
std::optional<CategoryScript::ItemType> CategoryNamed(std::string_view name) {
    using T = CategoryScript::ItemType;
    if (name == "Skins") return T::Skin;
    if (name == "Charges") return T::Charge;
    if (name == "Boosters") return T::Booster;
    if (name == "Coins") return T::Coin;
    return std::nullopt;
}

} // namespace

void ShopCanvasScript::OnCreate() {
    // A handle that is already set is kept; the scene is searched only when it is empty.
    if (!categoryScript) categoryScript = scene().FindFirstOfType<CategoryScript>(true);
    // The shop opens on its main page.
    if (CategoryScript* page = categoryScript.Get()) page->gameObject().SetActive(false);
}

void ShopCanvasScript::OnEnable() {
    GameTrace::Line("shop opens: coins ", Data::coins, ", jump booster ", Data::jumpBooster ? "on" : "off",
                    ", shield ", Data::shield ? "on" : "off", ", automatic targeting ",
                    Data::autoTarget ? "on" : "off");
}

void ShopCanvasScript::OnFirstFrame() {
    // One slot per listener, left at 0 where nothing was attached, keeps the two vectors in step.
    _clicks.assign(listeners.size(), 0);
    for (size_t i = 0; i < listeners.size(); ++i) {
        GuiPointerListener* listener = listeners[i].Get();
        if (!listener) continue;
        const std::optional<CategoryScript::ItemType> type = CategoryNamed(listener->gameObject().name());
        if (!type) continue;
        // The category is captured by value because type ends with this pass of the loop, long
        // before a click.
        _clicks[i] = listener->OnClick.Add(
            [this, t = *type](const engine::ui::PointerEventData&) { OpenCategory(t); });
    }
}

void ShopCanvasScript::OnDestroy() {
    // Bounded by both sizes: _clicks is still empty if no first frame came, and listeners is
    // public and may have changed length.
    for (size_t i = 0; i < _clicks.size() && i < listeners.size(); ++i) {
        if (GuiPointerListener* listener = listeners[i].Get(); listener && _clicks[i])
            listener->OnClick.Remove(_clicks[i]);
    }
    _clicks.clear();
}

void ShopCanvasScript::OpenCategory(CategoryScript::ItemType type) {
    if (engine::GameObject* main = mainMenu.Get()) main->SetActive(false);
    if (engine::GameObject* page = categoryMenu.Get()) page->SetActive(true);
    if (CategoryScript* category = categoryScript.Get()) category->GetCategory(type);
}

void ShopCanvasScript::BackMenu() {
    if (engine::GameObject* main = mainMenu.Get()) main->SetActive(true);
    if (engine::GameObject* page = categoryMenu.Get()) page->SetActive(false);
}

void ShopCanvasScript::DescribeMessages(engine::MessageTable& table) {
    table.Add("BackMenu", &ShopCanvasScript::BackMenu);
}
