// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/DesktopControls.h"

#include "Code/World/Data.h"

#include "engine/core/Engine.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Scancode;

// Keeps the stronger of two values on one axis.
float Stronger(float a, float b) {
    // A tie keeps `a`, so opposite full pushes do not cancel: 1 and -1 give 1. An idle device's 0
    // never replaces a push.
    return std::abs(b) > std::abs(a) ? b : a;
}

// One held key of the set is enough, and an empty set is never held.
bool AnyHeld(const engine::Keyboard& keys, const ControlBindings::Keys& of) {
    for (uint8_t i = 0; i < of.count; ++i)
        if (keys.IsHeld(of.codes[i])) return true;
    return false;
}

bool AnyHeld(const engine::Gamepad& pad, const ControlBindings::Buttons& of) {
    for (uint8_t i = 0; i < of.count; ++i)
        if (pad.IsHeld(of.codes[i])) return true;
    return false;
}

// -1, 0 or 1: the minus action's control held, the plus one's, both or neither.
float Axis(const engine::Keyboard& keys, PlayAction minus, PlayAction plus) {
    // Holding both of an action's keys still counts as 1. RunRight alone gives 1 - 0 = 1, and
    // RunLeft with it 1 - 1 = 0.
    return (AnyHeld(keys, Data::controls.keys(plus)) ? 1.0f : 0.0f) -
           (AnyHeld(keys, Data::controls.keys(minus)) ? 1.0f : 0.0f);
}

float Axis(const engine::Gamepad& pad, PlayAction minus, PlayAction plus) {
    return (AnyHeld(pad, Data::controls.buttons(plus)) ? 1.0f : 0.0f) -
           (AnyHeld(pad, Data::controls.buttons(minus)) ? 1.0f : 0.0f);
}

// Dead zone, then the rest of the travel stretched back to the full range.
float PadAxis(float raw) {
    const float a = std::abs(raw);
    if (a < DesktopControls::kStickDeadZone) return 0;
    // With a dead zone of 0.25, a raw 0.625 gives 0.375 / 0.75 = 0.5. Without the stretch the
    // value would jump from 0 straight to 0.25 at the zone's edge.
    const float scaled = (a - DesktopControls::kStickDeadZone) / (1 - DesktopControls::kStickDeadZone);
    // The sign was dropped for the sums and is put back here: -0.625 gives -0.5.
    return std::copysign(scaled > 1 ? 1.0f : scaled, raw);
}

} // namespace

// Without a UI system nothing can take the keys, so the answer is no.
bool DesktopControls::KeysTaken(const engine::Engine& engine) {
    const auto* ui = engine.GetSystem<engine::ui::UiSystem>();
    return ui && ui->inputTaken();
}

// Starts from the scripted direction and folds in the keyboard, then each pad, one axis at a time.
// On a tie the earlier source stays.
glm::vec2 DesktopControls::StickDirection(const engine::Engine& engine) {
    const auto* input = engine.GetSystem<engine::InputSystem>();
    if (!input || KeysTaken(engine)) return {0, 0};
    glm::vec2 d = input->scriptedStick();
    // With desktop input off, neither the keyboard nor the pads are read.
    if (!input->desktopInput()) return d;
    const engine::Keyboard& keys = input->keyboard();
    d.x = Stronger(d.x, Axis(keys, PlayAction::RunLeft, PlayAction::RunRight));
    d.y = Stronger(d.y, Axis(keys, PlayAction::Down, PlayAction::Up));
    for (const engine::Gamepad& pad : input->gamepads()) {
        d.x = Stronger(d.x, PadAxis(pad.Axis(GamepadAxis::LeftX)));
        // The device reports y downwards; the stick's y points up.
        d.y = Stronger(d.y, -PadAxis(pad.Axis(GamepadAxis::LeftY)));
        d.x = Stronger(d.x, Axis(pad, PlayAction::RunLeft, PlayAction::RunRight));
        d.y = Stronger(d.y, Axis(pad, PlayAction::Down, PlayAction::Up));
    }
    // Each axis is limited by itself, so the vector can be longer than 1: Up and RunRight together
    // give (1, 1).
    return glm::clamp(d, glm::vec2(-1), glm::vec2(1));
}

namespace {

// Only three actions have a virtual key here. The four directions reach the run through
// StickDirection, and the others give none.
std::optional<InputManager::UiKey> VirtualKeyOf(std::optional<PlayAction> action) {
    if (!action) return std::nullopt;
    switch (*action) {
    case PlayAction::Squat:
        return InputManager::UiKey::Squat;
    case PlayAction::Ultimate:
        return InputManager::UiKey::Ulty;
    case PlayAction::Pause:
        return InputManager::UiKey::Pause;
    default:
        return std::nullopt;
    }
}

} // namespace

// Reads Data::controls at each call, so a remapped key counts from the next one. KeysTaken is not
// asked here.
std::optional<InputManager::UiKey> DesktopControls::VirtualKeyFor(engine::Scancode key) {
    return VirtualKeyOf(Data::controls.ActionOf(key));
}

std::optional<InputManager::UiKey> DesktopControls::VirtualKeyFor(engine::GamepadButton button) {
    return VirtualKeyOf(Data::controls.ActionOf(button));
}
