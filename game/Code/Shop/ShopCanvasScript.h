// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Shop/CategoryScript.h"
#include "Code/Ui/GuiPointerListener.h"
#include "engine/core/Core.h"

#include <vector>

// The shop's screen: its main page of category buttons, each known by its object's name
// ("Skins", "Charges", "Boosters", "Coins"), and the category page they open.
class ShopCanvasScript final : public engine::Component {
public:
    std::vector<engine::Handle<GuiPointerListener>> listeners;
    engine::Handle<engine::GameObject> mainMenu;
    engine::Handle<engine::GameObject> categoryMenu;
    engine::Handle<CategoryScript> categoryScript;

    // The category page's Back: the main page again.
    void BackMenu();
    // A category button: the category page in place of the main page, from the category's first item.
    void OpenCategory(CategoryScript::ItemType type);

    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    std::vector<int> _clicks;
};
