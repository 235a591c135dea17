// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Abstractions/Strike.h"

#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Flags/StrikePoint.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "Interfaces/ShieldBearer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

// Hands a blow to at most one receiver, searched from the found collider's object up through its
// parents: first the shield its bearer holds up, then a shield itself, then whatever takes damage.
// Melee finds the player's collider for a unit and ends in Deliver.
bool Strike::Deliver(engine::Collider& found, int value, DeathType kind, bool shieldable) {
    engine::GameObject& object = found.gameObject();
    if (shieldable && Data::shield) {
        // A raised shield covers its bearer, whichever of the bearer's colliders was found.
        if (auto* bearer = object.GetComponentInParent<Interfaces::ShieldBearer>()) {
            if (Interfaces::ShieldEnter* raised = bearer->RaisedShield()) {
                raised->Contact(value);
                return true;
            }
        }
        if (auto* shield = object.GetComponentInParent<Interfaces::ShieldEnter>()) {
            shield->Contact(value);
            return true;
        }
    }
    if (auto* target = object.GetComponentInParent<Interfaces::TakenDamage>()) {
        target->Hit(value, kind);
        return true;
    }
    return false;
}

bool Strike::Melee(AbstractUnit& unit, float radius) {
    const Game* game = unit._game.Get();
    StrikePoint* point = unit.strikePoint.Get();
    engine::PhysicsWorld* physics = unit.physics();
    if (!game || !point || !physics || unit.damageDelay > 0) return false;
    const engine::GameObject& at = point->gameObject();
    const glm::vec3 p = at.position();
    engine::Collider* found = physics->OverlapCircle({p.x, p.y}, radius, game->layerMaskPlayer);
    // A miss leaves the delay alone, so the unit can try again on the next frame.
    if (!found) return false;
    // Set before the delivery and whether or not anything takes the blow; AbstractUnit::OnFrame
    // counts it down, about 25 frames at 0.02 s each.
    unit.damageDelay = kMeleeDelay;
    return Deliver(*found, 1, DeathType::fireBollet, true);
}
