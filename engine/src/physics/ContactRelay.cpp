// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/ContactRelay.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "physics/TriggerTracker.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

namespace engine {
namespace {
// Carries Box2D's fixture callbacks over to colliders, using the address kept in each fixture's
// user data. Layer decisions go to the world, and sensor contacts go to its trigger tracker as +1
// on begin and -1 on end.
Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(
        fixture->GetUserData()
            .pointer); // NOLINT(performance-no-int-to-ptr): Box2D keeps the collider's address as an integer
}
} // namespace

bool ContactRelay::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider* a = ColliderOf(fixtureA);
    const Collider* b = ColliderOf(fixtureB);
    // A fixture without a collider collides with nothing.
    if (!a || !b) return false;
    return _world.ShouldCollide(*a, *b);
}

void ContactRelay::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    if (a && b) _world.triggers().Touch(*a, *b, +1);
}

void ContactRelay::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // Keep these tests the same as in BeginContact; if they differ, a +1 could lack its -1.
    if (!fa->IsSensor() && !fb->IsSensor()) return;
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    if (a && b) _world.triggers().Touch(*a, *b, -1);
}

} // namespace engine
