// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Handle.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;
class Engine;
class Time;
class Random;
class Collider;

// Base of every piece of behaviour attached to a scene object. The engine
// calls the hooks below at fixed moments of the object's life and of the frame.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *_owner; }
    Scene& scene() const;
    Engine& engine() const;
    const Time& time() const;
    Random& random() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }
    // How many times its disable hook has run: a holder that notes it can tell the
    // component was hidden in between, even when it is shown again since.
    uint32_t timesDisabled() const { return _timesDisabled; }

    // Components are created at scene load in ascending order of this number,
    // then scene order. A class without its own inherits its base's.
    virtual int ExecutionOrder() const { return 0; }

    // The plain class name, for logs and messages.
    const std::string& TypeName() const;

    // Lists the public operations that may be called by name (animation events,
    // interface bindings). An override calls its base's first.
    virtual void DescribeMessages(MessageTable&) {}

    // Starts a routine owned by this component; it runs at once up to its first wait.
    // Returns an empty id when the component's object is inactive (nothing runs).
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

protected:
    friend class Scene;
    friend class GameObject;

    // Once, when its object is first active (or inside AddComponent on an active object).
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the component's first physics step or frame hook.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerLeave(Collider& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend struct SortKey;
    GameObject* _owner = nullptr;
    uint64_t _sequence = 0;
    // When its creation hook ran, counted through the scene (0: not created); teardown runs backwards by it.
    uint64_t _createdAt = 0;
    int _order = 0;
    uint32_t _timesDisabled = 0;
    bool _enabled = true;
    bool _created = false;
    bool _enableDelivered = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyed = false;
    bool _destroyQueued = false;
};

} // namespace engine
