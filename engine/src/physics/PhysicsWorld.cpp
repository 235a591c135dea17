// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "physics/AabbCollector.h"
#include "physics/B2Convert.h"
#include "physics/ClosestRay.h"
#include "physics/ContactRelay.h"
#include "physics/Frame2D.h"
#include "physics/QueryFilter.h"
#include "physics/ShapeBuffer.h"
#include "physics/TriggerTracker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

namespace engine {
namespace {

// How far a collider's frame relative to its body may drift by rounding before
// its shape is rebuilt. Rebuilding ends the shape's contacts, so rounding noise
// from world positions far from the origin must not cause it.
constexpr float kFrameTolerance = 1e-4f;

bool Finite(const glm::vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(
        fixture->GetUserData()
            .pointer); // NOLINT(performance-no-int-to-ptr): Box2D keeps the collider's address as an integer
}

int DepthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.parent(); o; o = o->parent())
        ++depth;
    return depth;
}

} // namespace

PhysicsWorld::PhysicsWorld(PhysicsSettings settings) : _settings(settings) {
    if (!Finite(_settings.gravity)) {
        Log::Warning("Physics gravity is not a finite vector; using (0, -9.81)");
        _settings.gravity = {0.0f, -9.81f};
    }
    _settings.velocityIterations = std::max(1, _settings.velocityIterations);
    _settings.positionIterations = std::max(1, _settings.positionIterations);
    _relay = std::make_unique<ContactRelay>(*this);
    _triggers = std::make_unique<TriggerTracker>();
    _collector = std::make_unique<AabbCollector>();
    _ray = std::make_unique<ClosestRay>();
    _shape = std::make_unique<ShapeBuffer>();
    _world = std::make_unique<b2World>(B2Convert::ToB2(_settings.gravity));
    // Pieces are moved under resting bodies by transform writes; a sleeping body would hang in the air.
    _world->SetAllowSleeping(false);
    _world->SetContactFilter(_relay.get());
    _world->SetContactListener(_relay.get());
    _colliders.reserve(512);
    _bodies.reserve(64);
    _owners.reserve(64);
    _writeOrder.reserve(64);
    _results.reserve(64);
    _found.reserve(64);
    _dirtyColliders.reserve(512);
    _dirtyBodies.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
    if (_scene) _scene->RemoveTransformListener(*this);
    // Components may outlive the world at process end: cut their links, so their
    // own release finds nothing left to do.
    for (Collider* c : _colliders) {
        c->_world = nullptr;
        c->_rigidbody = nullptr;
        c->_body = nullptr;
        c->_fixture = nullptr;
    }
    for (Rigidbody* b : _bodies) {
        b->_world = nullptr;
        b->_body = nullptr;
        b->_attached.clear();
    }
    _colliders.clear();
    _bodies.clear();
    _world->SetContactListener(nullptr);
    _world->SetContactFilter(nullptr);
    _world.reset();
}

void PhysicsWorld::SetGravity(const glm::vec2& gravity) {
    if (!Finite(gravity)) {
        Log::Warning("Physics gravity is not a finite vector; kept as it was");
        return;
    }
    _settings.gravity = gravity;
    _world->SetGravity(B2Convert::ToB2(gravity));
}

// ---------------------------------------------------------------- layer matrix

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    _matrix.Ignore(a, b, ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return !_matrix.Collides(a, b);
}

bool PhysicsWorld::ShouldCollide(const Collider& a, const Collider& b) const {
    if (!a.IsAlive() || !b.IsAlive()) return false;
    return _matrix.Collides(a._layerInForce, b._layerInForce);
}

void PhysicsWorld::RefilterChangedLayers() {
    if (_matrix == _matrixAtLastStep) return;
    // Refiltering one side of a changed pair reaches every contact between the two
    // layers; take the side with fewer shapes (the player's few against a street of roofs).
    int counts[LayerCollisionMatrix::kLayers] = {};
    for (const Collider* c : _colliders) {
        if (c->_fixture) ++counts[c->_layerInForce];
    }
    uint32_t refilter = 0;
    for (int i = 0; i < LayerCollisionMatrix::kLayers; ++i) {
        const uint32_t changed = _matrix.CollisionMask(i) ^ _matrixAtLastStep.CollisionMask(i);
        for (int j = i; j < LayerCollisionMatrix::kLayers; ++j) {
            if ((changed & (1u << j)) == 0) continue;
            refilter |= counts[i] <= counts[j] ? (1u << i) : (1u << j);
        }
    }
    for (Collider* c : _colliders) {
        if (c->_fixture && (refilter & (1u << c->_layerInForce))) c->_fixture->Refilter();
    }
    _matrixAtLastStep = _matrix;
    _findContacts = true;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider& c) {
    if (c._world) return;
    c._world = this;
    if (c._id == 0) c._id = _nextColliderId++;
    c._index = static_cast<uint32_t>(_colliders.size());
    _colliders.push_back(&c);
    c._rigidbody = nullptr;
    c._body = nullptr;
    c._fixture = nullptr;
    c._seenPose = 0;
    c._shapeDirty = true;
    c._warned = false;
    c._layerInForce = c.gameObject().layer();
    Queue(c);
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c._world != this) return;
    Unqueue(c);
    Detach(c);
    const uint32_t index = c._index;
    if (index < _colliders.size() && _colliders[index] == &c) {
        _colliders[index] = _colliders.back();
        _colliders[index]->_index = index;
        _colliders.pop_back();
    }
    c._world = nullptr;
}

void PhysicsWorld::Register(Rigidbody& b) {
    if (b._world) return;
    b._world = this;
    b._index = static_cast<uint32_t>(_bodies.size());
    _bodies.push_back(&b);
    CreateBody(b);
    _ownersChanged = true;
}

void PhysicsWorld::Unregister(Rigidbody& b) {
    if (b._world != this) return;
    Unqueue(b);
    DestroyBody(b);
    const uint32_t index = b._index;
    if (index < _bodies.size() && _bodies[index] == &b) {
        _bodies[index] = _bodies.back();
        _bodies[index]->_index = index;
        _bodies.pop_back();
    }
    b._world = nullptr;
    _ownersChanged = true;
}

void PhysicsWorld::Queue(Collider& c) {
    if (c._queued) return;
    c._queued = true;
    _dirtyColliders.push_back(&c);
}

void PhysicsWorld::Queue(Rigidbody& b) {
    if (b._queued) return;
    b._queued = true;
    _dirtyBodies.push_back(&b);
}

void PhysicsWorld::Unqueue(Collider& c) {
    if (!c._queued) return;
    c._queued = false;
    std::erase(_dirtyColliders, &c);
}

void PhysicsWorld::Unqueue(Rigidbody& b) {
    if (!b._queued) return;
    b._queued = false;
    std::erase(_dirtyBodies, &b);
}

void PhysicsWorld::QueueSubtree(GameObject& object) {
    for (const auto& component : object.components()) {
        if (component->IsDestroyed()) continue;
        if (auto* c = dynamic_cast<Collider*>(component.get())) {
            if (c->_world == this) Queue(*c);
        } else if (auto* b = dynamic_cast<Rigidbody*>(component.get())) {
            if (b->_world == this) Queue(*b);
        }
    }
    // Inactive objects have nothing in physics; whatever joins later is listed as it joins.
    for (GameObject* child : object.children()) {
        if (!child->IsDestroyed() && child->activeSelf()) QueueSubtree(*child);
    }
}

void PhysicsWorld::OnTransformWritten(GameObject& object, uint64_t previousVersion) {
    // A second write since the last sync finds what it moves listed already.
    if (_writingBack || previousVersion > _caughtUp) return;
    QueueSubtree(object);
}

void PhysicsWorld::Adopt(Scene& scene) {
    // Components enabled before the world was added join it now.
    std::vector<Rigidbody*> bodies;
    scene.FindAllOfType<Rigidbody>(bodies);
    for (Rigidbody* b : bodies) {
        if (b->isActiveAndEnabled()) Register(*b);
    }
    std::vector<Collider*> colliders;
    scene.FindAllOfType<Collider>(colliders);
    for (Collider* c : colliders) {
        if (c->isActiveAndEnabled()) Register(*c);
    }
}

void PhysicsWorld::DropDead() {
    // Objects destroyed at once run no hooks; their Box2D objects go here, before
    // the solver could touch them again.
    for (size_t i = 0; i < _bodies.size();) {
        if (!_bodies[i]->IsAlive() || _bodies[i]->IsDestroyed())
            Unregister(*_bodies[i]);
        else
            ++i;
    }
    for (size_t i = 0; i < _colliders.size();) {
        if (!_colliders[i]->IsAlive() || _colliders[i]->IsDestroyed())
            Unregister(*_colliders[i]);
        else
            ++i;
    }
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::CreateBody(Rigidbody& b) {
    float z = 0;
    Frame2D frame = Frame2D::OfObject(b.gameObject(), z);
    Pose2D pose = frame.IsFinite() ? frame.RigidPart() : Pose2D{};
    b2BodyDef def;
    def.type = B2Convert::ToB2(b._type);
    def.position = B2Convert::ToB2(pose.position);
    def.angle = pose.angle;
    def.allowSleep = false;
    def.awake = true;
    def.fixedRotation = HasConstraint(b._constraints, RigidbodyConstraints::FreezeRotation);
    def.gravityScale = b._gravityScale;
    if (b._type != BodyType::Static) {
        def.linearVelocity = B2Convert::ToB2(b.WithoutFrozenAxes(b._velocity));
        def.angularVelocity = def.fixedRotation ? 0.0f : glm::radians(b._angularVelocity);
    }
    b._body = _world->CreateBody(&def);
    b._syncedPosition = pose.position;
    b._syncedAngle = pose.angle;
    b._seenPose = b.gameObject().worldPoseVersion();
    ApplyMass(b);
}

void PhysicsWorld::DestroyBody(Rigidbody& b) {
    // The colliders riding on it lose their shapes with it; those still in physics
    // find their next owner (a body further up, or a static body) at the next sync.
    for (Collider* c : b._attached) {
        DestroyFixture(*c);
        c->_rigidbody = nullptr;
        c->_body = nullptr;
        c->_seenPose = 0;
        c->_shapeDirty = true;
        Queue(*c);
    }
    b._attached.clear();
    if (b._body) _world->DestroyBody(b._body);
    b._body = nullptr;
    // A body that leaves physics comes back at rest.
    b._velocity = {0, 0};
    b._angularVelocity = 0;
}

void PhysicsWorld::ApplyMass(Rigidbody& b) {
    b2Body* body = b._body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Colliders give the centre of mass and the spread of the mass; the body's own
    // mass gives its amount, so a unit's weight does not depend on its art.
    body->ResetMassData();
    int solid = 0;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (!f->IsSensor()) ++solid;
    }
    b2MassData data;
    body->GetMassData(&data);
    if (solid > 0 && data.mass > 0) {
        data.I *= b._mass / data.mass;
        data.mass = b._mass;
    } else {
        data.mass = b._mass;
        data.center.SetZero();
        data.I = 0;
    }
    body->SetMassData(&data);
}

void PhysicsWorld::RebuildOwnerIndex() {
    _owners.clear();
    for (Rigidbody* b : _bodies) {
        if (b->_body) _owners.emplace_back(&b->gameObject(), b);
    }
    std::sort(_owners.begin(), _owners.end(), [](const auto& x, const auto& y) {
        if (x.first != y.first) return std::less<const GameObject*>()(x.first, y.first);
        return x.second->_index < y.second->_index;
    });
}

Rigidbody* PhysicsWorld::OwnerOf(const Collider& c) const {
    for (const GameObject* o = &c.gameObject(); o; o = o->parent()) {
        auto it =
            std::lower_bound(_owners.begin(), _owners.end(), o, [](const auto& entry, const GameObject* key) {
                return std::less<const GameObject*>()(entry.first, key);
            });
        if (it != _owners.end() && it->first == o) return it->second;
    }
    return nullptr;
}

void PhysicsWorld::SyncBody(Rigidbody& b) {
    GameObject& object = b.gameObject();
    const uint64_t version = object.worldPoseVersion();
    if (version == b._seenPose) return;
    b._seenPose = version;
    float z = 0;
    const Frame2D frame = Frame2D::OfObject(object, z);
    if (!frame.IsFinite()) {
        b.Warn("its transform is not finite; the body stays where it was");
        return;
    }
    // Game code placed the object: teleport, keeping the velocity.
    const Pose2D pose = frame.RigidPart();
    b._body->SetTransform(B2Convert::ToB2(pose.position), pose.angle);
    b._syncedPosition = pose.position;
    b._syncedAngle = pose.angle;
}

void PhysicsWorld::HoldFrozenAxes(bool afterStep) {
    for (Rigidbody* b : _bodies) {
        if (!b->_body || b->_type != BodyType::Dynamic) continue;
        const bool fx = HasConstraint(b->_constraints, RigidbodyConstraints::FreezePositionX);
        const bool fy = HasConstraint(b->_constraints, RigidbodyConstraints::FreezePositionY);
        if (!fx && !fy) continue;
        b2Body* body = b->_body;
        b2Vec2 v = body->GetLinearVelocity();
        if (fx) v.x = 0;
        if (fy) v.y = 0;
        body->SetLinearVelocity(v);
        if (!afterStep) {
            b->_frozenAt = B2Convert::ToGlm(body->GetPosition());
            continue;
        }
        // Box2D has no per-axis lock: the solver moved the body freely, so put the
        // frozen coordinates back where the step found them.
        b2Vec2 p = body->GetPosition();
        const b2Vec2 before = p;
        if (fx) p.x = b->_frozenAt.x;
        if (fy) p.y = b->_frozenAt.y;
        if (p.x != before.x || p.y != before.y) body->SetTransform(p, body->GetAngle());
    }
}

void PhysicsWorld::WriteBack() {
    _writingBack = true;
    // Parents first, so a child body is written after the parent that carries it.
    _writeOrder.clear();
    for (Rigidbody* b : _bodies) {
        if (!b->_body || b->_type == BodyType::Static) continue;
        b->_depth = DepthOf(b->gameObject());
        _writeOrder.push_back(b);
    }
    std::sort(_writeOrder.begin(), _writeOrder.end(), [](const Rigidbody* x, const Rigidbody* y) {
        return x->_depth != y->_depth ? x->_depth < y->_depth : x->_index < y->_index;
    });
    for (Rigidbody* b : _writeOrder) {
        GameObject& object = b->gameObject();
        const glm::vec2 position = B2Convert::ToGlm(b->_body->GetPosition());
        const float angle = b->_body->GetAngle();
        if (position != b->_syncedPosition) {
            const float z = object.position().z;
            object.SetPosition({position.x, position.y, z});
        }
        if (angle != b->_syncedAngle) {
            // A turn about the world's z axis keeps any mirroring of the object.
            const glm::quat turn = Rotation::AngleAxis(glm::degrees(angle - b->_syncedAngle), {0, 0, 1});
            object.SetRotation(glm::normalize(turn * object.rotation()));
        }
        b->_syncedPosition = position;
        b->_syncedAngle = angle;
    }
    // These writes are the simulation's own: neither the bodies nor their colliders
    // need to follow them at the next sync.
    for (Rigidbody* b : _writeOrder) {
        b->_seenPose = b->gameObject().worldPoseVersion();
        for (Collider* c : b->_attached)
            c->_seenPose = c->gameObject().worldPoseVersion();
    }
    _writingBack = false;
    // Nothing but these writes happened since the sync before the step, and they
    // were not listed: the next write of these objects must list them again.
    _caughtUp = _scene->poseEpoch();
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::DestroyFixture(Collider& c) {
    if (!c._fixture) return;
    b2Body* body = c._fixture->GetBody();
    b2Fixture* fixture = c._fixture;
    c._fixture = nullptr;
    body->DestroyFixture(fixture);
    if (c._rigidbody) ApplyMass(*c._rigidbody);
}

void PhysicsWorld::Detach(Collider& c) {
    DestroyFixture(c);
    if (c._rigidbody) {
        auto& list = c._rigidbody->_attached;
        list.erase(std::remove(list.begin(), list.end(), &c), list.end());
        c._rigidbody = nullptr;
    } else if (c._body) {
        _world->DestroyBody(c._body);
    }
    c._body = nullptr;
}

void PhysicsWorld::BuildFixture(Collider& c, const Frame2D& toBody) {
    DestroyFixture(c);
    std::string problem;
    if (!c.BuildShape(toBody, *_shape, problem)) {
        if (!c._warned) c.Warn(problem, "; the collider stays out of physics until that changes");
        c._warned = true;
        return;
    }
    c._warned = false;
    b2FixtureDef def;
    def.shape = &_shape->shape();
    // Triggers carry no mass: a unit's trigger area must not shift its balance.
    def.density = c._isTrigger ? 0.0f : 1.0f;
    def.friction = c._friction;
    def.restitution = 0;
    def.isSensor = c._isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c._layerInForce = c.gameObject().layer();
    c._fixture = c._body->CreateFixture(&def);
    if (c._rigidbody) ApplyMass(*c._rigidbody);
}

void PhysicsWorld::SyncCollider(Collider& c) {
    float z = 0;
    const Frame2D world = Frame2D::OfObject(c.gameObject(), z);
    if (!world.IsFinite()) {
        if (!c._warned) c.Warn("its transform is not finite; the collider stays where it was");
        c._warned = true;
        return;
    }
    c._worldZ = z;
    Pose2D bodyPose;
    if (c._rigidbody) {
        c._body = c._rigidbody->_body;
        const b2Transform& xf = c._body->GetTransform();
        bodyPose.position = B2Convert::ToGlm(xf.p);
        bodyPose.angle = c._body->GetAngle();
    } else {
        const std::array<float, 4> axes{world.x.x, world.x.y, world.y.x, world.y.y};
        if (c._body && !c._shapeDirty && axes == c._worldAxes) {
            // Only moved (the street scrolling): the shape in its own body's frame is as built.
            c._body->SetTransform(B2Convert::ToB2(world.t), c._body->GetAngle());
            return;
        }
        c._worldAxes = axes;
        bodyPose = world.RigidPart();
        const b2Vec2 at = B2Convert::ToB2(bodyPose.position);
        if (!c._body) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = at;
            def.angle = bodyPose.angle;
            c._body = _world->CreateBody(&def);
        } else if (c._body->GetPosition() != at || c._body->GetAngle() != bodyPose.angle) {
            c._body->SetTransform(at, bodyPose.angle);
        }
    }
    const Frame2D toBody = world.RelativeTo(bodyPose);
    const auto packed = toBody.Packed();
    if (c._shapeDirty || !Frame2D::Near(packed, c._builtFrame, kFrameTolerance)) {
        c._shapeDirty = false;
        c._builtFrame = packed;
        BuildFixture(c, toBody);
    }
}

// ---------------------------------------------------------------- syncing

void PhysicsWorld::Sync() {
    _caughtUp = _scene->poseEpoch();
    // A body joining or leaving may change who carries any collider: look at them all.
    if (_ownersChanged) {
        DropDead();
        RebuildOwnerIndex();
        for (Rigidbody* b : _bodies)
            Queue(*b);
        for (Collider* c : _colliders)
            Queue(*c);
    }
    const bool resolveAll = _ownersChanged;
    _ownersChanged = false;
    for (Rigidbody* b : _dirtyBodies) {
        b->_queued = false;
        // Destroyed at once: it leaves the world at the next step.
        if (b->IsAlive() && !b->IsDestroyed()) SyncBody(*b);
    }
    _dirtyBodies.clear();
    // In the order a sweep over every collider would take them, so Box2D sees the same sequence.
    std::sort(_dirtyColliders.begin(), _dirtyColliders.end(),
              [](const Collider* x, const Collider* y) { return x->_index < y->_index; });
    for (Collider* c : _dirtyColliders) {
        c->_queued = false;
        if (!c->IsAlive() || c->IsDestroyed()) continue;
        ++_collidersSynced;
        GameObject& object = c->gameObject();
        const uint64_t version = object.worldPoseVersion();
        const bool moved = version != c->_seenPose;
        if (resolveAll || moved) {
            // A reparent or a body entering or leaving physics may change who carries the collider.
            Rigidbody* owner = OwnerOf(*c);
            if (owner != c->_rigidbody) {
                Detach(*c);
                c->_rigidbody = owner;
                if (owner) {
                    owner->_attached.push_back(c);
                    c->_body = owner->_body;
                }
                c->_shapeDirty = true;
            }
        }
        if (moved || c->_shapeDirty) {
            c->_seenPose = version;
            SyncCollider(*c);
        }
    }
    _dirtyColliders.clear();
}

void PhysicsWorld::RefreshLayers() {
    // Queries read the object's layer as it is; contacts take it up here, once a step.
    for (Collider* c : _colliders) {
        const int layer = c->gameObject().layer();
        if (layer == c->_layerInForce) continue;
        c->_layerInForce = layer;
        if (c->_fixture) {
            c->_fixture->Refilter();
            _findContacts = true;
        }
    }
}

void PhysicsWorld::SyncForQuery() {
    if (!_scene) return;
    if (!_dirtyColliders.empty() || !_dirtyBodies.empty() || _ownersChanged) Sync();
}

void PhysicsWorld::SyncTransforms() {
    if (!_scene) return;
    DropDead();
    Sync();
}

// ---------------------------------------------------------------- frame loop

void PhysicsWorld::OnSceneLoaded(Scene& scene) {
    _scene = &scene;
    _matrix = _starting;
    _matrixAtLastStep = _matrix;
    _caughtUp = scene.poseEpoch();
    scene.AddTransformListener(*this);
    Adopt(scene);
}

void PhysicsWorld::OnSceneUnloading(Scene& scene) {
    // The teardown's own writes need not be followed.
    scene.RemoveTransformListener(*this);
}

void PhysicsWorld::OnSceneUnloaded() {
    // Teardown ran every disable hook, so nothing should be left; what is left
    // (components that never heard of the teardown) is cut loose.
    while (!_colliders.empty())
        Unregister(*_colliders.back());
    while (!_bodies.empty())
        Unregister(*_bodies.back());
    _triggers->Clear();
    _scene = nullptr;
}

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
    if (!_scene) return;
    DropDead();
    Sync();
    RefreshLayers();
    RefilterChangedLayers();
    // Box2D keeps its contact manager behind a const accessor; the world is ours and unlocked here.
    auto& contacts = const_cast<b2ContactManager&>(_world->GetContactManager());
    if (_findContacts) {
        // Refiltered shapes pair up again before the solver runs, so a layer change
        // or a restored layer pair acts in this step, not the one after.
        contacts.FindNewContacts();
        _findContacts = false;
    }
    HoldFrozenAxes(false);
    _world->Step(fixedDeltaTime, _settings.velocityIterations, _settings.positionIterations);
    HoldFrozenAxes(true);
    // Box2D judges touching at the start of a step, before it moves the bodies.
    // Judging again here makes the callbacks below (and any query they run) agree
    // on where things are now; the next step finds nothing new to judge.
    contacts.Collide();
    WriteBack();
    _triggers->Deliver();
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::Before(const Collider& a, const Collider& b) {
    if (a._worldZ != b._worldZ) return a._worldZ < b._worldZ;
    return a._id < b._id;
}

Collider* PhysicsWorld::First(const std::vector<Collider*>& found) {
    Collider* best = nullptr;
    for (Collider* c : found) {
        if (!best || Before(*c, *best)) best = c;
    }
    return best;
}

void PhysicsWorld::Gather(Query query, const glm::vec2& a, const glm::vec2& b, float radius,
                          uint32_t layerMask, std::vector<Collider*>& out) {
    out.clear();
    if (query == Query::Circle) {
        if (!Finite(a) || !std::isfinite(radius) || radius < 0) {
            Log::WarningF("Physics circle query at (", a.x, ", ", a.y, ") with radius ", radius,
                          " is not a finite place and size; nothing found");
            return;
        }
    } else if (!Finite(a) || !Finite(b)) {
        Log::WarningF("Physics area query between (", a.x, ", ", a.y, ") and (", b.x, ", ", b.y,
                      ") is not finite; nothing found");
        return;
    }
    if (layerMask == 0) return;
    SyncForQuery();

    b2Vec2 corners[4];
    b2DistanceProxy probe;
    b2AABB box;
    if (query == Query::Circle) {
        corners[0] = B2Convert::ToB2(a);
        probe.Set(corners, 1, radius);
        box.lowerBound.Set(a.x - radius, a.y - radius);
        box.upperBound.Set(a.x + radius, a.y + radius);
    } else {
        const glm::vec2 lo = glm::min(a, b);
        const glm::vec2 hi = glm::max(a, b);
        // A flat area is a segment and a point area a point; GJK wants distinct corners.
        int count = 0;
        corners[count++].Set(lo.x, lo.y);
        if (hi.x > lo.x && hi.y > lo.y) {
            corners[count++].Set(hi.x, lo.y);
            corners[count++].Set(hi.x, hi.y);
            corners[count++].Set(lo.x, hi.y);
        } else if (hi.x > lo.x || hi.y > lo.y) {
            corners[count++].Set(hi.x, hi.y);
        }
        probe.Set(corners, count, 0.0f);
        box.lowerBound = B2Convert::ToB2(lo);
        box.upperBound = B2Convert::ToB2(hi);
    }
    _collector->fixtures.clear();
    _world->QueryAABB(_collector.get(), box);

    b2Transform identity;
    identity.SetIdentity();
    for (b2Fixture* f : _collector->fixtures) {
        Collider* c = ColliderOf(f);
        if (!c || !QueryFilter::Accepts(*c, layerMask)) continue;
        b2DistanceInput input;
        input.proxyA.Set(f->GetShape(), 0);
        // Queries test the exact shape: Box2D's polygon skin is for the solver only.
        if (f->GetType() != b2Shape::e_circle) input.proxyA.m_radius = 0;
        input.proxyB = probe;
        input.transformA = f->GetBody()->GetTransform();
        input.transformB = identity;
        input.useRadii = false;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        if (output.distance <= input.proxyA.m_radius + probe.m_radius) out.push_back(c);
    }
}

Collider* PhysicsWorld::OverlapCircle(const glm::vec2& center, float radius, uint32_t layerMask) {
    Gather(Query::Circle, center, center, radius, layerMask, _found);
    return First(_found);
}

int PhysicsWorld::OverlapCircleAll(const glm::vec2& center, float radius, uint32_t layerMask,
                                   std::vector<Collider*>& results) {
    Gather(Query::Circle, center, center, radius, layerMask, results);
    std::sort(results.begin(), results.end(),
              [](const Collider* x, const Collider* y) { return Before(*x, *y); });
    return static_cast<int>(results.size());
}

const std::vector<Collider*>& PhysicsWorld::OverlapCircleAll(const glm::vec2& center, float radius,
                                                             uint32_t layerMask) {
    OverlapCircleAll(center, radius, layerMask, _results);
    return _results;
}

Collider* PhysicsWorld::OverlapArea(const glm::vec2& cornerA, const glm::vec2& cornerB, uint32_t layerMask) {
    Gather(Query::Area, cornerA, cornerB, 0, layerMask, _found);
    return First(_found);
}

int PhysicsWorld::OverlapAreaAll(const glm::vec2& cornerA, const glm::vec2& cornerB, uint32_t layerMask,
                                 std::vector<Collider*>& results) {
    Gather(Query::Area, cornerA, cornerB, 0, layerMask, results);
    std::sort(results.begin(), results.end(),
              [](const Collider* x, const Collider* y) { return Before(*x, *y); });
    return static_cast<int>(results.size());
}

const std::vector<Collider*>& PhysicsWorld::OverlapAreaAll(const glm::vec2& cornerA, const glm::vec2& cornerB,
                                                           uint32_t layerMask) {
    OverlapAreaAll(cornerA, cornerB, layerMask, _results);
    return _results;
}

Collider* PhysicsWorld::OverlapPoint(const glm::vec2& point, uint32_t layerMask) {
    return OverlapCircle(point, 0, layerMask);
}

RaycastHit PhysicsWorld::Raycast(const glm::vec2& origin, const glm::vec2& direction, float distance,
                                 uint32_t layerMask) {
    RaycastHit hit;
    if (!Finite(origin) || !Finite(direction) || !std::isfinite(distance) || distance < 0) {
        Log::WarningF("Physics ray from (", origin.x, ", ", origin.y, ") along (", direction.x, ", ",
                      direction.y, ") for ", distance, " is not finite; nothing hit");
        return hit;
    }
    const float length = glm::length(direction);
    const glm::vec2 unit = length > 0 ? direction / length : glm::vec2(0, 0);
    // Box2D's ray cast passes over shapes that contain the start; the game's probes
    // start inside shapes on purpose, so those count as hits at distance 0.
    Gather(Query::Circle, origin, origin, 0, layerMask, _found);
    if (Collider* inside = First(_found)) {
        hit.collider = inside;
        hit.point = origin;
        hit.normal = -unit;
        return hit;
    }
    if (length <= 0 || distance <= 0 || layerMask == 0) return hit;
    const glm::vec2 end = origin + unit * distance;
    if (end == origin) return hit;
    _ray->Begin(layerMask);
    _world->RayCast(_ray.get(), B2Convert::ToB2(origin), B2Convert::ToB2(end));
    const ClosestRay::Hit* best = nullptr;
    for (const ClosestRay::Hit& h : _ray->hits) {
        if (!best || h.fraction < best->fraction ||
            (h.fraction == best->fraction && Before(*ColliderOf(h.fixture), *ColliderOf(best->fixture)))) {
            best = &h;
        }
    }
    if (!best) return hit;
    hit.collider = ColliderOf(best->fixture);
    hit.point = B2Convert::ToGlm(best->point);
    hit.normal = B2Convert::ToGlm(best->normal);
    hit.fraction = best->fraction;
    hit.distance = best->fraction * distance;
    return hit;
}

} // namespace engine
