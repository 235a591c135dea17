/*
 * Merges scripted input, keyboard and gamepads into one stick direction, and translates keys and
 * buttons into game actions. StickDirection lets the strongest source win on each axis separately,
 * so x may come from a key and y from a pad. The mapping functions are plain lookups that return
 * nothing for an unmapped input.
 */
#include "Code/Ui/DesktopControls.h"

#include "engine/core/Engine.h"
#include "engine/platform/InputSystem.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Scancode;

// Keeps the stronger of two values on one axis.
float Stronger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

// Two keys for one side count once and opposite sides cancel: A with Left gives -1, A with D gives
// 0.
float KeyAxis(const engine::Keyboard& keys, Scancode minus1, Scancode minus2, Scancode plus1, Scancode plus2) {
    float v = 0;
    if (keys.IsHeld(minus1) || keys.IsHeld(minus2)) v -= 1;
    if (keys.IsHeld(plus1) || keys.IsHeld(plus2)) v += 1;
    return v;
}

// Dead zone, then the rest of the travel stretched back to the full range.
float PadAxis(float raw) {
    const float a = std::abs(raw);
    if (a < DesktopControls::kStickDeadZone) return 0;
    // Starts from zero at the dead zone's edge, so there is no jump. With a dead zone of 0.2, a
    // raw 0.6 would give 0.4 / 0.8 = 0.5.
    const float scaled = (a - DesktopControls::kStickDeadZone) / (1 - DesktopControls::kStickDeadZone);
    return std::copysign(scaled > 1 ? 1.0f : scaled, raw);
}

} // namespace

bool DesktopControls::TextFieldHasFocus(const engine::Engine& engine) {
    const auto* ui = engine.GetSystem<engine::ui::UiSystem>();
    return ui && ui->keyboardTaken();
}

glm::vec2 DesktopControls::StickDirection(const engine::Engine& engine) {
    const auto* input = engine.GetSystem<engine::InputSystem>();
    // A focused text field silences the scripted stick as well, so typing does not steer.
    if (!input || TextFieldHasFocus(engine)) return {0, 0};
    glm::vec2 d = input->scriptedStick();
    // The scripted stick is read before this test, so it still works with desktop input off.
    if (!input->desktopInput()) return d;
    const engine::Keyboard& keys = input->keyboard();
    // On equal strength the earlier source stays: a scripted 1 against a held A remains 1.
    d.x = Stronger(d.x, KeyAxis(keys, Scancode::A, Scancode::Left, Scancode::D, Scancode::Right));
    d.y = Stronger(d.y, KeyAxis(keys, Scancode::S, Scancode::Down, Scancode::W, Scancode::Up));
    for (const engine::Gamepad& pad : input->gamepads()) {
        d.x = Stronger(d.x, PadAxis(pad.Axis(GamepadAxis::LeftX)));
        // The device reports y downwards; the stick's y points up.
        d.y = Stronger(d.y, -PadAxis(pad.Axis(GamepadAxis::LeftY)));
        // Opposite pad directions held together cancel to 0.
        const float dx = (pad.IsHeld(GamepadButton::DpadRight) ? 1.0f : 0.0f) - (pad.IsHeld(GamepadButton::DpadLeft) ? 1.0f : 0.0f);
        const float dy = (pad.IsHeld(GamepadButton::DpadUp) ? 1.0f : 0.0f) - (pad.IsHeld(GamepadButton::DpadDown) ? 1.0f : 0.0f);
        d.x = Stronger(d.x, dx);
        d.y = Stronger(d.y, dy);
    }
    // Keys and pads stay within -1 to 1 already; this bounds a larger scripted value.
    return glm::clamp(d, glm::vec2(-1), glm::vec2(1));
}

std::optional<InputManager::UiKey> DesktopControls::VirtualKeyFor(engine::Scancode key) {
    switch (key) {
    case Scancode::C:
    case Scancode::LeftCtrl: return InputManager::UiKey::Squat;
    case Scancode::R: return InputManager::UiKey::Ulty;
    case Scancode::Escape:
    case Scancode::P: return InputManager::UiKey::Pause;
    default: return std::nullopt;
    }
}

std::optional<InputManager::UiKey> DesktopControls::VirtualKeyFor(engine::GamepadButton button) {
    switch (button) {
    case GamepadButton::B: return InputManager::UiKey::Squat;
    case GamepadButton::RightShoulder:
    case GamepadButton::LeftShoulder: return InputManager::UiKey::Ulty;
    case GamepadButton::Start:
    case GamepadButton::Back: return InputManager::UiKey::Pause;
    default: return std::nullopt;
    }
}

// These buttons stand in for keyboard keys, not for the UiKey values that VirtualKeyFor gives, and
// the two sets do not overlap.
std::optional<engine::Scancode> DesktopControls::DirectKeyFor(engine::GamepadButton button) {
    switch (button) {
    case GamepadButton::A: return Scancode::Space;
    case GamepadButton::X: return Scancode::E;
    case GamepadButton::Y: return Scancode::Q;
    default: return std::nullopt;
    }
}
