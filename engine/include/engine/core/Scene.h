// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class TransformListener;

// How a copy of a template is placed once it exists.
struct CopyPlacement {
    GameObject* parent = nullptr;
    bool worldPositionStays = true;
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    bool active = true;
};

// The loaded scene: owns every scene object, runs the component hooks and the routines.
class Scene {
public:
    Scene(Engine& engine, int index);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return _engine; }
    int index() const { return _index; }

    // A new, empty object. Created at scene load it is activated with the rest of the scene.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A template: built by the factory, kept inactive, readable without copying.
    GameObject& CreateTemplate(std::string name, Factory factory, GameObject* parent = nullptr);
    // A fresh hierarchy from the template's factory, with the template's name. It is
    // placed first, then activated (creation and enable hooks run inside this call)
    // unless placement.active is false.
    GameObject& Instantiate(const GameObject& source, const CopyPlacement& placement = {});
    GameObject& Instantiate(const GameObject& source, const glm::vec3& position, const glm::quat& rotation,
                            GameObject* parent = nullptr);

    // Deferred to the end of the frame; disable and destruction hooks run then.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // At once: no further hook of the object runs, handles read empty now, and
    // the memory is freed at the end of the frame.
    void DestroyImmediate(GameObject& object);

    // Active objects only, scene order (roots in creation order, each followed by its subtree).
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T> T* FindFirstOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject(
            [&](GameObject& o) {
                if (found) return false;
                found = o.GetComponent<T>();
                return found == nullptr;
            },
            includeInactive);
        return found;
    }
    template <class T> void FindAllOfType(std::vector<T*>& out, bool includeInactive = false) const {
        ForEachObject(
            [&](GameObject& o) {
                o.GetComponents<T>(out);
                return true;
            },
            includeInactive);
    }
    // Visits objects in scene order; the visitor returns false to stop.
    // Inactive subtrees are skipped unless includeInactive.
    void ForEachObject(const std::function<bool(GameObject&)>& visit, bool includeInactive = false) const;
    const std::vector<GameObject*>& roots() const { return _roots; }
    size_t objectCount() const { return _objects.size(); }

    RoutineScheduler& routines() { return _routines; }
    bool isBuilding() const { return _building; }

    // Told of every transform write in this scene until removed (at the latest when the scene unloads).
    void AddTransformListener(TransformListener& listener);
    void RemoveTransformListener(TransformListener& listener);

    // --- driven by the engine's frame loop ---
    void BeginBuild() { _building = true; }
    void FinishBuild();
    void RunPendingFirstFrames();
    void RunPhysicsHooks();
    void RunFrameHooks();
    void ProcessDestroys();
    // Every disable hook, then every destruction hook, then the memory is freed.
    void Teardown();

    // --- used by GameObject and Component ---
    void OnComponentAttached(Component& component);
    void ActivateSubtree(GameObject& root);
    void DeactivateSubtree(GameObject& root);
    void SetComponentEnabled(Component& component, bool enabled);
    void CallHook(Component& component, void (Component::*hook)(), const char* hookName);
    void DeliverTrigger(Component& component, Collider& other, bool enter);
    uint64_t NextPoseVersion() { return ++_poseEpoch; }
    // Grows with every transform write in the scene.
    uint64_t poseEpoch() const { return _poseEpoch; }

private:
    friend class GameObject;
    GameObject& NewObject(std::string name, GameObject* parent);
    void Create(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void QueueFirstFrame(Component& c);
    void CollectSubtree(GameObject& root, std::vector<Component*>& out, bool onlyNewlyActive);
    void MergeIncoming();
    void FreeObject(GameObject& object);
    std::vector<Component*>& LeaseScratch();
    void ReturnScratch();
    void ForEachIn(GameObject& o, const std::function<bool(GameObject&)>& visit, bool includeInactive,
                   bool& stop) const;

    Engine& _engine;
    int _index;
    bool _building = false;
    bool _tearingDown = false;
    uint64_t _nextSequence = 1;
    uint64_t _nextCreation = 1;
    uint64_t _poseEpoch = 1;

    std::vector<TransformListener*> _transformListeners;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    // Components sorted by execution order, then creation order.
    std::vector<Component*> _ordered;
    std::vector<Component*> _incoming;
    std::vector<Component*> _merged; // the other half of the merge of the two above
    std::vector<Handle<Component>> _pendingFirstFrame;
    std::vector<Handle<Component>> _firstFrameBatch;
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    // Reused lists for activation, which can nest (a creation hook activates another object).
    std::vector<std::vector<Component*>> _scratch;
    size_t _scratchDepth = 0;
    std::vector<GameObject*> _destroyBatchObjects;
    std::vector<Component*> _destroyBatchComponents;
    std::vector<Component*> _destroySubtree;
    bool _orderedDirty = false;
    RoutineScheduler _routines;
};

} // namespace engine
