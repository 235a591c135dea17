// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PoolManager.h"
#include "engine/core/Core.h"

class Game;

namespace engine {
class Collider;
}

// Moves a piece of the street left at the world's speed and, once it has left the view,
// puts it back into its pool. A ground piece put back lays the next column of the street.
class ObjectMove final : public engine::Component {
public:
    // The near line (ground, obstacles, enemies, arches, items) and the far one (wide decor).
    static constexpr double kNearLine = -0.1;
    static constexpr double kFarLine = -15.0;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    // What the tag (and, for items, the name) says is done with the piece; read once,
    // so the frame compares numbers, not strings.
    enum class Kind { None, Ground, Near, Arch, Item, Far };
    PoolManager::PoolItem* ResolvePool(std::string_view name);

    engine::Handle<Game> _game;
    engine::Handle<PoolManager> _poolManager;
    Kind _kind = Kind::None;
    PoolManager::PoolItem* _pool = nullptr;
    // Items go to every pool their name names.
    PoolManager::PoolItem* _itemPools[4]{};
    engine::Handle<engine::Collider> _collider;
};
