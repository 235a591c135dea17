// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/core/TransformListener.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

class b2World;

namespace engine {

class Collider;
class ContactRelay;
class GameObject;
class Rigidbody;
class Scene;
class TriggerTracker;
class AabbCollector;
class ClosestRay;
struct Frame2D;
struct ShapeBuffer;

// The 2D physics of the engine, on Box2D: added with engine.AddSystem<PhysicsWorld>()
// and found by components with engine().GetSystem<PhysicsWorld>(). Each fixed
// step it brings colliders to their objects' transforms, steps the solver,
// writes the bodies' poses back and then hands out the trigger enters and
// leaves collected during the step.
//
// Only what moved is brought along: transform writes put the colliders on and
// under the written object on a list, and a sync visits that list alone.
//
// Queries find trigger colliders too, never colliders out of physics; they see
// transforms and layers as they are at the moment of the query. "All" results
// are ordered by the world z of the collider's object, then by the order in
// which the colliders first entered physics; "first" is the first of that order.
class PhysicsWorld final : public EngineSystem, private TransformListener {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const PhysicsSettings& settings() const { return _settings; }
    glm::vec2 gravity() const { return _settings.gravity; }
    void SetGravity(const glm::vec2& gravity);

    // --- layer collisions ---
    // Copied into force at every scene load, so a reload starts from it again.
    LayerCollisionMatrix& startingCollisions() { return _starting; }
    const LayerCollisionMatrix& collisions() const { return _matrix; }
    // Filters contacts and triggers, never queries. The last write before a step is
    // in force at that step; contacts that were touching end during it.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // --- queries ---
    // A circle; radius 0 tests a point.
    Collider* OverlapCircle(const glm::vec2& center, float radius, uint32_t layerMask = kAllLayers);
    // Fills `results` (cleared first); returns how many were found.
    int OverlapCircleAll(const glm::vec2& center, float radius, uint32_t layerMask,
                         std::vector<Collider*>& results);
    // Into a buffer of the world's, valid until the next query.
    const std::vector<Collider*>& OverlapCircleAll(const glm::vec2& center, float radius,
                                                   uint32_t layerMask = kAllLayers);
    // An axis-aligned rectangle between two corners given in either order.
    Collider* OverlapArea(const glm::vec2& cornerA, const glm::vec2& cornerB,
                          uint32_t layerMask = kAllLayers);
    int OverlapAreaAll(const glm::vec2& cornerA, const glm::vec2& cornerB, uint32_t layerMask,
                       std::vector<Collider*>& results);
    const std::vector<Collider*>& OverlapAreaAll(const glm::vec2& cornerA, const glm::vec2& cornerB,
                                                 uint32_t layerMask = kAllLayers);
    Collider* OverlapPoint(const glm::vec2& point, uint32_t layerMask = kAllLayers);
    // The nearest collider along the ray within `distance`; one that contains the
    // start is hit at distance 0. The direction need not be of unit length.
    RaycastHit Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                       uint32_t layerMask = kAllLayers);

    // Brings every moved collider to its object's current pose now; queries and steps do it themselves.
    void SyncTransforms();

    // How many colliders the syncs have looked at since the world was made, for
    // tests and benchmarks: a query after one collider moved looks at that one.
    uint64_t collidersSynced() const { return _collidersSynced; }

    int colliderCount() const { return static_cast<int>(_colliders.size()); }
    int bodyCount() const { return static_cast<int>(_bodies.size()); }

    // --- frame loop ---
    void OnSceneLoaded(Scene& scene) override;
    void OnSceneUnloading(Scene& scene) override;
    void OnSceneUnloaded() override;
    void OnFixedStep(float fixedDeltaTime) override;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class ContactRelay;

    enum class Query { Circle, Area };

    // Used by colliders and bodies.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Queue(Collider& collider);
    void Queue(Rigidbody& body);
    void Unqueue(Collider& collider);
    void Unqueue(Rigidbody& body);
    void QueueSubtree(GameObject& object);
    void OnTransformWritten(GameObject& object, uint64_t previousVersion) override;
    void ApplyMass(Rigidbody& body);
    void SyncForQuery();

    // Used by the contact relay.
    bool ShouldCollide(const Collider& a, const Collider& b) const;
    TriggerTracker& triggers() { return *_triggers; }

    void Adopt(Scene& scene);
    void Sync();
    void RefreshLayers();
    void DropDead();
    void RebuildOwnerIndex();
    Rigidbody* OwnerOf(const Collider& collider) const;
    void SyncBody(Rigidbody& body);
    void SyncCollider(Collider& collider);
    void Detach(Collider& collider);
    void BuildFixture(Collider& collider, const Frame2D& toBody);
    void DestroyFixture(Collider& collider);
    void CreateBody(Rigidbody& body);
    void DestroyBody(Rigidbody& body);
    void RefilterChangedLayers();
    void HoldFrozenAxes(bool afterStep);
    void WriteBack();
    void Gather(Query query, const glm::vec2& a, const glm::vec2& b, float radius, uint32_t layerMask,
                std::vector<Collider*>& out);
    static bool Before(const Collider& a, const Collider& b);
    static Collider* First(const std::vector<Collider*>& found);

    PhysicsSettings _settings;
    std::unique_ptr<ContactRelay> _relay;
    std::unique_ptr<TriggerTracker> _triggers;
    std::unique_ptr<AabbCollector> _collector;
    std::unique_ptr<ClosestRay> _ray;
    std::unique_ptr<ShapeBuffer> _shape;
    std::unique_ptr<b2World> _world;
    Scene* _scene = nullptr;

    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    // Objects that carry a simulated body, sorted for lookup.
    std::vector<std::pair<const GameObject*, Rigidbody*>> _owners;
    std::vector<Rigidbody*> _writeOrder;

    LayerCollisionMatrix _starting;
    LayerCollisionMatrix _matrix;
    LayerCollisionMatrix _matrixAtLastStep;

    std::vector<Collider*> _results;
    std::vector<Collider*> _found;
    // Filled by transform writes and by colliders and bodies that join or change;
    // a sync empties them. Their capacity is kept, so steady play allocates nothing.
    std::vector<Collider*> _dirtyColliders;
    std::vector<Rigidbody*> _dirtyBodies;
    // The scene's pose counter when the lists were last emptied: an object whose
    // previous version is newer was written, and listed, since then.
    uint64_t _caughtUp = 0;
    uint64_t _collidersSynced = 0;
    uint32_t _nextColliderId = 1;
    bool _ownersChanged = false;
    // The simulation writing its own results into the transforms: nothing to follow.
    bool _writingBack = false;
    bool _findContacts = false;
};

} // namespace engine
