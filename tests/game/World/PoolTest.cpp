// SPDX-License-Identifier: GPL-3.0-or-later
// Pools are filled once from their templates; users take from the front and put back at the end.
#include "StreetFixture.h"

#include "Code/Utilits/Extensions.h"

using namespace streettest;

namespace {

// Tests that need their own pool add it inside BuildStreet's callback, which runs before the pools
// are filled. An entry's index points into the game's poolCount, so the entry and its size have to
// be added together.
class Pools : public StreetFixture {};

TEST_F(Pools, FillingCopiesAMixOfTemplatesUnderThePoolsParent) {
    engine::GameObject* parent = nullptr;
    BuildStreet(0, {}, [&](engine::Scene& s, Game& g) {
        parent = &s.CreateObject("Mixed Pool");
        PoolManager::PoolItem item;
        // Read before the size is pushed, so it names the slot that the 40 below will take. With
        // nine sizes present, the index is 9 and the 40 lands in slot 9.
        item.index = static_cast<int>(g.poolCount.size());
        item.name = "Mixed";
        item.matherObject = parent;
        item.items.emplace_back(s.CreateTemplate("A", [](engine::GameObject&) {}));
        item.items.emplace_back(s.CreateTemplate("B", [](engine::GameObject&) {}));
        pools->poolItems.push_back(std::move(item));
        g.poolCount.push_back(40);
    });
    PoolManager::PoolItem& mixed = *pools->Find("Mixed");
    ASSERT_EQ(mixed.pool.size(), 40u);
    int a = 0, b = 0;
    for (const auto& h : mixed.pool) {
        ASSERT_TRUE(h);
        EXPECT_FALSE(h->activeSelf());
        EXPECT_EQ(h->parent(), parent);
        (h->name() == "A" ? a : b) += 1;
        // The count above takes anything not named A for a B, so this check is what catches a
        // third name.
        EXPECT_TRUE(h->name() == "A" || h->name() == "B") << h->name();
    }
    // Both must occur: 40 copies of a single template would pass every check in the loop.
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
}

TEST_F(Pools, TakesComeFromTheFrontAndReturnsGoToTheEnd) {
    BuildStreet(3);
    PoolManager::PoolItem& floor = *pools->Find("Floor");
    // The pointers are kept before anything is taken, because each take removes the front entry
    // and moves the rest up.
    engine::GameObject* first = floor.pool[0].Get();
    engine::GameObject* second = floor.pool[1].Get();
    engine::GameObject* third = floor.pool[2].Get();
    game->xpos = 1.5f;
    EXPECT_EQ(game->InjectPool(&floor), first);
    EXPECT_EQ(game->InjectPool(&floor), second);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->localPosition(), glm::vec3(45.5f, 0, 0)) << "placed 44 ahead of the last recycled tile";
    // After two takes only the third tile is left in the pool. The returned one goes behind it, so
    // the size is 2 while the second tile is still out on the street.
    PoolManager::PutBack(floor, *first);
    ASSERT_EQ(floor.pool.size(), 2u);
    EXPECT_EQ(floor.pool[0].Get(), third);
    EXPECT_EQ(floor.pool[1].Get(), first);
    EXPECT_FALSE(first->activeSelf());
}

TEST_F(Pools, AShotTakesItsFiringPointsPlaceAndTurn) {
    engine::GameObject* muzzle = nullptr;
    BuildStreet(2, {}, [&](engine::Scene& s, Game&) {
        muzzle = &s.CreateObject("BooletPoint");
        muzzle->SetLocalPosition({7, 2, 0});
        // Turned half round, so that a shot which copied only the position would fail the check on
        // its angle.
        muzzle->SetLocalEulerAngles({0, 180, 0});
    });
    PoolManager::PoolItem& shots = *pools->Find("MinotaurBoolets");
    engine::GameObject* shot = game->InjectPoolBoolet(&shots, *muzzle);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->position(), glm::vec3(7, 2, 0));
    EXPECT_FLOAT_EQ(shot->eulerAngles().y, 180);
    // The shot stays under the pool's parent and not under the firing point, so it does not move
    // along with whoever fired it.
    EXPECT_EQ(shot->parent(), shots.matherObject.Get());
}

TEST_F(Pools, AnEmptyOrMissingPoolPlacesNothingAndSaysSoOnce) {
    BuildStreet(0);
    PoolManager::PoolItem& mobs = *pools->Find("Mobs");
    // Five failed takes must leave a single line in the log, or an empty pool would fill it step
    // after step.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(game->InjectPool(&mobs), nullptr);
    EXPECT_EQ(log.Count("Pool \"Mobs\" is empty; nothing is placed"), 1);
    // A missing pool's null can be passed straight on: the result is null again, without a crash.
    EXPECT_EQ(game->InjectPool(nullptr), nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pools->Find("Nowhere"), nullptr);
    EXPECT_EQ(log.Count("Pool \"Nowhere\" not found"), 1);
}

TEST_F(Pools, APoolWithoutTemplateOrSizeStaysEmptyAndSaysWhy) {
    BuildStreet(0, {}, [&](engine::Scene& s, Game& g) {
        PoolManager::PoolItem bare;
        bare.index = static_cast<int>(g.poolCount.size());
        bare.name = "Bare";
        bare.matherObject = &s.CreateObject("Bare Pool");
        pools->poolItems.push_back(std::move(bare));
        g.poolCount.push_back(3);
        PoolManager::PoolItem unsized;
        // Far beyond the sizes in poolCount, so the lookup has no entry to read. This pool has a
        // template but no size, the reverse of the one above.
        unsized.index = 999;
        unsized.name = "Unsized";
        unsized.items.emplace_back(s.CreateTemplate("Piece", [](engine::GameObject&) {}));
        pools->poolItems.push_back(std::move(unsized));
    });
    EXPECT_TRUE(pools->Find("Bare")->pool.empty());
    EXPECT_TRUE(pools->Find("Unsized")->pool.empty());
    EXPECT_EQ(log.Count("Pool \"Bare\" has no template; it stays empty"), 1);
    EXPECT_EQ(log.Count("Pool \"Unsized\" has no size at index 999; it stays empty"), 1);
}

TEST_F(Pools, TheTakenObjectHearsItWasPlaced) {
    BuildStreet(2);
    PoolManager::PoolItem& mobs = *pools->Find("Mobs");
    // Drops whatever was noted while the street was built, so the list holds this take alone.
    laid.clear();
    game->InjectPool(&mobs);
    EXPECT_EQ(laid, std::vector<std::string>{"Mobs"});
}

TEST(Shuffle, DrawsOnceForEachPlaceButTheLast) {
    struct Case {
        std::vector<int> list;
        std::vector<std::pair<int, int>> draws;
    };
    // Each place draws from itself to the end of the list: three elements draw from 0 to 3, then
    // from 1 to 3. The last place has no choice left, so lists of none or one draw nothing.
    const Case cases[] = {{{}, {}}, {{7}, {}}, {{1, 2, 3}, {{0, 3}, {1, 3}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.size());
        engine::Random random(42);
        engine::Random expected = random;
        std::vector<int> list = c.list;
        Extensions::Shuffle(list, random);
        for (auto [from, to] : c.draws)
            expected.Range(from, to);
        EXPECT_EQ(random.Next(), expected.Next());
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        // The input lists are already in ascending order, so the sorted result can be compared
        // with them directly.
        EXPECT_EQ(sorted, c.list) << "the same elements";
    }
}

} // namespace
