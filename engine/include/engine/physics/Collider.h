// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <array>
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct Frame2D;
struct ShapeBuffer;

// A 2D shape on a scene object that takes part in contacts and queries while
// its object is active and the collider is enabled. It moves with the nearest
// enabled Rigidbody on its object or above it; without one it is static and
// follows its object's transform. Shapes lie in the object's local x-y plane,
// so the object's scale, rotation and mirroring (a 180 degree turn about y)
// apply to them.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    // Shift of the shape in the object's local plane.
    const glm::vec2& offset() const { return _offset; }
    void SetOffset(const glm::vec2& offset);
    float friction() const { return _friction; }
    void SetFriction(float friction);

    // The body this collider moves with; null for a static collider or one out of physics.
    Rigidbody* attachedRigidbody() const { return _rigidbody; }
    // True while the collider has a shape in the world (active, enabled, valid).
    bool isInPhysics() const;
    // Whether a world point lies inside the shape (false while out of physics).
    bool OverlapPoint(const glm::vec2& worldPoint) const;

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;

    // A setting changed: the shape is built again before the next query or step.
    void MarkShapeDirty();
    // A warning that names the collider's object and type.
    template <class... Parts> void Warn(const Parts&... parts) const {
        Log::WarningF(gameObject().name(), "/", TypeName(), ": ", parts...);
    }
    static bool Finite(const glm::vec2& v);
    // For constructors, which have no object to name in a warning yet; the value is checked when the shape is
    // built.
    void SetOffsetUnchecked(const glm::vec2& offset) { _offset = offset; }

    // Fills `out` with the shape, given the map from the object's local plane
    // to its body's frame. Returns false with a reason when the shape is unusable.
    virtual bool BuildShape(const Frame2D& toBody, ShapeBuffer& out, std::string& problem) const = 0;

private:
    friend class PhysicsWorld;
    friend class TriggerTracker;

    bool _isTrigger = false;
    glm::vec2 _offset{0, 0};
    float _friction = 0.4f;

    // Kept by the physics world while the collider is registered with it.
    PhysicsWorld* _world = nullptr;
    Rigidbody* _rigidbody = nullptr;
    b2Body* _body = nullptr; // its own static body, or the rigidbody's
    b2Fixture* _fixture = nullptr;
    std::array<float, 6> _builtFrame{};
    std::array<float, 4> _worldAxes{};
    uint64_t _seenPose = 0;
    uint32_t _id = 0;
    uint32_t _index = 0;
    float _worldZ = 0;
    int _layerInForce = -1;
    bool _shapeDirty = true;
    bool _warned = false;
    // On the world's list of colliders to bring along at the next sync.
    bool _queued = false;
};

} // namespace engine
