#include "Code/World/Fire.h"

#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "Interfaces/ShieldEnter.h"
#include "Interfaces/TakenDamage.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

void Fire::OnCreate() { _physics = engine().GetSystem<engine::PhysicsWorld>(); }

// A tile that burns again can hurt again.
void Fire::OnEnable() { _damageDelay = 0; }

void Fire::OnFirstFrame() { _game = SceneService<Game>::Get(false); }

void Fire::OnFrame() {
    const Game* game = _game.Get();
    if (!_physics || !game) return;
    const glm::vec3 at = gameObject().position();
    engine::Collider* found = _physics->OverlapCircle({at.x, at.y}, kRadius, game->layerMaskPlayer);
    if (!found || _damageDelay > 0) return;
    engine::GameObject& victim = found->gameObject();
    if (Data::shield) {
        if (auto* shield = victim.GetComponentInParent<Interfaces::ShieldEnter>()) shield->Contact(1);
    } else if (auto* target = victim.GetComponentInParent<Interfaces::TakenDamage>()) {
        target->Hit(1, DeathType::succubFire);
    }
    if (auto* player = victim.GetComponentInParent<PlayerControler>()) player->isAbsoluteDead = true;
    _damageDelay = kHitDelay;
}
