// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Ui/InputManager.h"
#include "engine/platform/GamepadControls.h"
#include "engine/platform/Scancode.h"

#include <optional>

#include <glm/glm.hpp>

namespace engine {
class Engine;
class InputSystem;
} // namespace engine

// The keyboard and gamepad controls a desktop player has besides the touch
// screen (listed for players in docs/input.md). Keys are bound by scancode,
// so they sit in the same place on every keyboard layout.
class DesktopControls final {
public:
    // Stick movements smaller than this on a gamepad count as none.
    static constexpr float kStickDeadZone = 0.25f;

    DesktopControls() = delete;

    // The stick direction the devices give now, each axis in [-1, 1], y up: the
    // direction an input script set, and, with desktop input on, the keyboard
    // (the keys of RunLeft, RunRight, Up and Down: A/D or Left/Right, W/S or Up/Down
    // unless remapped) and the gamepads (left stick, and those actions' buttons: the
    // d-pad); of these, the strongest on each axis wins. Zero while the keys are taken.
    static glm::vec2 StickDirection(const engine::Engine& engine);
    // The virtual key a keyboard key or gamepad button presses, if any: those of the
    // squat, the ultimate and the pause (Data::controls).
    static std::optional<InputManager::UiKey> VirtualKeyFor(engine::Scancode key);
    static std::optional<InputManager::UiKey> VirtualKeyFor(engine::GamepadButton button);
    // The keys are not the run's: a focused text field takes the typing, or the controls page
    // waits for the key to remap (engine::ui::UiSystem::inputTaken).
    static bool KeysTaken(const engine::Engine& engine);
};
