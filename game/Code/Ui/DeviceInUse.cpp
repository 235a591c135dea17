// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/DeviceInUse.h"

#include "engine/platform/InputEvent.h"
#include "engine/platform/InputSystem.h"

#include <cmath>

// Remembers which device the player last pressed, fed by the input system's events. OnEnable
// subscribes and OnDisable removes the handler and drops the pointer, so presses made while
// disabled go unseen. Nothing resets _device, so the last answer survives a disable and a later
// enable.
const char* DeviceInUse::Name(Device device) {
    switch (device) {
    case Device::Touch:
        return "touch";
    case Device::Mouse:
        return "mouse";
    case Device::Keys:
        return "keyboard";
    case Device::Pad:
        return "gamepad";
    }
    return "touch";
}

void DeviceInUse::OnEnable() {
    _input = engine().GetSystem<engine::InputSystem>();
    if (_input) _input->events.Add(this, &DeviceInUse::OnInput);
}

void DeviceInUse::OnDisable() {
    if (_input) _input->events.Remove(this, &DeviceInUse::OnInput);
    _input = nullptr;
}

void DeviceInUse::OnInput(const engine::InputEvent& e) {
    using T = engine::InputEvent::Type;
    if (e.automatic || !_input) return;
    const bool desktop = _input->desktopInput();
    switch (e.type) {
    case T::PointerDown:
        // Pointer presses skip the desktop test that keys and pads must pass, so a finger or the
        // mouse counts in either mode.
        _device = e.pointerId == engine::InputEvent::kMousePointer ? Device::Mouse : Device::Touch;
        return;
    case T::KeyDown:
        if (desktop && !e.repeat) _device = Device::Keys;
        return;
    case T::GamepadButtonDown:
        if (desktop) _device = Device::Pad;
        return;
    case T::GamepadAxisMotion:
        // The absolute value makes a push either way count: -0.6 passes the 0.5 limit, 0.3 does
        // not.
        if (desktop && std::fabs(e.value) >= kPadPush) _device = Device::Pad;
        return;
    default:
        return;
    }
}
