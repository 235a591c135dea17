// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scene/Street/StreetPools.h"

#include "Code/Utilits/PoolManager.h"
#include "Code/World/Game.h"
#include "Scene/Arena/NecromantPrefab.h"
#include "Scene/Enemies/EnemyPieces.h"
#include "Scene/Enemies/EnemyTuning.h"
#include "Scene/Enemies/SuccubPrefab.h"
#include "Scene/Enemies/SuccubTuning.h"
#include "Scene/SceneKit.h"
#include "Scene/Street/ItemPieces.h"
#include "Scene/Street/StreetPieces.h"
#include "Scene/Street/StreetTuning.h"

#include <array>

namespace {

using Index = StreetTuning::PoolIndex;

// One row per pool. Rows are placed by their index and not by their order, but each index must
// appear once: a row left out of the fixed-size table would be zero-filled, which means Floor with
// a null name and no copies.
struct PoolPlan {
    Index index;
    const char* name;
    // How many copies; 0 for the pools whose templates come later.
    int size;
    // Local height and depth of the pool's parent, which copies placed under it are measured from.
    float y;
    float z;
};

// Sizes cover everything of a kind alive between the placing point (x 43.9) and the
// recycle line, at the densest the generator lays it (docs/tuning.md has the counts).
constexpr std::array<PoolPlan, StreetTuning::PoolTotal> kPlans = {{
    {Index::Floor, "Floor", 26, StreetTuning::kGroundY, 0},
    {Index::PitLeft, "PitLeft", 5, StreetTuning::kGroundY, 0},
    {Index::PitRight, "PitRight", 5, StreetTuning::kGroundY, 0},
    {Index::Empty, "Empty", 26, StreetTuning::kGroundY, 0},
    {Index::Fence, "Fence", 6, StreetTuning::kGroundY, 0},
    {Index::Bushes, "Bushes", 16, StreetTuning::kGroundY, 0},
    {Index::House, "House", 5, StreetTuning::kGroundY, 0},
    {Index::LongHouse, "LongHouse", 4, StreetTuning::kGroundY, 0},
    {Index::Obstacler, "Obstacler", 5, StreetTuning::kGroundY, 0},
    {Index::Mobs, "Mobs", 24, StreetTuning::kGroundY, 0},
    {Index::Cyborgs, "Cyborgs", 0, StreetTuning::kGroundY, 0},
    {Index::Succubs, "Succubs", SuccubTuning::kPoolSize, StreetTuning::kGroundY, 0},
    {Index::Arch, "Arch", 2, StreetTuning::kGroundY, 0},
    {Index::Clouds, "Clouds", 3, StreetTuning::kCloudsY, 5},
    {Index::Coins, "Coins", 14, StreetTuning::kItemsY, 0},
    {Index::Boxes, "Boxes", 6, StreetTuning::kItemsY, 0},
    {Index::ShieldBoxs, "ShieldBoxs", 4, StreetTuning::kItemsY, 0},
    {Index::Scrolls, "Scrolls", 14, StreetTuning::kItemsY, 0},
    {Index::FlyingSkulls, "FlyingSkulls", NecromantPrefab::kSkullPoolSize, 0, 0},
    {Index::CyborgBoolets, "CyborgBoolets", 16, 0, 0},
    {Index::MinotaurBoolets, "MinotaurBoolets", 16, 0, 0},
    {Index::PlayerBoolets, "PlayerBoolets", 0, 0, 0},
}};

} // namespace

void StreetPools::Build(engine::Scene& scene, Game& game, PoolManager& pools) {
    engine::GameObject& templates = scene.CreateObject("Templates");
    engine::GameObject& parents = scene.CreateObject("Pools");
    const auto make = [&](const char* name, engine::Factory factory) {
        return engine::Handle<engine::GameObject>(scene.CreateTemplate(name, std::move(factory), &templates));
    };

    game.poolCount.assign(StreetTuning::PoolTotal, 0);
    pools.poolItems.resize(StreetTuning::PoolTotal);
    for (const PoolPlan& plan : kPlans) {
        PoolManager::PoolItem& item = pools.poolItems[plan.index];
        item.index = plan.index;
        item.name = plan.name;
        // Every pool parent stands at x 0, unturned and unscaled, so the placing point and the
        // street's spacing do not drift; its height is the height of its kind.
        engine::GameObject& parent =
            SceneKit::Child(parents, std::string(plan.name) + " Pool", {0, plan.y, plan.z});
        item.matherObject = &parent;
        game.poolCount[plan.index] = plan.size;
    }

    const auto templatesOf = [&](Index index) -> std::vector<engine::Handle<engine::GameObject>>& {
        return pools.poolItems[index].items;
    };
    templatesOf(Index::Floor).push_back(make("FloorTile", StreetPieces::FloorTile()));
    templatesOf(Index::PitLeft).push_back(make("PitLeftTile", StreetPieces::PitLeftTile()));
    templatesOf(Index::PitRight).push_back(make("PitRightTile", StreetPieces::PitRightTile()));
    templatesOf(Index::Empty).push_back(make("EmptyTile", StreetPieces::EmptyTile()));
    templatesOf(Index::Fence).push_back(make("FenceStreet", StreetPieces::FenceStreet()));
    templatesOf(Index::Bushes).push_back(make("BushesStreet", StreetPieces::BushesStreet(false)));
    templatesOf(Index::Bushes).push_back(make("BushesStreet2", StreetPieces::BushesStreet(true)));
    templatesOf(Index::House).push_back(make("HouseStreet", StreetPieces::HouseStreet()));
    templatesOf(Index::LongHouse).push_back(make("LongHouseStreet", StreetPieces::LongHouseStreet()));
    templatesOf(Index::Obstacler).push_back(make("ObstacleStreet", StreetPieces::ObstacleStreet()));
    templatesOf(Index::Arch).push_back(make("ArchStreet", StreetPieces::ArchStreet()));
    templatesOf(Index::Coins).push_back(make("Coin", ItemPieces::CoinPiece()));
    templatesOf(Index::Boxes).push_back(make("Box", ItemPieces::BoxPiece()));
    templatesOf(Index::Scrolls).push_back(make("Scroll", ItemPieces::ScrollPiece()));
    // Named so it holds "Shield" and not "Box": it goes back to "ShieldBoxs" alone.
    templatesOf(Index::ShieldBoxs).push_back(make("ShieldPack", ItemPieces::ShieldPiece()));
    templatesOf(Index::Succubs).push_back(make("Succub", SuccubPrefab::Template()));
    // The run's enemies share "Mobs": of every six copies about three minotaurs of the street,
    // one of each roof floor and two cyborgs (each copy's template is drawn at random).
    {
        auto& mobs = templatesOf(Index::Mobs);
        const auto first = make("MinotaurFirstFlor", EnemyPieces::Minotaur(EnemyTuning::kFirstFlor));
        mobs.insert(mobs.end(), {first, first, first});
        mobs.push_back(make("MinotaurSecondFlor", EnemyPieces::Minotaur(EnemyTuning::kSecondFlor)));
        mobs.push_back(make("MinotaurThirdFlor", EnemyPieces::Minotaur(EnemyTuning::kThirdFlor)));
        const auto cyborg = make("Cyborg", EnemyPieces::Cyborg());
        mobs.insert(mobs.end(), {cyborg, cyborg});
    }
    templatesOf(Index::MinotaurBoolets).push_back(make("MinotaurBoolet", EnemyPieces::MinotaurBoolet()));
    templatesOf(Index::CyborgBoolets).push_back(make("CyborgBoolet", EnemyPieces::CyborgBoolet()));
    templatesOf(Index::FlyingSkulls).push_back(make("FlyingSkull", NecromantPrefab::FlyingSkullTemplate()));
    for (const char* cloud : {"CloudSmall", "Cloud", "CloudBig"}) {
        templatesOf(Index::Clouds).push_back(make(cloud, StreetPieces::CloudPiece()));
    }
}
