// SPDX-License-Identifier: GPL-3.0-or-later
// The shop: what each title grants and when it is refused, the coin balance at its edges, the
// category page's browsing, the items shipped with the game, and the drone's automatic targeting.
#include "game/Player/PlayerFixture.h"

#include "Code/Shop/CategoryScript.h"
#include "Code/Shop/ShopItem.h"
#include "Code/Ui/InputManager.h"
#include "Code/Units/Minotaur/MinotaurControler.h"
#include "Code/Units/Player/Dron.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "Scene/GameLayers.h"
#include "engine/physics/BoxCollider.h"

#include <climits>
#include <memory>

using namespace playertest;

namespace {

// Buys single items from a category page and compares coins, charges and unlock flags with what
// each purchase should leave behind. Each shop test offers an item, sets the balance and calls
// Buy; the result is read back from the static fields of Data, from the game object and from the
// log. Since that state outlives a single purchase, the tables set it afresh for each row before
// buying. Other tests cover moving through the lists, loading and parsing item texts, and a drone
// that fires by itself once the targeting flag is set.
std::shared_ptr<const ShopItem> Item(const char* title, int32_t cost) {
    auto item = std::make_shared<ShopItem>();
    item->title = title;
    item->cost = cost;
    return item;
}

// The page is created inside the street's build callback and belongs to its scene object, so the
// pointer here only borrows it. The drone test builds a second street without a page and leaves
// this pointer alone.
class Shop : public PlayerFixture {
protected:
    // Input state is static and would carry over from one test to the next, so it is reset before
    // the page exists and again afterwards.
    void SetUp() override {
        InputManager::ResetAll();
        BuildPlayerStreet({}, [this](engine::Scene& s) {
            page = &s.CreateObject("ShopCategory").AddComponent<CategoryScript>();
        });
        // One known item in the charges list gives ChargesMenu something to switch to in the
        // browsing test.
        page->chargeItems = {Item("Dron Charges", 30)};
    }
    void TearDown() override { InputManager::ResetAll(); }
    // The page browsing one item alone.
    void Offer(const char* title, int32_t cost) {
        // This writes the active list directly instead of going through a category, so the index
        // has to be put back to 0 by hand; an earlier case may have left it outside the list.
        page->activeItems = {Item(title, cost)};
        page->currentItemIndex = 0;
    }
    CategoryScript* page = nullptr;
};

// Rows fill this by position: {100, 0, 2, false, true, false, false} is 100 coins, no drone
// charges, 2 ulty charges, no shield, the skin open, no jump booster and no automatic targeting.
// Reordering the fields would silently change the meaning of the rows.
struct Owned {
    int32_t coins, dron, ulty;
    bool shield, skin, jump, aim;
};

// A refused row has the same state before and after. The number in an ulty title is not the number
// granted: x 1 adds 1, x 5 adds 2 and x 10 adds 3. Fullness is judged on the count before the
// purchase, so x 10 at 2 charges is sold and ends at 5, while at 3 charges even x 1 is refused.
// Titles match by exact case, which is why "dron charges" is not for sale.
TEST_F(Shop, EveryTitleGrantsWhatItSaysOrIsRefusedWithTheCoinsKept) {
    const struct {
        const char* title;
        int32_t cost;
        Owned before;
        Owned after;
        const char* story;
    } cases[] = {
        {"Dron Charges",
         30,
         {100, 0, 0, false, true, false, false},
         {70, 1, 0, false, true, false, false},
         "bought Dron Charges for 30: coins 70"},
        {"Dron Charges",
         30,
         {30, 4, 0, false, true, false, false},
         {0, 5, 0, false, true, false, false},
         "bought"},
        {"Dron Charges",
         30,
         {29, 0, 0, false, true, false, false},
         {29, 0, 0, false, true, false, false},
         "too few coins"},
        {"Shield",
         50,
         {100, 0, 0, false, true, false, false},
         {50, 0, 0, true, true, false, false},
         "bought Shield"},
        {"Shield", 50, {100, 0, 0, true, true, false, false}, {100, 0, 0, true, true, false, false}, "owned"},
        {"City Apocalypse",
         300,
         {300, 0, 0, false, false, false, false},
         {0, 0, 0, false, true, false, false},
         "bought"},
        {"City Apocalypse",
         300,
         {500, 0, 0, false, true, false, false},
         {500, 0, 0, false, true, false, false},
         "owned"},
        {"Ulty Carges x 1",
         40,
         {100, 0, 2, false, true, false, false},
         {60, 0, 3, false, true, false, false},
         "bought"},
        {"Ulty Carges x 5",
         70,
         {100, 0, 0, false, true, false, false},
         {30, 0, 2, false, true, false, false},
         "bought"},
        {"Ulty Carges x 10",
         100,
         {100, 0, 2, false, true, false, false},
         {0, 0, 5, false, true, false, false},
         "bought"},
        {"Ulty Carges x 1",
         40,
         {100, 0, 3, false, true, false, false},
         {100, 0, 3, false, true, false, false},
         "charges full"},
        {"Ulty Carges x 10",
         100,
         {1000, 0, 3, false, true, false, false},
         {1000, 0, 3, false, true, false, false},
         "charges full"},
        {"Jump Booster",
         60,
         {60, 0, 0, false, true, false, false},
         {0, 0, 0, false, true, true, false},
         "bought"},
        {"Jump Booster",
         60,
         {100, 0, 0, false, true, true, false},
         {100, 0, 0, false, true, true, false},
         "owned"},
        {"Dron Auto Targeting",
         80,
         {100, 0, 0, false, true, false, false},
         {20, 0, 0, false, true, false, true},
         "bought"},
        {"Dron Auto Targeting",
         80,
         {100, 0, 0, false, true, false, true},
         {100, 0, 0, false, true, false, true},
         "owned"},
        {"Coin Chest",
         10,
         {100, 0, 0, false, true, false, false},
         {100, 0, 0, false, true, false, false},
         "not for sale"},
        {"dron charges",
         10,
         {100, 0, 0, false, true, false, false},
         {100, 0, 0, false, true, false, false},
         "not for sale"},
    };
    // The stories are looked for in the log, so tracing stays on for the whole table. The flag is
    // shared by all tests; a failed EXPECT does not leave the loop, so the reset after it is still
    // reached.
    GameTrace::enabled() = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " with " + std::to_string(c.before.coins) + " coins");
        // All seven values are written for each row, because the previous row's purchase is still
        // in place. Without this, the Shield bought in one row would still be owned in the next.
        Data::coins = c.before.coins;
        game->dronChargeCount = c.before.dron;
        game->ultyChargeCount = c.before.ulty;
        Data::shield = c.before.shield;
        Data::GirlSkinOpen = c.before.skin;
        Data::jumpBooster = c.before.jump;
        Data::autoTarget = c.before.aim;
        Offer(c.title, c.cost);
        // Many rows expect just "bought", so a line left from an earlier row would satisfy the
        // check for this one.
        log.Clear();
        page->Buy();
        EXPECT_EQ(Data::coins, c.after.coins);
        EXPECT_EQ(game->dronChargeCount, c.after.dron);
        EXPECT_EQ(game->ultyChargeCount, c.after.ulty);
        EXPECT_EQ(Data::shield, c.after.shield);
        EXPECT_EQ(Data::GirlSkinOpen, c.after.skin);
        EXPECT_EQ(Data::jumpBooster, c.after.jump);
        EXPECT_EQ(Data::autoTarget, c.after.aim);
        EXPECT_TRUE(log.Contains(c.story));
    }
    GameTrace::enabled() = false;
}

TEST_F(Shop, ATitleThatGrantsNothingGivesItsPriceBackWithAWarning) {
    Data::coins = 100;
    // The price of 25 is within the 100 coins, so a lack of money cannot be what leaves the
    // balance untouched.
    Offer("Coin Chest", 25);
    page->Buy();
    EXPECT_EQ(Data::coins, 100);
    EXPECT_TRUE(log.Contains("Shop item Coin Chest grants nothing; its price is given back") &&
                log.WarningCount() == 1);
}

TEST_F(Shop, AnIndexOutsideTheListBuysNothing) {
    Data::coins = 100;
    // For a list of one item, 1 is just past the end, 5 is far past it and -1 lies before it. The
    // item is affordable, so only the index can stop the sale.
    for (int index : {1, 5, -1}) {
        SCOPED_TRACE(index);
        // Offer sets the index to 0, so it has to come before the bad index is written.
        Offer("Dron Charges", 30);
        page->currentItemIndex = index;
        page->Buy();
        EXPECT_EQ(Data::coins, 100);
        EXPECT_EQ(game->dronChargeCount, 0);
    }
    // With an empty list even index 0 points at nothing.
    page->activeItems.clear();
    page->currentItemIndex = 0;
    page->Buy();
    EXPECT_EQ(Data::coins, 100);
}

TEST_F(Shop, SwitchingAListStartsItAtItsFirstItem) {
    page->boosterItems = {Item("Shield", 50), Item("Jump Booster", 60), Item("Dron Auto Targeting", 80)};
    // Choosing the category makes the three boosters the active list at index 0; two steps down
    // reach 2, the last one.
    page->GetCategory(CategoryScript::ItemType::Booster);
    page->Down();
    page->Down();
    EXPECT_EQ(page->currentItemIndex, 2);
    page->Down();
    EXPECT_EQ(page->currentItemIndex, 2) << "no wrap at the end";
    // The charges list holds a single item, so an index of 2 carried over from the boosters would
    // point outside it.
    page->ChargesMenu();
    EXPECT_EQ(page->currentItemIndex, 0);
    EXPECT_EQ(page->currentItem()->title, "Dron Charges");
    page->Up();
    EXPECT_EQ(page->currentItemIndex, 0) << "no wrap at the start";
}

// A negative balance is left as it is, not raised to zero. At INT32_MIN, subtracting the cost
// before comparing would overflow, so the refusal has to come first. A balance equal to the price
// is enough: 30 for 30 leaves 0, and a free item can be bought with 0 coins.
TEST_F(Shop, ABalanceAtItsEdgesIsSpentSafely) {
    const struct {
        int32_t coins;
        int32_t cost;
        int32_t after;
        CategoryScript::Refusal why;
    } cases[] = {
        {-50, 30, -50, CategoryScript::Refusal::TooFewCoins},
        {INT32_MIN, ShopItem::kMaxCost, INT32_MIN, CategoryScript::Refusal::TooFewCoins},
        {INT32_MAX, ShopItem::kMaxCost, INT32_MAX - ShopItem::kMaxCost, CategoryScript::Refusal::None},
        {30, 30, 0, CategoryScript::Refusal::None},
        {0, 0, 0, CategoryScript::Refusal::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        Data::coins = c.coins;
        // A row that succeeds leaves a charge behind, which would spoil the count expected from
        // the next row.
        game->dronChargeCount = 0;
        Offer("Dron Charges", c.cost);
        // The reason is asked for before Buy, because a purchase changes the answer: after paying
        // 30 out of 30 the same item would be too dear.
        EXPECT_EQ(page->RefusalOf(*page->currentItem()), c.why);
        page->Buy();
        EXPECT_EQ(Data::coins, c.after);
        // A balance that started below zero is its own lower bound, since a refused purchase must
        // not move it.
        EXPECT_GE(Data::coins, c.coins >= 0 ? 0 : c.coins) << "never driven below zero by a purchase";
        EXPECT_EQ(game->dronChargeCount, c.why == CategoryScript::Refusal::None ? 1 : 0);
    }
}

TEST_F(Shop, EveryShippedItemLoadsWithItsIconAndADescription) {
    engine.resources().SetAssetRoot(LL_TEST_ASSET_DIR);
    for (const char* path : {"Shop/CityApocalypse", "Shop/DronCharges", "Shop/UltyCargesX1",
                             "Shop/UltyCargesX5", "Shop/UltyCargesX10", "Shop/Shield", "Shop/JumpBooster",
                             "Shop/DronAutoTargeting", "Shop/CoinChest"}) {
        SCOPED_TRACE(path);
        auto item = ShopItem::Load(engine.resources(), path);
        EXPECT_TRUE(item->icone);
        EXPECT_FALSE(item->description.empty());
        EXPECT_GE(item->cost, 0);
    }
    // The log is not cleared between items, so one check covers the warnings of all nine loads.
    EXPECT_EQ(log.WarningCount(), 0);
}

TEST_F(Shop, ADamagedItemWarnsAndSellsNothing) {
    // Each text fails in one way: not an object, no title, a negative cost, too high a cost, and a
    // cost given as a string.
    for (const char* text :
         {"[]", R"({"cost": 5})", R"({"title": "Shield", "cost": -5})",
          R"({"title": "Shield", "cost": 2000000})", R"({"title": "Shield", "cost": "5"})"}) {
        SCOPED_TRACE(text);
        log.Clear();
        auto item = ShopItem::Parse(text, "Shop/Broken");
        // The name passed to Parse replaces the title even where the text had a valid one. Were
        // "Shield" kept beside the fallback cost of 0, a damaged item would give the shield away
        // for free.
        EXPECT_EQ(item->title, "Shop/Broken");
        EXPECT_EQ(item->cost, 0);
        EXPECT_EQ(log.WarningCount(), 1);
    }
}

TEST_F(Shop, WithAutomaticTargetingTheDroneFiresOnItsOwnAtTheTargetItsSearchPicks) {
    BuildPlayerStreet({}, [&](engine::Scene& s) {
        // The far minotaur is created first, so picking the near one cannot be a result of
        // creation order.
        for (auto [name, x] : {std::pair{"MinotaurFar", 24.0f}, std::pair{"MinotaurNear", 14.0f}}) {
            engine::GameObject& o = s.CreateObject(name);
            o.SetTag("Mobs");
            o.SetLayer(GameLayers::Number(GameLayer::Enemy));
            o.SetLocalPosition({x, 2.5f, 0});
            o.AddComponent<engine::BoxCollider>(glm::vec2{1.0f, 2.0f}, glm::vec2{0, 1.0f}).SetTrigger(true);
            o.AddComponent<MinotaurControler>().hp = 3;
        }
    });
    Dron* drone = player->dron.Get();
    ASSERT_TRUE(drone);
    game->isGameStarted = true;
    game->isPause = false;
    game->dronChargeCount = 1;
    // A target and a charge are both present here, so the missing purchase is the only thing that
    // holds the drone back.
    Frames(30);
    EXPECT_EQ(game->dronChargeCount, 1) << "without the purchase the drone waits for its key";
    EXPECT_EQ(drone->state->TypeName(), "DroneStateIdle");

    // Setting the flag stands for the purchase, whose effect on it is checked in the table of
    // titles.
    Data::autoTarget = true;
    GameTrace::enabled() = true;
    Frames(30);
    GameTrace::enabled() = false;
    EXPECT_EQ(game->dronChargeCount, 0);
    EXPECT_TRUE(log.Contains("drone fires on its own at MinotaurNear"));
    EXPECT_TRUE(log.Contains("Dron state DroneStateShoot"));
    // With no charge left it holds its fire.
    log.Clear();
    Frames(60);
    EXPECT_FALSE(log.Contains("drone fires on its own"));
}

} // namespace
