// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <stdexcept>
#include <string>
#include <type_traits>

// Base of the scene services: components that exist once per scene and are
// reached by their type alone. The first instance of T registers; a later
// duplicate removes its whole object at once, before any hook of its own runs.
template <class T> class SceneService : public engine::Component {
public:
    int ExecutionOrder() const override { return -1; }

    // The registered instance. Without one: an error "Service T not found", or,
    // when asked to, a new object "Service T" carrying a fresh T.
    static T* Get(bool createIfNotExist) {
        if (T* registered = _instance.Get()) return registered;
        const std::string& typeName = engine::TypeName::Of<T>();
        if (!createIfNotExist) throw std::runtime_error("Service " + typeName + " not found");
        engine::Engine* current = engine::Engine::Current();
        if (!current || !current->hasScene()) throw std::runtime_error("Service " + typeName + " not found");
        engine::GameObject& holder = current->scene().CreateObject("Service " + typeName);
        holder.AddComponent<T>();
        engine::Log::Warning(typeName + " service was created");
        return _instance.Get();
    }

    // The registered instance, or null: for a part that also works in a scene without the service.
    static T* Find() { return _instance.Get(); }

    // For tests that start from a clean process state.
    static void ForgetInstanceForTests() { _instance.Reset(); }

protected:
    virtual void OnCreateService() = 0;
    virtual void OnDestroyService() = 0;

    void OnCreate() override {
        if (_instance) {
            scene().DestroyImmediate(gameObject());
            return;
        }
        static_assert(std::is_base_of_v<SceneService<T>, T>, "T must derive from SceneService<T>");
        _instance = static_cast<T*>(this);
        OnCreateService();
    }

    void OnDestroy() override {
        if (_instance.Get() != static_cast<T*>(this)) return;
        OnDestroyService();
        _instance.Reset();
    }

private:
    static inline engine::Handle<T> _instance;
};
