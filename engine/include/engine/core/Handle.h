// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Refers to an object without owning it and notices when it is gone. Construction stores the
// pointer beside the target's shared life token, and later access goes through Get, which checks
// that token first. Dereferencing an empty handle throws EmptyHandleError.
class EmptyHandleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A non-owning reference to a scene object, a component or an interface a
// component implements. It reads empty once its target is destroyed.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Assign(target); }
    Handle(T& target) { Assign(&target); }

    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& other) {
        Assign(other.Get());
    }

    // The handle shares ownership of the token, so the flag stays readable after the target's
    // memory is freed.
    T* Get() const { return (_life && _life->alive) ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return Get() == nullptr; }

    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }

    void Reset() {
        _target = nullptr;
        _life.reset();
    }

    // Handles to two different destroyed targets compare equal, since both read null.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T& Deref() const {
        T* target = Get();
        if (!target) throw EmptyHandleError("empty handle to " + TypeName::Of<T>());
        return *target;
    }

    void Assign(T* target) {
        if (!target) return;
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            // An interface need not derive from Object, so its token is found by a run-time cast;
            // if that fails, the handle stays empty.
            object = dynamic_cast<const Object*>(target);
        }
        if (!object) return;
        _target = target;
        _life = object->lifeToken();
    }

    T* _target = nullptr;
    std::shared_ptr<LifeToken> _life;
};

} // namespace engine
