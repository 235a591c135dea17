// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/World/Fire.h"

#include "Code/Abstractions/Strike.h"
#include "Code/Units/Player/HurtWindow.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "Interfaces/ShieldEnter.h"
#include "Interfaces/TakenDamage.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

// Tests a small circle around the object against the player's layer each frame and delivers a blow
// on contact. The _damageDelay field works as a latch: a hit sets it above zero, nothing counts it
// down, and enabling the object clears it.
void Fire::OnCreate() {
    _physics = engine().GetSystem<engine::PhysicsWorld>();
}

// A tile that burns again can hurt again.
void Fire::OnEnable() {
    _damageDelay = 0;
}

void Fire::OnFirstFrame() {
    _game = SceneService<Game>::Get(false);
}

void Fire::OnFrame() {
    const Game* game = _game.Get();
    if (!_physics || !game) return;
    const glm::vec3 at = gameObject().position();
    engine::Collider* found = _physics->OverlapCircle({at.x, at.y}, kRadius, game->layerMaskPlayer);
    if (!found || _damageDelay > 0) return;
    auto* player = found->gameObject().GetComponentInParent<PlayerControler>();
    // A blow the player's hurt window holds back does nothing, and makes no death final.
    const HurtWindow* window = player ? player->GetComponent<HurtWindow>() : nullptr;
    // Read before the blow lands, since the blow may change the state it depends on. With a shield
    // up the window is not asked, and heldBack stays false.
    const bool heldBack = !Data::shield && window && window->Holds(DeathType::succubFire);
    Strike::Deliver(*found, 1, DeathType::succubFire, true);
    if (player && !heldBack) player->isAbsoluteDead = true;
    _damageDelay = kHitDelay;
}
