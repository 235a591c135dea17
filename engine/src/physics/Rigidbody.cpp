// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "physics/B2Convert.h"

#include <cmath>

#include <box2d/b2_body.h>

namespace engine {
namespace {
// Keeps a body's settings and passes them on to a Box2D body while one exists. Without _body the
// velocity setters and getters use the fields; with it the live velocities are in Box2D and are
// read from there. Enabling registers with the PhysicsWorld, and disabling or destruction
// unregisters. Numbers that are not finite are refused with a warning before anything changes.
bool Finite(const glm::vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
} // namespace

Rigidbody::Rigidbody(BodyType type) : _type(type) {
    // Room for a body's usual colliders: a pooled object's colliders joining its body on its
    // first use in a run then allocate nothing.
    _attached.reserve(4);
}

Rigidbody::~Rigidbody() {
    // Reached without a disable hook when the object was destroyed at once.
    if (_world) _world->Unregister(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = engine().GetSystem<PhysicsWorld>()) world->Register(*this);
}

void Rigidbody::OnDisable() {
    if (_world) _world->Unregister(*this);
}

void Rigidbody::Warn(const char* what) const {
    Log::WarningF(gameObject().name(), "/Rigidbody: ", what);
}

// Zeroes each frozen axis: (3, -2) under FreezePositionX becomes (0, -2). Box2D can only lock
// rotation, so velocities and forces are filtered here before they reach the body.
glm::vec2 Rigidbody::WithoutFrozenAxes(glm::vec2 v) const {
    if (HasConstraint(_constraints, RigidbodyConstraints::FreezePositionX)) v.x = 0;
    if (HasConstraint(_constraints, RigidbodyConstraints::FreezePositionY)) v.y = 0;
    return v;
}

void Rigidbody::SetBodyType(BodyType type) {
    if (type == _type) return;
    _type = type;
    if (!_body) return;
    _body->SetType(B2Convert::ToB2(type));
    if (type == BodyType::Static) {
        _body->SetLinearVelocity({0, 0});
        _body->SetAngularVelocity(0);
    }
    // Box2D's SetType recomputes the mass from the fixtures, so the mass set on this component has
    // to be applied again afterwards.
    _world->ApplyMass(*this);
}

glm::vec2 Rigidbody::velocity() const {
    if (_body) return B2Convert::ToGlm(_body->GetLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(const glm::vec2& velocity) {
    if (!Finite(velocity)) {
        Warn("velocity refused: not a finite number");
        return;
    }
    if (_type == BodyType::Static) return;
    const glm::vec2 v = WithoutFrozenAxes(velocity);
    if (_body)
        _body->SetLinearVelocity(B2Convert::ToB2(v));
    else
        _velocity = v;
}

float Rigidbody::angularVelocity() const {
    // Box2D works in radians, this class in degrees: 180 degrees a second is stored in the body as
    // about 3.14.
    if (_body) return glm::degrees(_body->GetAngularVelocity());
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) {
        Warn("angular velocity refused: not a finite number");
        return;
    }
    if (_type == BodyType::Static) return;
    const float w =
        HasConstraint(_constraints, RigidbodyConstraints::FreezeRotation) ? 0.0f : degreesPerSecond;
    if (_body)
        _body->SetAngularVelocity(glm::radians(w));
    else
        _angularVelocity = w;
}

void Rigidbody::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) {
        Warn("gravity scale refused: not a finite number");
        return;
    }
    _gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    if (!_body) {
        _velocity = WithoutFrozenAxes(_velocity);
        return;
    }
    const bool fixed = HasConstraint(constraints, RigidbodyConstraints::FreezeRotation);
    // Box2D's SetFixedRotation zeroes the spin and recomputes the mass, so it is called only on a
    // real change, and the mass is applied again after it.
    if (_body->IsFixedRotation() != fixed) {
        _body->SetFixedRotation(fixed);
        _world->ApplyMass(*this);
    }
    // Reads the velocity back from the body, since _velocity is not updated while a body exists.
    if (_type != BodyType::Static) _body->SetLinearVelocity(B2Convert::ToB2(WithoutFrozenAxes(velocity())));
}

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass) || !(mass > 0)) {
        Log::WarningF(gameObject().name(), "/Rigidbody: mass ", mass,
                      " refused: it must be positive; kept at ", _mass);
        return;
    }
    _mass = mass;
    if (_body) _world->ApplyMass(*this);
}

void Rigidbody::AddForce(const glm::vec2& force, ForceMode mode) {
    if (!Finite(force)) {
        Warn("force refused: not a finite number");
        return;
    }
    // Nothing is queued: a force given before the body exists, or to one that is not dynamic, is
    // dropped without a warning.
    if (!_body || _type != BodyType::Dynamic) return;
    const b2Vec2 f = B2Convert::ToB2(WithoutFrozenAxes(force));
    // An impulse changes the velocity at once, a force acts over the next step. The true argument
    // wakes a sleeping body, which would otherwise ignore the push.
    if (mode == ForceMode::Impulse)
        _body->ApplyLinearImpulseToCenter(f, true);
    else
        _body->ApplyForceToCenter(f, true);
}

glm::vec2 Rigidbody::position() const {
    if (_body) return B2Convert::ToGlm(_body->GetPosition());
    const glm::vec3 p = gameObject().position();
    return {p.x, p.y};
}

} // namespace engine
