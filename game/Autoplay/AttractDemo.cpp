// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autoplay/AttractDemo.h"

#include "Code/World/Data.h"

#include "Autoplay/AutoPlaySession.h"
#include "Autoplay/AutoPlayer.h"
#include "Code/Ui/MenuControler.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputSystem.h"

void AttractDemo::OnEnable() {
    _input = engine().GetSystem<engine::InputSystem>();
    if (_input) _input->events.Add(this, &AttractDemo::OnInput);
}

void AttractDemo::OnDisable() {
    if (_input) _input->events.Remove(this, &AttractDemo::OnInput);
    _input = nullptr;
}

void AttractDemo::OnFirstFrame() {
    _menus = SceneService<MenuControler>::Find();
}

void AttractDemo::OnInput(const engine::InputEvent& event) {
    if (event.automatic) return;
    using T = engine::InputEvent::Type;
    // A pad plugged in or pulled out, or a key the platform repeats, is no new hand on the game.
    if (event.type == T::GamepadAdded || event.type == T::GamepadRemoved || event.repeat) return;
    _touched = true;
}

void AttractDemo::OnFrame() {
    const bool touched = _touched;
    _touched = false;
    if (_leaving) return;
    switch (AutoPlaySession::mode()) {
    case AutoPlaySession::Mode::Demo:
        if (touched) {
            _leaving = true;
            AutoPlaySession::EndDemo(engine());
        }
        return;
    case AutoPlaySession::Mode::CommandLine:
        return;
    case AutoPlaySession::Mode::Off:
        break;
    }
    // Without an input system there is no one to wait for, and no keys for the built-in player.
    if (!_input) return;
    const MenuControler* menus = _menus.Get();
    const engine::GameObject* menu = menus ? menus->menu.Get() : nullptr;
    if (touched || !menu || !menu->activeInHierarchy()) {
        _idle = 0;
        return;
    }
    _idle += time().unscaledDeltaTime();
    if (_idle >= kIdleSeconds) {
        _leaving = true;
        AutoPlaySession::BeginDemo(engine());
    }
}
