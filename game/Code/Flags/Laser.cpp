// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Flags/Laser.h"

#include "Code/Abstractions/Strike.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

// Tests the rectangle between two corner points against the player's layer on each frame and
// strikes the collider it finds. The physics world is fetched at creation and the Game on the
// first frame; while either of them or a corner is missing, nothing is hit.
void Laser::OnCreate() {
    _physics = engine().GetSystem<engine::PhysicsWorld>();
}

void Laser::OnFirstFrame() {
    _game = SceneService<Game>::Get(false);
}

void Laser::OverlapHit() {
    Game* game = _game.Get();
    const engine::GameObject* a = leftDownPoint.Get();
    const engine::GameObject* b = rightUpPoint.Get();
    engine::PhysicsWorld* physics = _physics;
    if (!game || !a || !b || !physics) return;
    const glm::vec3 pa = a->position(), pb = b->position();
    engine::Collider* found = physics->OverlapArea({pa.x, pa.y}, {pb.x, pb.y}, game->layerMaskPlayer);
    if (!found) return;
    // Once the player lies dead the laser has nothing more to do to it.
    if (const auto* player = found->gameObject().GetComponentInParent<PlayerControler>();
        player && player->inDeathState)
        return;
    // A raised shield takes a blow of 50 and leaves the resurrection count alone; without one the
    // blow is 1 and the count drops to zero.
    if (Data::shield) {
        Strike::Deliver(*found, 50, DeathType::Laser, true);
    } else {
        Strike::Deliver(*found, 1, DeathType::Laser, false);
        game->resurectionCount = 0;
    }
}
