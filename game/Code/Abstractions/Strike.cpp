/*
 * Takes a blow from the collider a query found to the component that receives it. A shieldable
 * blow tries the shields first while `Data::shield` is set; otherwise, or when no shield is found,
 * it goes to whatever implements TakenDamage. Melee makes its own circle query and then uses the
 * same path.
 */
#include "Code/Abstractions/Strike.h"

#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Flags/Shield.h"
#include "Code/Flags/StrikePoint.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Data.h"
#include "Code/World/Game.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

bool Strike::Deliver(engine::Collider& found, int value, DeathType kind, bool shieldable) {
    engine::GameObject& object = found.gameObject();
    if (shieldable && Data::shield) {
        // The player's shield covers the player, whichever of its colliders was found.
        if (auto* player = object.GetComponentInParent<PlayerControler>()) {
            // A shield that is switched off does not block here, and the search goes on below.
            if (Shield* s = player->shield.Get(); s && s->gameObject().activeInHierarchy()) {
                s->Contact(value);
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
    if (!found) return false;
    // Set before the delivery, so the wait applies even when nothing takes the blow and Deliver
    // returns false.
    unit.damageDelay = kMeleeDelay;
    return Deliver(*found, 1, DeathType::fireBollet, true);
}
