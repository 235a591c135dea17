// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Abstractions/AbstractProjectile.h"

#include "Code/Abstractions/Strike.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Game.h"
#include "Scene/GameLayers.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {
// Home pools by side, for a shot with no source pool recorded; Launch also looks here for a parked
// player's shot to use again.
const std::string kPlayerPool = "PlayerBoolets";
const std::string kEnemyPool = "MinotaurBoolets";
} // namespace

void AbstractProjectile::OnEnable() {
    _game = SceneService<Game>::Get(false);
    _poolManager = SceneService<PoolManager>::Get(false);
    _physics = engine().GetSystem<engine::PhysicsWorld>();
    layerMaskContactGroupPlayer = GameLayers::Mask({GameLayer::Player});
    animator = GetComponentInChildren<engine::Animator>(true);
    // A shot taken from a pool still carries the marks of its last flight; left set, they would
    // keep it from flying, testing contacts or striking.
    isContact = false;
    dead = false;
    damageDelay = 0;
    // A shot that touches nothing goes back too, after lifeTime seconds (5 unless set otherwise).
    StartRoutine(Death(lifeTime));
}

engine::GameObject* AbstractProjectile::Launch(engine::Scene& scene, const engine::GameObject& shotTemplate,
                                               const glm::vec3& position, const glm::quat& rotation) {
    PoolManager* pools = SceneService<PoolManager>::Get(false);
    PoolManager::PoolItem* parked = pools->Find(kPlayerPool);
    if (parked) {
        // Taken by the template's name, so a parked shot of another kind is not handed out in its
        // place.
        if (engine::GameObject* shot = PoolManager::TakeNamed(*parked, shotTemplate.name())) {
            shot->SetPosition(position);
            shot->SetRotation(rotation);
            // Told after the placing, so whatever this call runs finds the shot already at its
            // start.
            PoolManager::NotifyTaken(*shot, *parked);
            return shot;
        }
    }
    engine::CopyPlacement placement;
    // A new copy hangs under the pool's own object, or under no parent when the pool was not
    // found.
    placement.parent = parked ? parked->matherObject.Get() : nullptr;
    placement.position = position;
    placement.rotation = rotation;
    engine::GameObject& shot = scene.Instantiate(shotTemplate, placement);
    GameTrace::Line("made ", shot.name());
    return &shot;
}

const std::string& AbstractProjectile::returnPool() const {
    if (!_sourcePool.empty()) return _sourcePool;
    return isPlayerBoolet ? kPlayerPool : kEnemyPool;
}

// Flight comes before the contact test because Fly also refreshes the two corners the test uses.
// Once dead, a shot tests nothing more and only waits for its Death to end.
void AbstractProjectile::onUpdate() {
    const Game* game = _game.Get();
    if (!game || (isStreetBoolet && game->isStreetClosed)) return;
    const float dt = time().deltaTime();
    if (game->isPause) {
        if (isCanFlyOnPause) {
            Fly(dt);
            if (!dead) TestContacts();
        }
        return;
    }
    Fly(dt);
    if (!dead) TestContacts();
}

void AbstractProjectile::Fly(float dt) {
    engine::GameObject& o = gameObject();
    if (!isContact) {
        float distance = speed * dt;
        // The player's shot adds the street's scroll speed to its own: at speed 10, objectSpeed 4
        // and a frame of 0.02 s it moves 0.2 + 0.08 = 0.28 units.
        if (isPlayerBoolet) distance += _game->objectSpeed * dt;
        o.Translate(o.right() * distance);
    }
    // Read even after contact has stopped the flight, so the tested rectangle keeps following its
    // two marker objects.
    if (const engine::GameObject* a = leftBottom.Get()) point1 = glm::vec2(a->position());
    if (const engine::GameObject* b = rightTop.Get()) point2 = glm::vec2(b->position());
}

void AbstractProjectile::TestContacts() {
    const Game& game = *_game;
    if (!_physics) return;
    if (isPlayerBoolet) {
        if (engine::Collider* enemy = _physics->OverlapArea(point1, point2, game.layerMaskEnemy)) {
            _contactCollider = enemy;
            const bool wave = gameObject().CompareTag("Wave");
            // An ordinary shot is spent on its first enemy: Contact marks it dead, and onUpdate
            // stops testing. A "Wave" skips this, flies on through and can strike again in later
            // frames.
            if (!wave) Contact();
            // The kind matters beyond the animation: EnemyDeath::Reward gives no ultimate charge
            // for a kill by ulty.
            const DeathType kind = wave ? DeathType::ulty : DeathType::dron;
            engine::GameObject& found = enemy->gameObject();
            if (found.CompareTag("Mobs")) Strike::Deliver(*enemy, 1, kind, false);
        }
        // Tested in the same frame even if an enemy was just hit. The shot met here is destroyed,
        // while this one flies on.
        if (engine::Collider* shot = _physics->OverlapArea(point1, point2, game.layerMaskBoolet)) {
            if (auto* projectile = shot->gameObject().GetComponentInParent<AbstractProjectile>())
                projectile->Contact();
        }
        return;
    }
    engine::Collider* player = _physics->OverlapArea(point1, point2, layerMaskContactGroupPlayer);
    if (!player) return;
    _contactCollider = player;
    // Unlike Contact, this leaves dead unset, so the rectangle is still tested during the 0.5 s of
    // the impact and a player who comes into it then can still be struck.
    if (!isContact) {
        isContact = true;
        if (engine::Animator* a = animator.Get()) a->Play("Enter");
        StartRoutine(Death(0.5));
    }
    if (player->gameObject().CompareTag("Player") && damageDelay <= 0) {
        Strike::Deliver(*player, 1, DeathType::fireBollet, true);
        // Nothing in this class counts this down, so one blow blocks the next until OnEnable sets
        // it back to 0.
        damageDelay = 0.5f;
    }
}

void AbstractProjectile::Contact() {
    // Another projectile may call this again during the impact; the check keeps the animation and
    // the timer from starting twice.
    if (dead) return;
    if (!isPlayerBoolet) GameTrace::Line(gameObject().name(), " destroyed");
    isContact = true;
    if (engine::Animator* a = animator.Get()) a->Play("Enter");
    dead = true;
    StartRoutine(Death(0.5));
}

engine::Routine AbstractProjectile::Death(double seconds) {
    co_await engine::WaitSeconds{seconds};
    if (PoolManager* pools = _poolManager.Get()) {
        if (PoolManager::PoolItem* pool = pools->Find(returnPool())) {
            PoolManager::PutBack(*pool, gameObject());
            co_return;
        }
    }
    // Reached without a pool manager or without a pool of that name: the shot is switched off
    // where it is.
    gameObject().SetActive(false);
}
