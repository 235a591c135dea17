// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/NavigationScope.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// Registers a screen with the UiSystem while it is enabled, and can pass its back event on as a
// message. The target is kept as a handle, so nothing is sent once it no longer resolves.
void NavigationScope::BindBackMessage(GameObject& target, std::string message) {
    onBack.Add([target = Handle<GameObject>(target), message = std::move(message)] {
        if (GameObject* t = target.Get()) t->SendMessage(message);
    });
}

void NavigationScope::OnCreate() {
    _system = engine().GetSystem<UiSystem>();
}

void NavigationScope::OnEnable() {
    if (_system) _system->Register(*this);
}

void NavigationScope::OnDisable() {
    if (_system) _system->Unregister(*this);
}

} // namespace engine::ui
