// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TransformListener.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {
bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const glm::quat& q) {
    // A quaternion of almost zero length describes no rotation, and inverting or normalizing it
    // would divide by about zero.
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           glm::dot(q, q) > 1e-12f;
}
} // namespace

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() {
    // Components go first: they may still read their object while they are released.
    for (auto& c : _components) {
        // Every component is marked before the first is freed, so a destructor run by clear()
        // finds its siblings marked already.
        if (c) c->MarkGone();
    }
    _components.clear();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerTable::kCount) {
        Log::WarningF("Layer ", layer, " for ", _name, " is outside 0 to 31; layer kept at ", _layer);
        return;
    }
    _layer = layer;
}

// Walks from this object up to its root; one inactive or destroyed object on the way is enough to
// make it false.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent) {
        if (!o->_activeSelf || o->_destroyed) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) return;
    // Read before the flag changes, so that the scene is told only of a real change. Under an
    // inactive parent both readings are false and neither call is made.
    const bool wasActive = activeInHierarchy();
    _activeSelf = active;
    // While the scene is being built only the flag is recorded.
    if (_scene->isBuilding()) return;
    const bool nowActive = activeInHierarchy();
    if (!wasActive && nowActive)
        _scene->ActivateSubtree(*this);
    else if (wasActive && !nowActive)
        _scene->DeactivateSubtree(*this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent || _destroyed) return;
    // Finding this object above the new parent would close a loop, and upward walks such as
    // activeInHierarchy would never end. Parenting an object to itself is caught too; a null
    // parent skips the loop and makes the object a root.
    for (GameObject* p = parent; p; p = p->_parent) {
        if (p == this) {
            Log::WarningF("Cannot parent ", _name, " under its own descendant ", parent->_name);
            return;
        }
    }
    // These must be read before _parent changes, because each one is worked out through the old
    // parent chain.
    const bool wasActive = activeInHierarchy();
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    // An object stands in one list at a time, its parent's children or the scene's roots. It joins
    // the new list as the last sibling.
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = parent;
    (parent ? parent->_children : _scene->_roots).push_back(this);

    if (worldPositionStays) {
        if (parent) {
            _localPosition = parent->InverseTransformPoint(worldPos);
            _localRotation = glm::normalize(glm::inverse(parent->rotation()) * worldRot);
            glm::vec3 ps = parent->lossyScale();
            // Divides axis by axis: a world scale of 6 under a parent scale of 2 gives a local 3.
            // An axis the parent scales to zero cannot be undone, so the world value is kept
            // there.
            _localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                           ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                           ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
        } else {
            _localPosition = worldPos;
            _localRotation = worldRot;
            _localScale = worldScale;
        }
    }
    // Needed even when the local values stay the same, since the new parent can change the world
    // pose.
    BumpPose();
    if (_scene->isBuilding()) return;
    const bool nowActive = activeInHierarchy();
    if (!wasActive && nowActive)
        _scene->ActivateSubtree(*this);
    else if (wasActive && !nowActive)
        _scene->DeactivateSubtree(*this);
}

// Looks at direct children only; among equal names the first live one in sibling order wins.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* c : _children) {
        if (!c->_destroyed && c->_name == name) return c;
    }
    return nullptr;
}

// Takes one name per step: "a/b" finds child a, then b under it. An empty path gives this object
// itself, and a missing part ends the walk with null.
GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        current = current->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

// Each accepted write of the local transform ends here, after the new values are stored, so
// listeners already read the new pose. They also get the version it replaced.
void GameObject::BumpPose() {
    const uint64_t previous = _poseVersion;
    _poseVersion = _scene->NextPoseVersion();
    for (TransformListener* listener : _scene->_transformListeners)
        listener->OnTransformWritten(*this, previous);
}

// Takes the highest version between this object and its root, so a write to an ancestor shows up
// here too: an own version of 5 under a parent at 9 gives 9.
uint64_t GameObject::worldPoseVersion() const {
    uint64_t v = 0;
    for (const GameObject* o = this; o; o = o->_parent)
        v = std::max(v, o->_poseVersion);
    return v;
}

void GameObject::SetLocalPosition(const glm::vec3& p) {
    if (!Finite(p)) {
        Log::WarningF("Position of ", _name, " is not a finite number; kept where it was");
        return;
    }
    _localPosition = p;
    BumpPose();
}

void GameObject::SetLocalRotation(const glm::quat& q) {
    if (!Finite(q)) {
        Log::WarningF("Rotation of ", _name, " is not a finite rotation; kept as it was");
        return;
    }
    _localRotation = q;
    BumpPose();
}

void GameObject::SetLocalScale(const glm::vec3& s) {
    if (!Finite(s)) {
        Log::WarningF("Scale of ", _name, " is not a finite number; kept as it was");
        return;
    }
    _localScale = s;
    BumpPose();
}

// Scale applies first, then rotation, then translation, then the parent's matrix. Nothing is
// cached, so each call walks the whole parent chain.
glm::mat4 GameObject::localToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1), _localScale);
    return _parent ? _parent->localToWorld() * local : local;
}

glm::vec3 GameObject::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}

glm::vec3 GameObject::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1));
}

glm::vec3 GameObject::position() const {
    // The local position is a point in the parent's space, so the parent's matrix is used and not
    // this object's own.
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void GameObject::SetPosition(const glm::vec3& p) {
    if (!Finite(p)) {
        Log::WarningF("Position of ", _name, " is not a finite number; kept where it was");
        return;
    }
    // SetLocalPosition checks again, which also stops a non-finite result from a parent matrix
    // that cannot be inverted.
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

glm::quat GameObject::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void GameObject::SetRotation(const glm::quat& q) {
    if (!Finite(q)) {
        Log::WarningF("Rotation of ", _name, " is not a finite rotation; kept as it was");
        return;
    }
    // Solves world = parent * local for the local rotation; normalizing keeps rounding errors from
    // building up in it.
    SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->rotation()) * q) : q);
}

glm::vec3 GameObject::lossyScale() const {
    // A product per axis that ignores rotation, so it is not exact when a rotated object sits
    // under an unevenly scaled parent.
    return _parent ? _parent->lossyScale() * _localScale : _localScale;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The reference stays valid after the move, since the list holds pointers. Owner and order are
    // set before the scene hears of the component.
    Component& c = *component;
    c._owner = this;
    c._order = c.ExecutionOrder();
    _components.push_back(std::move(component));
    _scene->OnComponentAttached(c);
}

bool GameObject::SendMessage(std::string_view name, const MessageArg& arg) {
    bool received = false;
    Engine& engine = _scene->engine();
    // Index loop: a receiver may add components while the message runs.
    for (size_t i = 0; i < _components.size(); ++i) {
        // The raw pointer survives a receiver that adds components: the vector may move its
        // elements, but not the component they point to.
        Component* c = _components[i].get();
        if (c->IsDestroyed()) continue;
        const MessageTable::Invoker* invoke = engine.MessagesOf(*c).Find(name);
        if (!invoke) continue;
        // Set before the call, so a receiver that throws still counts; its exception is logged and
        // the next component gets its turn.
        received = true;
        try {
            (*invoke)(*c, arg);
        } catch (const std::exception& e) {
            Log::WarningF(_name, "/", c->TypeName(), ".", name, ": ", e.what());
        }
    }
    if (!received) Log::WarningF("No component of ", _name, " receives the message \"", name, "\"");
    return received;
}

// Marks components first, then the object, then its children. From then on SetActive and SetParent
// do nothing, FindChild passes the object over and SendMessage skips its components, though the
// memory is not freed here.
void GameObject::MarkSubtreeGone() {
    for (auto& c : _components) {
        c->_destroyed = true;
        c->MarkGone();
    }
    _destroyed = true;
    MarkGone();
    for (GameObject* child : _children)
        child->MarkSubtreeGone();
}

} // namespace engine
