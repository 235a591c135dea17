// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Rotation.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Scene;
using Factory = std::function<void(class GameObject& root)>;

// A scene object: name, tag, layer, active flag, place in the hierarchy,
// transform, and the components that give it behaviour.
class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    // Creation and enable hooks run inside this call; before-first-frame hooks run later.
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }
    bool IsTemplate() const { return _isTemplate; }

    GameObject* parent() const { return _parent; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<GameObject*>& children() const { return _children; }
    // A direct child by exact name (destroyed children excluded).
    GameObject* FindChild(std::string_view name) const;
    // A descendant by a path of names separated by '/'.
    GameObject* FindPath(std::string_view path) const;
    Scene& scene() const { return *_scene; }

    // Transform. Positions are in world units; rotations are quaternions (see Rotation).
    const glm::vec3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& localRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& q);
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const { return Rotation::ToEuler(rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(Rotation::Euler(degrees)); }
    glm::vec3 localEulerAngles() const { return Rotation::ToEuler(_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Rotation::Euler(degrees)); }
    glm::vec3 lossyScale() const;
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
    glm::mat4 localToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    // Changes whenever this object's world pose may have changed (its own or an ancestor's write).
    uint64_t worldPoseVersion() const;

    // Adds a component; on an active object its creation and enable hooks run inside the call.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    // The first component of type T (also through base classes and interfaces), in the order added.
    template <class T> T* GetComponent() const {
        for (const auto& c : _components) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    // Depth first, the object itself first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* child : _children) {
            if (child->_destroyed) continue;
            if (!includeInactive && !child->_activeSelf) continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        GetComponents<T>(out);
        for (GameObject* child : _children) {
            if (child->_destroyed) continue;
            if (!includeInactive && !child->_activeSelf) continue;
            child->GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    // The object itself first, then its parents.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->_parent) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Calls the named operation on every component of this object that lists it.
    // Returns false (and logs one warning) when none does.
    bool SendMessage(std::string_view name, const MessageArg& arg = {});

private:
    friend class Scene;
    GameObject(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void BumpPose();
    void MarkSubtreeGone();

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyed = false;
    bool _destroyQueued = false;
    bool _isTemplate = false;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const Factory> _factory;

    glm::vec3 _localPosition{0, 0, 0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1, 1, 1};
    uint64_t _poseVersion = 1;
    size_t _sceneIndex = 0;
};

template <class T> T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return _owner->GetComponentInParent<T>();
}

} // namespace engine
