// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Shop/CategoryScript.h"

#include "Code/Utilits/EventBus.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdio>

namespace {

// Browses one shop category and sells from it. GetCategory copies the chosen list into
// activeItems, the arrows move currentItemIndex, and Show redraws the page for the item at that
// index. What an item does hangs on its title: GrantOf maps it to a Grant, RefusalOf weighs that
// grant against the balance, the owned flags in Data and the charge count in Game, and both the
// Buy button and Buy itself obey the answer. OnFrame repeats that check so the page follows
// changes made elsewhere. RefusalOf reads the cached _game without searching for it, so Buy calls
// game() first.
struct Title {
    const char* title;
    CategoryScript::Grant grant;
};

// The titles are the keys of what a purchase grants; the ultimate items give 1, 2 and 3
// charges whatever their titles say.
constexpr Title kTitles[] = {
    {"Dron Charges", CategoryScript::Grant::DronCharge},
    {"Shield", CategoryScript::Grant::Shield},
    {"City Apocalypse", CategoryScript::Grant::Skin},
    {"Ulty Carges x 1", CategoryScript::Grant::UltyOne},
    {"Ulty Carges x 5", CategoryScript::Grant::UltyTwo},
    {"Ulty Carges x 10", CategoryScript::Grant::UltyThree},
    {"Jump Booster", CategoryScript::Grant::JumpBooster},
    {"Dron Auto Targeting", CategoryScript::Grant::AutoTarget},
};

using engine::ui::Translatable;

const char* Why(CategoryScript::Refusal refusal, CategoryScript::Grant grant) {
    using R = CategoryScript::Refusal;
    switch (refusal) {
    case R::Owned:
        return grant == CategoryScript::Grant::Skin ? Translatable("Already open: choose it in Options")
                                                    : Translatable("You have it already");
    case R::ChargesFull:
        return Translatable("Charges full: spend them on the ultimate first");
    case R::NotForSale:
        return Translatable("Not for sale: coins are picked up on the street");
    // TooFewCoins gets its wording in ShowWhy, which knows how many coins are missing.
    case R::TooFewCoins:
    case R::None:
        break;
    }
    return "";
}

// The shop's words in the player's language: an item's title, what it gives, why it cannot be
// bought. The title itself stays the key of what a purchase grants; only its label is looked up.
void Set(const engine::Handle<engine::ui::Text>& label, std::string_view english,
         std::string_view argument = {}) {
    engine::ui::Text* t = label.Get();
    if (!t) return;
    // An empty text clears the label directly instead of going through the translation lookup.
    if (english.empty())
        t->SetText({});
    else
        t->SetTranslated(english, argument);
}

} // namespace

// The match is exact, capitals and spaces included: "Shield" gives Grant::Shield, while "shield"
// falls through to Grant::Nothing and is refused as not for sale. Changing a title in the item
// data therefore needs the same change in kTitles.
CategoryScript::Grant CategoryScript::GrantOf(std::string_view title) {
    for (const Title& t : kTitles) {
        if (title == t.title) return t.grant;
    }
    return Grant::Nothing;
}

void CategoryScript::OnCreate() {
    // May find nothing yet; game() searches again later.
    _game = SceneService<Game>::Find();
    if (GuiPointerListener* up = upArrow.Get())
        _upClick = up->OnClick.Add([this](const engine::ui::PointerEventData&) { Up(); });
    if (GuiPointerListener* down = downArrow.Get())
        _downClick = down->OnClick.Add([this](const engine::ui::PointerEventData&) { Down(); });
}

void CategoryScript::OnDestroy() {
    Unbind();
}

// The click handlers capture this, so they must be taken off the arrows before the component goes
// away. The ids stored by OnCreate are what Remove needs to find them.
void CategoryScript::Unbind() {
    if (GuiPointerListener* up = upArrow.Get()) up->OnClick.Remove(_upClick);
    if (GuiPointerListener* down = downArrow.Get()) down->OnClick.Remove(_downClick);
    _upClick = _downClick = 0;
}

Game* CategoryScript::game() {
    if (!_game) _game = SceneService<Game>::Find();
    return _game.Get();
}

// The list is copied, but its items are shared pointers, so only the pointers are duplicated. A
// later change to skinUtems or the other lists is not seen here until the category is chosen
// again.
void CategoryScript::GetCategory(ItemType type) {
    switch (type) {
    case ItemType::Skin:
        activeItems = skinUtems;
        break;
    case ItemType::Charge:
        activeItems = chargeItems;
        break;
    case ItemType::Booster:
        activeItems = boosterItems;
        break;
    case ItemType::Coin:
        activeItems = coinItems;
        break;
    }
    currentItemIndex = 0;
    Show();
}

const ShopItem* CategoryScript::currentItem() const {
    // An empty list ends here too, since index 0 is not below size 0. The index is a public field,
    // so it is checked on every use and not only when the arrows move it.
    if (currentItemIndex < 0 || static_cast<size_t>(currentItemIndex) >= activeItems.size()) return nullptr;
    return activeItems[static_cast<size_t>(currentItemIndex)].get();
}

void CategoryScript::Up() {
    if (currentItemIndex - 1 < 0) return;
    --currentItemIndex;
    Show();
}

void CategoryScript::Down() {
    // One is added to the index rather than taken from the size: with an empty list size() - 1
    // would wrap round to a huge number, while 0 + 1 < 0 is simply false.
    if (static_cast<size_t>(currentItemIndex) + 1 < activeItems.size()) {
        ++currentItemIndex;
        Show();
    }
    // Logged even when the end was reached and nothing moved. The index is written counting from
    // one: on the last of three items both lines say 3.
    engine::Log::InfoF("Shop item ", currentItemIndex + 1);
    engine::Log::InfoF("Shop items ", activeItems.size());
}

// Ownership and full charges are judged before the price, so the page says an item is owned even
// when the balance is also too small. Buy compares the coins first, so for that same item its
// trace line says too few coins.
CategoryScript::Refusal CategoryScript::RefusalOf(const ShopItem& item) const {
    const Game* g = _game.Get();
    switch (GrantOf(item.title)) {
    case Grant::DronCharge:
        // A charge is stored in Game, so without one there is nowhere to put it. Buy relies on
        // this test, and on the same one for the ultimate items, when it uses its Game pointer
        // unchecked.
        if (!g) return Refusal::NotForSale;
        break;
    case Grant::Shield:
        if (Data::shield) return Refusal::Owned;
        break;
    case Grant::Skin:
        if (Data::GirlSkinOpen) return Refusal::Owned;
        break;
    case Grant::UltyOne:
    case Grant::UltyTwo:
    case Grant::UltyThree:
        if (!g) return Refusal::NotForSale;
        // Only the count before the purchase matters: with 2 charges UltyThree is still sold and
        // leaves 5, and with 3 even UltyOne is refused.
        if (g->ultyChargeCount >= kUltyChargeLimit) return Refusal::ChargesFull;
        break;
    case Grant::JumpBooster:
        if (Data::jumpBooster) return Refusal::Owned;
        break;
    case Grant::AutoTarget:
        if (Data::autoTarget) return Refusal::Owned;
        break;
    case Grant::Nothing:
        return Refusal::NotForSale;
    }
    // A balance equal to the price is enough: 50 coins buy an item costing 50 and leave 0.
    return Data::coins < item.cost ? Refusal::TooFewCoins : Refusal::None;
}

void CategoryScript::Buy() {
    engine::Log::InfoF("Buy item ", currentItemIndex);
    const ShopItem* found = currentItem();
    if (!found) {
        GameTrace::Line("nothing to buy at item ", currentItemIndex);
        return;
    }
    const ShopItem& item = *found;
    // Called for its effect on _game, which RefusalOf and the grant below read directly.
    game();
    if (Data::coins < item.cost) {
        GameTrace::Line("refused ", item.title, " for ", item.cost, ": too few coins, coins ", Data::coins);
        return;
    }
    // Whatever would refuse the purchase is asked first, so the price is never taken for
    // nothing; the balance is at least the price, so taking it cannot overflow.
    const Refusal refusal = RefusalOf(item);
    // TooFewCoins has already returned above, so the trace line below has just three reasons to
    // tell apart.
    if (refusal != Refusal::None) {
        if (refusal == Refusal::NotForSale)
            engine::Log::WarningF("Shop item ", item.title, " grants nothing; its price is given back");
        GameTrace::Line("refused ", item.title, " for ", item.cost, ": ",
                        refusal == Refusal::Owned         ? "owned"
                        : refusal == Refusal::ChargesFull ? "charges full"
                                                          : "not for sale",
                        ", coins ", Data::coins);
        return;
    }
    Data::coins -= item.cost;
    Game* g = _game.Get();
    // Each flag is set before its event is raised, so a listener that reads Data already finds the
    // new state.
    switch (GrantOf(item.title)) {
    case Grant::DronCharge:
        g->dronChargeCount += 1;
        break;
    case Grant::Shield:
        Data::shield = true;
        EventBus::GetPlayerShield(1);
        break;
    case Grant::Skin:
        Data::GirlSkinOpen = true;
        EventBus::SetParams();
        break;
    case Grant::UltyOne:
        g->ultyChargeCount += 1;
        break;
    case Grant::UltyTwo:
        g->ultyChargeCount += 2;
        break;
    case Grant::UltyThree:
        g->ultyChargeCount += 3;
        break;
    case Grant::JumpBooster:
        Data::jumpBooster = true;
        EventBus::GetJumpBooster();
        break;
    case Grant::AutoTarget:
        Data::autoTarget = true;
        EventBus::GetAutoTargeting();
        break;
    case Grant::Nothing:
        break;
    }
    GameTrace::Line("bought ", item.title, " for ", item.cost, ": coins ", Data::coins);
    // Brings the button and reason up to date within the same call: a shield just bought turns to
    // Owned and can't be bought twice.
    ShowWhy();
}

// Redraws everything for the current item, or the empty state when there is none. Call it after
// any change of list or index; OnFrame watches only the refusal and the shortfall, not which item
// is shown.
void CategoryScript::Show() {
    const ShopItem* item = currentItem();
    if (engine::ui::Image* picture = icon.Get()) {
        picture->sprite = item ? item->icone : nullptr;
        // Without a sprite the image is switched off, so no blank picture is drawn.
        picture->SetEnabled(item && item->icone);
    }
    Set(title, item ? std::string_view(item->title) : std::string_view(Translatable("Nothing here")));
    char buffer[32];
    // n stays 0 when there is no item, which sends the cost label to the branch that clears it.
    const int n = item ? std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(item->cost)) : 0;
    if (n > 0)
        Set(cost, Translatable("Cost: %s"), std::string_view(buffer, static_cast<size_t>(n)));
    else
        Set(cost, {});
    Set(description, item ? std::string_view(item->description) : std::string_view());
    // Counts full redraws; a refresh of the reason line alone, from Buy or OnFrame, is not
    // included.
    ++_rebuilds;
    ShowWhy();
}

// Sets the button and the reason line from one refusal and records what they now show, for OnFrame
// to compare with. At a cost of 100 with 30 coins the shortfall is 70, and the line asks for 70
// more.
void CategoryScript::ShowWhy() {
    const ShopItem* item = currentItem();
    const Refusal refusal = item ? RefusalOf(*item) : Refusal::NotForSale;
    // Widened to 64 bits before the subtraction, so the difference can't overflow a 32-bit
    // integer.
    const int64_t shortfall = item ? static_cast<int64_t>(item->cost) - Data::coins : 0;
    _shownRefusal = refusal;
    // A real shortfall is at least 1, so -1 can stand for "no shortfall shown".
    _shownShortfall = refusal == Refusal::TooFewCoins ? shortfall : -1;
    if (engine::ui::Button* buy = buyButton.Get()) buy->SetInteractable(refusal == Refusal::None);
    if (refusal == Refusal::TooFewCoins) {
        char buffer[64];
        const int n = std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(shortfall));
        Set(reason, Translatable("Too few coins: %s more needed"),
            std::string_view(buffer, n > 0 ? static_cast<size_t>(n) : 0));
    } else {
        Set(reason, item ? Why(refusal, GrantOf(item->title)) : "");
    }
}

void CategoryScript::OnFrame() {
    // The balance and the counters can change under an open page (a purchase, a test's hand):
    // the reason line follows them, rebuilt only when what it says changes.
    const ShopItem* item = currentItem();
    const Refusal refusal = item ? RefusalOf(*item) : Refusal::NotForSale;
    // Must follow the same rule as ShowWhy, -1 included; if the two differed, the comparison below
    // would fail and the line would be rebuilt every frame.
    const int64_t shortfall =
        refusal == Refusal::TooFewCoins ? static_cast<int64_t>(item->cost) - Data::coins : -1;
    if (refusal != _shownRefusal || shortfall != _shownShortfall) ShowWhy();
}

void CategoryScript::DescribeMessages(engine::MessageTable& table) {
    table.Add("Buy", &CategoryScript::Buy);
    table.Add("SkinsMenu", &CategoryScript::SkinsMenu);
    table.Add("ChargesMenu", &CategoryScript::ChargesMenu);
    table.Add("BoostersMenu", &CategoryScript::BoostersMenu);
    table.Add("CoinsMenu", &CategoryScript::CoinsMenu);
}
