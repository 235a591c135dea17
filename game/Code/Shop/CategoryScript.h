// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Shop/ShopItem.h"
#include "Code/Ui/GuiPointerListener.h"
#include "engine/core/Core.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class Game;

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

// The shop's category page: the four lists of items, the one being browsed, the item shown
// with its price and what it gives, and the purchase of it. An item that cannot be bought now
// has its Buy greyed and a line saying why.
class CategoryScript final : public engine::Component {
public:
    enum class ItemType { Skin = 0, Charge = 1, Booster = 2, Coin = 3 };
    // Why the item shown cannot be bought now.
    enum class Refusal { None, TooFewCoins, Owned, ChargesFull, NotForSale };
    // What a title grants.
    enum class Grant {
        DronCharge,
        Shield,
        Skin,
        UltyOne,
        UltyTwo,
        UltyThree,
        JumpBooster,
        AutoTarget,
        Nothing
    };

    // From this many ultimate charges on, the ultimate items are not sold.
    static constexpr int32_t kUltyChargeLimit = 3;

    using Items = std::vector<std::shared_ptr<const ShopItem>>;
    Items skinUtems;
    Items chargeItems;
    Items boosterItems;
    Items coinItems;
    Items activeItems;

    engine::Handle<GuiPointerListener> upArrow;
    engine::Handle<GuiPointerListener> downArrow;
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::ui::Text> title;
    engine::Handle<engine::ui::Text> cost;
    engine::Handle<engine::ui::Text> description;
    // The line saying why the item cannot be bought now; empty when it can.
    engine::Handle<engine::ui::Text> reason;
    engine::Handle<engine::ui::Button> buyButton;
    int currentItemIndex = 0;
    engine::Handle<Game> _game;

    // The list of a category browsed from its first item, shown.
    void GetCategory(ItemType type);
    // The list of a category browsed from its first item, shown: switching a list never leaves
    // the index past its end.
    void SkinsMenu() { GetCategory(ItemType::Skin); }
    void ChargesMenu() { GetCategory(ItemType::Charge); }
    void BoostersMenu() { GetCategory(ItemType::Booster); }
    void CoinsMenu() { GetCategory(ItemType::Coin); }
    // The item before or after the one shown; nothing at either end.
    void Up();
    void Down();
    // Buys the item shown. Too few coins, an item owned or charges full: nothing is taken.
    // A title that grants nothing has its price given back. An index outside the list is ignored.
    void Buy();

    // The item shown, or null when the list is empty.
    const ShopItem* currentItem() const;
    Refusal RefusalOf(const ShopItem& item) const;
    static Grant GrantOf(std::string_view title);
    // How often the page's texts were rebuilt.
    int rebuilds() const { return _rebuilds; }

    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Game* game();
    void Show();
    void ShowWhy();
    void Unbind();

    int _upClick = 0;
    int _downClick = 0;
    // What the reason line says now, so it is rebuilt only when that changes.
    Refusal _shownRefusal = Refusal::None;
    int64_t _shownShortfall = -1;
    int _rebuilds = 0;
};
