// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <typeinfo>

namespace engine {

Scene& Component::scene() const {
    return _owner->scene();
}
Engine& Component::engine() const {
    return _owner->scene().engine();
}
const Time& Component::time() const {
    return engine().time();
}
Random& Component::random() const {
    return engine().random();
}

void Component::SetEnabled(bool enabled) {
    // A destroyed component keeps its flag, and setting the value it already has does not reach
    // the scene.
    if (_enabled == enabled || _destroyed) return;
    scene().SetComponentEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    // The component's own flag is not enough: an inactive or destroyed ancestor of the owner also
    // makes this false.
    return _enabled && !_destroyed && _owner->activeInHierarchy();
}

const std::string& Component::TypeName() const {
    // typeid of the dereferenced object gives its dynamic type, so a derived component reports its
    // own name.
    return TypeName::Of(typeid(*this));
}

RoutineId Component::StartRoutine(Routine routine) {
    // The component's own _enabled flag is not consulted, so a disabled component on an active
    // object can still start a routine. A refusal returns a default RoutineId.
    if (_destroyed || !_owner->activeInHierarchy()) {
        Log::WarningF("Routine not started: ", _owner->name(), "/", TypeName(), " is inactive");
        return {};
    }
    return scene().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    scene().routines().Stop(id);
}

void Component::StopAllRoutines() {
    scene().routines().StopAllOf(*this);
}

} // namespace engine
