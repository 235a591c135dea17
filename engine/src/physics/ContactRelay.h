// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <box2d/b2_world_callbacks.h>

namespace engine {

class PhysicsWorld;

// Box2D's contact filter and listener for one world. The filter asks the
// layer matrix, because Box2D's 16 category bits cannot hold 32 layers; the
// listener only records trigger contacts, which are handed out after the step.
class ContactRelay final : public b2ContactFilter, public b2ContactListener {
public:
    explicit ContactRelay(PhysicsWorld& world) : _world(world) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

private:
    PhysicsWorld& _world;
};

} // namespace engine
