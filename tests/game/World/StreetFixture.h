// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small street world for the run controller's and the generator's tests: the services,
// and every pool of the run with plain templates that note each take in `laid`.
#include "game/GameFixture.h"

#include "Code/Ui/MenuControler.h"
#include "Code/Ui/TextService.h"
#include "Code/Utilits/PoolManager.h"
#include "Code/World/Game.h"
#include "Code/World/SaveLoadSettings.h"
#include "Interfaces/PoolTaken.h"
#include "Scene/GameLayers.h"
#include "engine/physics/PhysicsWorld.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace streettest {

inline const std::vector<std::string>& PoolNames() {
    static const std::vector<std::string> names = {
        "Floor",        "PitLeft",       "PitRight",        "Empty",        "Fence",      "Bushes",
        "House",        "LongHouse",     "Obstacler",       "Mobs",         "Cyborgs",    "Succubs",
        "Arch",         "Clouds",        "Coins",           "Boxes",        "ShieldBoxs", "Scrolls",
        "FlyingSkulls", "CyborgBoolets", "MinotaurBoolets", "PlayerBoolets"};
    return names;
}

// Notes the pool its object was taken from, in the order of the takes.
class LaidNote final : public engine::Component, public Interfaces::PoolTaken {
public:
    std::string pool;
    std::vector<std::string>* laid = nullptr;
    void OnTakenFromPool(std::string_view) override {
        if (laid) laid->push_back(pool);
    }
};

class StreetFixture : public GameFixture {
protected:
    StreetFixture() {
        GameLayers::Apply(engine.layers());
        GameLayers::ApplyCollisions(engine.AddSystem<engine::PhysicsWorld>().startingCollisions());
    }

    // Every pool holds `size` copies, except the ones named in `sizes`.
    void BuildStreet(int size, const std::map<std::string, int>& sizes = {},
                     std::function<void(engine::Scene&, Game&)> more = {}) {
        Load([this, size, sizes, more = std::move(more)](engine::Scene& s) {
            engine::GameObject& services = s.CreateObject("Services");
            services.AddComponent<SaveLoadSettings>();
            pools = &services.AddComponent<PoolManager>();
            menu = &services.AddComponent<MenuControler>();
            services.AddComponent<TextService>();
            game = &s.CreateObject("Game").AddComponent<Game>();
            const auto& names = PoolNames();
            for (size_t i = 0; i < names.size(); ++i) {
                PoolManager::PoolItem item;
                item.index = static_cast<int>(i);
                item.name = names[i];
                item.matherObject = &s.CreateObject(names[i] + " Pool");
                item.items.emplace_back(s.CreateTemplate(
                    names[i] + "Piece", [this, poolName = names[i]](engine::GameObject& root) {
                        auto& note = root.AddComponent<LaidNote>();
                        note.pool = poolName;
                        note.laid = &laid;
                    }));
                pools->poolItems.push_back(std::move(item));
                auto it = sizes.find(names[i]);
                game->poolCount.push_back(it == sizes.end() ? size : it->second);
            }
            if (more) more(s, *game);
        });
        Frames(1);
    }

    // One generation step; returns what it laid, in order.
    std::vector<std::string> Step() {
        laid.clear();
        game->CreateItem();
        return laid;
    }

    // Gives the generation state a clean start: every timer 0 except the pit's 5.
    void ClearTimers() {
        Game& g = *game;
        g.gameTimer = 0;
        g.floorTimer = g.fenceTimer = g.bushesTimer = g.houseTimer = g.longHouseTimer = 0;
        g.obstacleTimer = g.mobsTimer = g.succubTimer = g.coinTimer = g.coinLong = 0;
        g.boxTimer = g.boxLong = g.portalTimer = g.arcTimer = 0;
        g.pitTimer = 5;
        g.isEmpty = false;
        g.bossLvL = false;
        g.objectSpeed = 0;
    }

    int Idle(const std::string& name) {
        PoolManager::PoolItem* item = pools->Find(name);
        return item ? static_cast<int>(item->pool.size()) : -1;
    }

    std::vector<std::string> laid;
    PoolManager* pools = nullptr;
    MenuControler* menu = nullptr;
    Game* game = nullptr;
};

// The first seed whose draws satisfy the test (it draws from a generator of that seed).
template <class Pred> uint64_t SeedWhere(Pred pred) {
    for (uint64_t s = 1;; ++s) {
        engine::Random r(s);
        if (pred(r)) return s;
    }
}

} // namespace streettest
