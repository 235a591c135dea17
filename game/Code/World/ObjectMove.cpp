// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/ObjectMove.h"

#include "Code/World/Game.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

// Carries a street piece left and retires it once it has passed a line. Creation turns the tag
// into a kind and looks up the pools, physics steps then move the piece, and the frame check
// compares its x with the lines and puts it back. A ground piece also drives the generator,
// handing its position to the game and asking for the next column. The game's pause flag stops
// both the movement and the retiring.
void ObjectMove::OnCreate() {
    _game = SceneService<Game>::Get(false);
    _poolManager = SceneService<PoolManager>::Get(false);
    const engine::GameObject& o = gameObject();
    const std::string& tag = o.tag();
    if (tag == "Floor" || tag == "Empty" || tag == "PitLeft" || tag == "PitRight") {
        _kind = Kind::Ground;
        _pool = ResolvePool(tag);
    } else if (tag == "Obstacle") {
        _kind = Kind::Near;
        _pool = ResolvePool("Obstacler");
    } else if (tag == "Mobs") {
        _kind = Kind::Near;
        _pool = ResolvePool("Mobs");
    } else if (tag == "Arch") {
        _kind = Kind::Arch;
        _pool = ResolvePool("Arch");
        _collider = o.GetComponentInChildren<engine::BoxCollider>(true);
    } else if (tag == "Items") {
        _kind = Kind::Item;
        const std::string& name = o.name();
        static constexpr const char* kWords[4] = {"Coin", "Box", "Shield", "Scroll"};
        static constexpr const char* kPools[4] = {"Coins", "Boxes", "ShieldBoxs", "Scrolls"};
        // The words are tested independently, so one name can fill several slots: "ShieldBox"
        // contains both "Box" and "Shield" and gets the Boxes and ShieldBoxs pools.
        for (int i = 0; i < 4; ++i) {
            if (name.find(kWords[i]) != std::string::npos) _itemPools[i] = ResolvePool(kPools[i]);
        }
        _collider = o.GetComponent<engine::Collider>();
    } else if (tag == "Fence" || tag == "Bushes" || tag == "House" || tag == "LongHouse") {
        _kind = Kind::Far;
        _pool = ResolvePool(tag);
    }
}

// Gives null when there is no pool manager, so callers test the pointer before putting a piece
// back.
PoolManager::PoolItem* ObjectMove::ResolvePool(std::string_view name) {
    PoolManager* pools = _poolManager.Get();
    return pools ? pools->Find(name) : nullptr;
}

void ObjectMove::OnPhysicsStep() {
    const Game& game = *_game;
    if (game.isPause) return;
    // Speeds are per second: 5 plus a booster of 2 over a 0.02 s step moves the piece 0.14.
    const float distance = (game.objectSpeed + game.objectSpeedBooster) * time().fixedDeltaTime();
    if (distance == 0) return;
    engine::GameObject& o = gameObject();
    // Along the street, whichever way the piece faces: a minotaur turned to strike still goes by.
    o.Translate({-distance, 0, 0});
}

void ObjectMove::OnFrame() {
    Game& game = *_game;
    if (game.isPause || _kind == Kind::None) return;
    engine::GameObject& o = gameObject();
    const double x = static_cast<double>(o.position().x);
    if (x > kNearLine) return;
    switch (_kind) {
    case Kind::Ground:
        if (_pool)
            PoolManager::PutBack(*_pool, o);
        else
            o.SetActive(false);
        // The x really reached, such as -0.13 rather than the line's -0.1, is stored before the
        // generator is called.
        game.xpos = static_cast<float>(x);
        game.CreateItem();
        return;
    case Kind::Near:
        if (_pool) PoolManager::PutBack(*_pool, o);
        return;
    case Kind::Arch:
        if (engine::Collider* c = _collider.Get()) c->SetEnabled(true);
        if (_pool) PoolManager::PutBack(*_pool, o);
        return;
    case Kind::Item:
        // Switched on again before pooling, so an item whose collider was turned off does not come
        // back without one.
        if (engine::Collider* c = _collider.Get()) c->SetEnabled(true);
        for (PoolManager::PoolItem* pool : _itemPools) {
            if (pool) PoolManager::PutBack(*pool, o);
        }
        return;
    case Kind::Far:
        // Wide decor passes the near test first but stays until the far line: at -8 it is kept, at
        // -15 it goes.
        if (x <= kFarLine && _pool) PoolManager::PutBack(*_pool, o);
        return;
    case Kind::None:
        return;
    }
}
