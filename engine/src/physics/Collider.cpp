// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include <box2d/b2_fixture.h>

namespace engine {

// Ties a collider's settings to its physics world. Enabling registers it; disabling or destruction
// unregisters it. Setters refuse bad values, ignore unchanged ones and otherwise go through
// MarkShapeDirty, which queues the collider if it has a world.
Collider::~Collider() {
    // Reached without a disable hook when the object was destroyed at once.
    if (_world) _world->Unregister(*this);
}

bool Collider::Finite(const glm::vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = engine().GetSystem<PhysicsWorld>()) world->Register(*this);
}

void Collider::OnDisable() {
    if (_world) _world->Unregister(*this);
}

void Collider::MarkShapeDirty() {
    _shapeDirty = true;
    _warned = false;
    // Without a world only the dirty flag records the change.
    if (_world) _world->Queue(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    MarkShapeDirty();
}

void Collider::SetOffset(const glm::vec2& offset) {
    if (!Finite(offset)) {
        Warn("offset (", offset.x, ", ", offset.y, ") refused: not a finite number; kept at (", _offset.x,
             ", ", _offset.y, ")");
        return;
    }
    if (offset == _offset) return;
    _offset = offset;
    MarkShapeDirty();
}

void Collider::SetFriction(float friction) {
    // The finite test is needed because NaN < 0 is false; zero friction is accepted.
    if (!std::isfinite(friction) || friction < 0) {
        Warn("friction ", friction, " refused: it must be 0 or more; kept at ", _friction);
        return;
    }
    if (friction == _friction) return;
    _friction = friction;
    MarkShapeDirty();
}

bool Collider::isInPhysics() const {
    return _fixture != nullptr && IsAlive() && !IsDestroyed();
}

bool Collider::OverlapPoint(const glm::vec2& worldPoint) const {
    if (!_world || !Finite(worldPoint)) return false;
    // Sync before looking at the fixture: pending changes must be applied first, and the
    // isInPhysics check then guards the pointer used below.
    _world->SyncForQuery();
    if (!isInPhysics()) return false;
    return _fixture->TestPoint({worldPoint.x, worldPoint.y});
}

} // namespace engine
