// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace engine {

// Sorting keys are read through these two, which the Scene may see. Creation sequences
// are unique, so this is a total order: an unstable sort gives the same result as a
// stable one, and sorts in place without a buffer from the heap (activation and
// deactivation sort on every pool take and return).
struct SortKey {
    static bool Less(const Component* a, const Component* b) {
        if (a->_order != b->_order) return a->_order < b->_order;
        return a->_sequence < b->_sequence;
    }
};

Scene::Scene(Engine& engine, int index) : _engine(engine), _index(index), _routines(engine.time()) {}

Scene::~Scene() {
    if (!_objects.empty()) Teardown();
}

GameObject& Scene::NewObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& o = *owned;
    o._sceneIndex = _objects.size();
    _objects.push_back(std::move(owned));
    o._parent = parent;
    (parent ? parent->_children : _roots).push_back(&o);
    return o;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    return NewObject(std::move(name), parent);
}

GameObject& Scene::CreateTemplate(std::string name, Factory factory, GameObject* parent) {
    GameObject& o = NewObject(std::move(name), parent);
    o._activeSelf = false;
    o._isTemplate = true;
    o._factory = std::make_shared<const Factory>(std::move(factory));
    try {
        (*o._factory)(o);
    } catch (const std::exception& e) {
        Log::WarningF("Template ", o._name, " could not be built: ", e.what());
    }
    o._activeSelf = false;
    return o;
}

GameObject& Scene::Instantiate(const GameObject& source, const CopyPlacement& placement) {
    if (!source._factory) {
        throw std::logic_error("Cannot copy " + source._name + ": it was not built from a template factory");
    }
    GameObject& o = NewObject(source._name, nullptr);
    o._activeSelf = false;
    o._factory = source._factory;
    try {
        (*o._factory)(o);
    } catch (...) {
        // A copy its factory could not finish is no copy: nothing of it stays in the scene.
        DestroyImmediate(o);
        throw;
    }
    o._name = source._name;
    o._activeSelf = false;
    if (!placement.parent) {
        if (placement.position) o.SetPosition(*placement.position);
        if (placement.rotation) o.SetRotation(*placement.rotation);
    }
    // Copies are created active: their creation and enable hooks run now, whatever
    // the parent they are about to be given.
    o.SetActive(true);
    if (placement.parent && !o._destroyed) {
        o.SetParent(placement.parent, placement.worldPositionStays);
        if (placement.position) o.SetPosition(*placement.position);
        if (placement.rotation) o.SetRotation(*placement.rotation);
    }
    if (!placement.active && !o._destroyed) o.SetActive(false);
    return o;
}

GameObject& Scene::Instantiate(const GameObject& source, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
    CopyPlacement p;
    p.parent = parent;
    p.position = position;
    p.rotation = rotation;
    return Instantiate(source, p);
}

void Scene::Destroy(GameObject& object) {
    if (object._destroyed || object._destroyQueued || _tearingDown) return;
    object._destroyQueued = true;
    _destroyObjects.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component._destroyed || component._destroyQueued || _tearingDown) return;
    component._destroyQueued = true;
    _destroyComponents.push_back(&component);
}

void Scene::DestroyImmediate(GameObject& object) {
    if (object._destroyed) return;
    std::vector<Component*> all;
    CollectSubtree(object, all, false);
    for (Component* c : all)
        _routines.StopAllOf(*c);
    object.MarkSubtreeGone();
    auto& siblings = object._parent ? object._parent->_children : _roots;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
    object._parent = nullptr;
    if (!object._destroyQueued) {
        object._destroyQueued = true;
        _destroyObjects.push_back(&object);
    }
}

void Scene::ForEachIn(GameObject& o, const std::function<bool(GameObject&)>& visit, bool includeInactive,
                      bool& stop) const {
    if (stop || o._destroyed) return;
    if (!includeInactive && !o._activeSelf) return;
    if (!visit(o)) {
        stop = true;
        return;
    }
    for (size_t i = 0; i < o._children.size() && !stop; ++i)
        ForEachIn(*o._children[i], visit, includeInactive, stop);
}

void Scene::ForEachObject(const std::function<bool(GameObject&)>& visit, bool includeInactive) const {
    bool stop = false;
    for (size_t i = 0; i < _roots.size() && !stop; ++i)
        ForEachIn(*_roots[i], visit, includeInactive, stop);
}

GameObject* Scene::Find(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (o._name == name) found = &o;
        return found == nullptr;
    });
    return found;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (o._tag == tag) found = &o;
        return found == nullptr;
    });
    return found;
}

void Scene::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    ForEachObject([&](GameObject& o) {
        if (o._tag == tag) out.push_back(&o);
        return true;
    });
}

void Scene::AddTransformListener(TransformListener& listener) {
    if (std::find(_transformListeners.begin(), _transformListeners.end(), &listener) ==
        _transformListeners.end()) {
        _transformListeners.push_back(&listener);
    }
}

void Scene::RemoveTransformListener(TransformListener& listener) {
    std::erase(_transformListeners, &listener);
}

void Scene::CallHook(Component& c, void (Component::*hook)(), const char* hookName) {
    try {
        (c.*hook)();
    } catch (const std::exception& e) {
        Log::WarningF(c._owner->name(), "/", c.TypeName(), ".", hookName, ": ", e.what());
    } catch (...) {
        Log::WarningF(c._owner->name(), "/", c.TypeName(), ".", hookName, ": unknown error");
    }
}

void Scene::DeliverTrigger(Component& c, Collider& other, bool enter) {
    if (c._destroyed || !c._created || !c._enabled || !c._owner->activeInHierarchy()) return;
    try {
        if (enter)
            c.OnTriggerEnter(other);
        else
            c.OnTriggerLeave(other);
    } catch (const std::exception& e) {
        Log::WarningF(c._owner->name(), "/", c.TypeName(),
                      enter ? ".OnTriggerEnter: " : ".OnTriggerLeave: ", e.what());
    } catch (...) {
        Log::WarningF(c._owner->name(), "/", c.TypeName(),
                      enter ? ".OnTriggerEnter: " : ".OnTriggerLeave: ", "unknown error");
    }
}

void Scene::Create(Component& c) {
    if (c._created || c._destroyed) return;
    c._created = true;
    c._createdAt = _nextCreation++;
    // Its type's message table is built now, as it comes into the scene, rather than by the
    // first message sent to it, which may come in the middle of play.
    _engine.MessagesOf(c);
    CallHook(c, &Component::OnCreate, "OnCreate");
}

void Scene::Enable(Component& c) {
    if (!c._enabled || c._enableDelivered || c._destroyed || !c._created) return;
    if (!c._owner->activeInHierarchy()) return;
    c._enableDelivered = true;
    CallHook(c, &Component::OnEnable, "OnEnable");
    QueueFirstFrame(c);
}

void Scene::Disable(Component& c) {
    // A component destroyed at once (by an earlier hook of the same batch) hears nothing more.
    if (!c._enableDelivered || c._destroyed) return;
    c._enableDelivered = false;
    ++c._timesDisabled;
    CallHook(c, &Component::OnDisable, "OnDisable");
}

void Scene::QueueFirstFrame(Component& c) {
    if (c._started || c._startQueued || c._destroyed) return;
    c._startQueued = true;
    _pendingFirstFrame.emplace_back(&c);
}

void Scene::CollectSubtree(GameObject& root, std::vector<Component*>& out, bool onlyActive) {
    if (root._destroyed) return;
    if (onlyActive && !root._activeSelf) return;
    for (auto& c : root._components) {
        if (!c->_destroyed) out.push_back(c.get());
    }
    for (GameObject* child : root._children)
        CollectSubtree(*child, out, onlyActive);
}

void Scene::OnComponentAttached(Component& c) {
    c._sequence = _nextSequence++;
    if (c._owner->_destroyed) {
        // Added to an object destroyed at once: it is gone with its object and is never listed.
        c._destroyed = true;
        c.MarkGone();
        return;
    }
    _incoming.push_back(&c);
    if (_building || !c._owner->activeInHierarchy()) return;
    Create(c);
    Enable(c);
}

std::vector<Component*>& Scene::LeaseScratch() {
    if (_scratchDepth == _scratch.size()) _scratch.emplace_back();
    std::vector<Component*>& list = _scratch[_scratchDepth++];
    list.clear();
    return list;
}

void Scene::ReturnScratch() {
    --_scratchDepth;
}

void Scene::ActivateSubtree(GameObject& root) {
    // An index, not a reference: a nested activation may grow the list of lists.
    const size_t depth = _scratchDepth;
    CollectSubtree(root, LeaseScratch(), true);
    std::sort(_scratch[depth].begin(), _scratch[depth].end(), SortKey::Less);
    for (size_t i = 0; i < _scratch[depth].size(); ++i) {
        Component* c = _scratch[depth][i];
        if (c->_destroyed || !c->_owner->activeInHierarchy()) continue;
        Create(*c);
        if (c->_destroyed || !c->_owner->activeInHierarchy()) continue;
        Enable(*c);
    }
    ReturnScratch();
}

void Scene::DeactivateSubtree(GameObject& root) {
    const size_t depth = _scratchDepth;
    CollectSubtree(root, LeaseScratch(), false);
    std::vector<Component*>& batch = _scratch[depth];
    std::sort(batch.begin(), batch.end(), SortKey::Less);
    for (size_t i = 0; i < _scratch[depth].size(); ++i) {
        Component* c = _scratch[depth][i];
        // Something re-activated the object from a disable hook: the rest were never
        // switched off, so their routines go on.
        if (c->_owner->activeInHierarchy()) continue;
        _routines.StopAllOf(*c);
        Disable(*c);
    }
    ReturnScratch();
}

void Scene::SetComponentEnabled(Component& c, bool enabled) {
    c._enabled = enabled;
    if (_building) return;
    if (enabled) {
        if (c._owner->activeInHierarchy()) {
            Create(c);
            Enable(c);
        }
    } else {
        Disable(c);
    }
}

void Scene::FinishBuild() {
    _building = false;
    MergeIncoming();
    std::vector<Component*> batch = _ordered;
    for (Component* c : batch) {
        if (c->_destroyed || !c->_owner->activeInHierarchy()) continue;
        Create(*c);
        if (c->_destroyed || !c->_owner->activeInHierarchy()) continue;
        Enable(*c);
    }
}

void Scene::MergeIncoming() {
    if (_incoming.empty()) return;
    std::sort(_incoming.begin(), _incoming.end(), SortKey::Less);
    // Merged into a kept second list, not in place: an in-place merge takes a fresh buffer
    // each time, and components join in the middle of play (pooled objects, summons).
    _merged.clear();
    _merged.reserve(_ordered.size() + _incoming.size());
    std::merge(_ordered.begin(), _ordered.end(), _incoming.begin(), _incoming.end(),
               std::back_inserter(_merged), SortKey::Less);
    _ordered.swap(_merged);
    _incoming.clear();
}

void Scene::RunPendingFirstFrames() {
    while (!_pendingFirstFrame.empty()) {
        _firstFrameBatch.swap(_pendingFirstFrame);
        std::sort(_firstFrameBatch.begin(), _firstFrameBatch.end(),
                  [](const Handle<Component>& a, const Handle<Component>& b) {
                      Component* x = a.Get();
                      Component* y = b.Get();
                      if (!x || !y) return x != nullptr && y == nullptr;
                      return SortKey::Less(x, y);
                  });
        for (auto& h : _firstFrameBatch) {
            Component* c = h.Get();
            if (!c) continue;
            c->_startQueued = false;
            if (c->_started || c->_destroyed || !c->isActiveAndEnabled()) continue;
            c->_started = true;
            CallHook(*c, &Component::OnFirstFrame, "OnFirstFrame");
        }
        _firstFrameBatch.clear();
    }
}

void Scene::RunPhysicsHooks() {
    MergeIncoming();
    for (size_t i = 0; i < _ordered.size(); ++i) {
        Component* c = _ordered[i];
        if (c->_destroyed || !c->_started || !c->_enabled || !c->_owner->activeInHierarchy()) continue;
        CallHook(*c, &Component::OnPhysicsStep, "OnPhysicsStep");
    }
}

void Scene::RunFrameHooks() {
    MergeIncoming();
    for (size_t i = 0; i < _ordered.size(); ++i) {
        Component* c = _ordered[i];
        if (c->_destroyed || !c->_started || !c->_enabled || !c->_owner->activeInHierarchy()) continue;
        CallHook(*c, &Component::OnFrame, "OnFrame");
    }
}

void Scene::FreeObject(GameObject& object) {
    for (GameObject* child : object._children) {
        child->_parent = nullptr;
        FreeObject(*child);
    }
    object._children.clear();
    // Asked for from a destruction hook of this batch: it goes now, with its parent,
    // so the pending lists must not keep pointing at it.
    if (object._destroyQueued) {
        _destroyObjects.erase(std::remove(_destroyObjects.begin(), _destroyObjects.end(), &object),
                              _destroyObjects.end());
    }
    for (auto& c : object._components) {
        if (!c->_destroyQueued) continue;
        _destroyComponents.erase(std::remove(_destroyComponents.begin(), _destroyComponents.end(), c.get()),
                                 _destroyComponents.end());
    }
    size_t index = object._sceneIndex;
    if (index >= _objects.size() || _objects[index].get() != &object) return;
    if (index != _objects.size() - 1) {
        std::swap(_objects[index], _objects.back());
        _objects[index]->_sceneIndex = index;
    }
    _objects.pop_back();
}

void Scene::ProcessDestroys() {
    std::vector<GameObject*>& objects = _destroyBatchObjects;
    std::vector<Component*>& components = _destroyBatchComponents;
    std::vector<Component*>& subtree = _destroySubtree;
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        objects.swap(_destroyObjects);
        components.swap(_destroyComponents);
        for (Component* c : components) {
            if (c->_destroyed) continue;
            Disable(*c);
            if (c->_created) CallHook(*c, &Component::OnDestroy, "OnDestroy");
            _routines.StopAllOf(*c);
            c->_destroyed = true;
            c->MarkGone();
        }
        for (GameObject* o : objects) {
            if (o->_destroyed) continue; // destroyed at once earlier: no hooks
            subtree.clear();
            CollectSubtree(*o, subtree, false);
            std::sort(subtree.begin(), subtree.end(), SortKey::Less);
            for (Component* c : subtree)
                Disable(*c);
            for (Component* c : subtree) {
                if (c->_created && !c->_destroyed) CallHook(*c, &Component::OnDestroy, "OnDestroy");
            }
            for (Component* c : subtree)
                _routines.StopAllOf(*c);
            o->MarkSubtreeGone();
        }
        // What was put under a doomed object since its hooks ran (a child parented to it,
        // a component added to it) goes with it: mark it too, so no list keeps it.
        for (GameObject* o : objects)
            o->MarkSubtreeGone();
        // Such a component may have started routines of its own in its enable hook.
        if (!objects.empty()) _routines.StopAllOfDestroyed();
        // Take the dead out of every list before the memory goes.
        auto dead = [](Component* c) { return c->_destroyed; };
        _ordered.erase(std::remove_if(_ordered.begin(), _ordered.end(), dead), _ordered.end());
        _incoming.erase(std::remove_if(_incoming.begin(), _incoming.end(), dead), _incoming.end());
        for (Component* c : components) {
            GameObject& owner = *c->_owner;
            auto& list = owner._components;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        // Detach every object of the batch before freeing any: a child destroyed in the
        // same batch as its parent would otherwise be freed with the parent and then again.
        for (GameObject* o : objects) {
            auto& siblings = o->_parent ? o->_parent->_children : _roots;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
            o->_parent = nullptr;
        }
        for (GameObject* o : objects)
            FreeObject(*o);
        objects.clear();
        components.clear();
    }
}

void Scene::Teardown() {
    _tearingDown = true;
    _building = false;
    _routines.StopAll();
    MergeIncoming();
    std::vector<Component*> all = _ordered;
    // Reverse of creation order: what was created first goes last. That is the order
    // the creation hooks ran in, not the execution order: copies made by an early
    // creation hook (a pool filling itself) were created before later components.
    // Components never created hear nothing here, so where they stand does not matter.
    std::sort(all.begin(), all.end(),
              [](const Component* a, const Component* b) { return a->_createdAt > b->_createdAt; });
    for (Component* c : all) {
        if (!c->_destroyed) Disable(*c);
    }
    for (Component* c : all) {
        if (!c->_destroyed && c->_created) CallHook(*c, &Component::OnDestroy, "OnDestroy");
    }
    _routines.StopAll();
    for (auto& o : _objects) {
        for (auto& c : o->_components) {
            c->_destroyed = true;
            c->MarkGone();
        }
        o->_destroyed = true;
        o->MarkGone();
    }
    _ordered.clear();
    _incoming.clear();
    _pendingFirstFrame.clear();
    _destroyObjects.clear();
    _destroyComponents.clear();
    _roots.clear();
    _objects.clear();
}

} // namespace engine
