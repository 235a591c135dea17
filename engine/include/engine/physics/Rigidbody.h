// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Component.h"
#include "engine/physics/BodyType.h"
#include "engine/physics/RigidbodyConstraints.h"

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

class b2Body;

namespace engine {

class Collider;
class PhysicsWorld;

// A 2D body. Colliders on its object and below it (up to the next body)
// move with it. Bodies never sleep. After each physics step the simulation
// writes the body's place and turn into its object's transform; a transform
// written by other code teleports the body, keeping its velocity and ignoring
// its constraints.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(BodyType type = BodyType::Dynamic);
    ~Rigidbody() override;

    BodyType bodyType() const { return _type; }
    void SetBodyType(BodyType type);

    // World units per second. Frozen axes read and stay 0.
    glm::vec2 velocity() const;
    void SetVelocity(const glm::vec2& velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    // The body's mass, whatever the size of its colliders.
    float mass() const { return _mass; }
    void SetMass(float mass);

    // Impulse changes the velocity now (readable at once); Force acts over the next step.
    // Only dynamic bodies in physics are pushed.
    void AddForce(const glm::vec2& force, ForceMode mode = ForceMode::Force);

    // Where the simulation has the body's origin.
    glm::vec2 position() const;
    bool isSimulated() const { return _body != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void Warn(const char* what) const;
    glm::vec2 WithoutFrozenAxes(glm::vec2 v) const;

    BodyType _type;
    glm::vec2 _velocity{0, 0};
    float _angularVelocity = 0;
    float _gravityScale = 1;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    float _mass = 1;

    // Kept by the physics world while the body is registered with it.
    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    std::vector<Collider*> _attached;
    uint64_t _seenPose = 0;
    glm::vec2 _syncedPosition{0, 0};
    float _syncedAngle = 0;
    glm::vec2 _frozenAt{0, 0};
    uint32_t _index = 0;
    int _depth = 0;
    bool _queued = false;
};

} // namespace engine
