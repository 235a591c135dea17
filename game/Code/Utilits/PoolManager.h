// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternService.h"

#include <string>
#include <vector>

class Game;

// Named pools of prepared scene objects. Everything that scrolls through a run, and
// every enemy shot, is copied from its templates once, when the scene loads, and then
// only moves between the street and its pool: taken from the front, put back at the end.
class PoolManager final : public SceneService<PoolManager> {
public:
    // One pool, set up in the scene.
    struct PoolItem {
        // Where this pool's size stands in Game::poolCount.
        int index = 0;
        // Users find the pool by this exact name.
        std::string name;
        // Parent of the pool's objects.
        engine::Handle<engine::GameObject> matherObject;
        // The idle objects, the first taken first.
        std::vector<engine::Handle<engine::GameObject>> pool;
        // The templates the pool's objects are copied from.
        std::vector<engine::Handle<engine::GameObject>> items;
        // An empty pool is reported once, not at every take.
        bool warnedEmpty = false;
    };

    std::vector<PoolItem> poolItems;

    // The pool of that exact name; null (and one warning naming it) when there is none.
    PoolItem* Find(std::string_view name);
    // Takes the first idle object (activated, not yet placed). Null when the pool is
    // empty, with one warning per pool.
    static engine::GameObject* Take(PoolItem& item);
    // Appends the object to the end of the pool and deactivates it.
    static void PutBack(PoolItem& item, engine::GameObject& object);
    // A pooled unit going back: to `source` (the pool that handed it out) when known, else to the
    // pool named `fallback`, else it is only switched off.
    void PutBackOr(PoolItem* source, std::string_view fallback, engine::GameObject& object);
    // Tells the object's own components that it was taken from this pool and placed.
    static void NotifyTaken(engine::GameObject& object, const PoolItem& item);
    // Takes the first idle object of that name (a pool that holds pieces of several kinds);
    // null, without a warning, when there is none.
    static engine::GameObject* TakeNamed(PoolItem& item, std::string_view name);

protected:
    void OnCreateService() override;
    void OnDestroyService() override {}

private:
    void Fill(PoolItem& item, int count);
    engine::Handle<Game> _game;
    std::vector<std::string> _warnedMissing;
};
