// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PoolManager.h"
#include "Interfaces/PoolTaken.h"
#include "engine/core/Core.h"

#include <cstdint>
#include <string>

namespace engine {
class Animator;
class Collider;
class PhysicsWorld;
} // namespace engine

class Game;

// Base of every projectile: it flies along its own x axis, tests a rectangle for what it
// touches, deals its blow, plays its impact ("Enter") and goes back to the pool it came from.
// The player's shots hurt enemies tagged "Mobs" and destroy enemy shots; the enemies' shots
// deal one blow to the player (or its shield).
class AbstractProjectile : public engine::Component, public Interfaces::PoolTaken {
public:
    uint32_t layerMaskContactGroupPlayer = 0;
    engine::Handle<engine::Animator> animator;
    glm::vec2 point1{0, 0};
    glm::vec2 point2{0, 0};
    bool isContact = false;
    bool isPlayerBoolet = false;
    bool isCanFlyOnPause = false;
    // A shot of the street's enemies: it holds with the street once the boss portal is entered.
    bool isStreetBoolet = false;
    int lifeTime = 5;
    float speed = 10;
    engine::Handle<engine::GameObject> leftBottom;
    engine::Handle<engine::GameObject> rightTop;
    float damageDelay = 0;
    engine::Handle<engine::Collider> _contactCollider;
    engine::Handle<PoolManager> _poolManager;
    engine::Handle<Game> _game;
    bool dead = false;

    virtual void onUpdate();
    void Contact();
    void OnTakenFromPool(std::string_view pool) override { _sourcePool = pool; }
    // A player's shot from its template, at a place and turn: one of the same kind parked in
    // "PlayerBoolets" is used again, so firing makes nothing new once the pool has grown.
    static engine::GameObject* Launch(engine::Scene& scene, const engine::GameObject& shotTemplate,
                                      const glm::vec3& position, const glm::quat& rotation);
    // The pool it goes back to: the one it was taken from, else the one its side keeps.
    const std::string& returnPool() const;

protected:
    void OnEnable() override;
    void OnFrame() override { onUpdate(); }

private:
    engine::Routine Death(double time);
    void Fly(float dt);
    void TestContacts();
    engine::PhysicsWorld* _physics = nullptr;
    std::string _sourcePool;
};
