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
    // (A/D or Left/Right, W/S or Up/Down) and the gamepads (left stick, d-pad);
    // of these, the strongest on each axis wins. Zero while a text field takes the typing.
    static glm::vec2 StickDirection(const engine::Engine& engine);
    // The virtual key a keyboard key or gamepad button presses, if any.
    static std::optional<InputManager::UiKey> VirtualKeyFor(engine::Scancode key);
    static std::optional<InputManager::UiKey> VirtualKeyFor(engine::GamepadButton button);
    // The keyboard key whose direct read a gamepad button stands in for (A jumps as Space does).
    static std::optional<engine::Scancode> DirectKeyFor(engine::GamepadButton button);
    // A focused text field takes the keyboard: nothing typed into it moves or pauses the game.
    static bool TextFieldHasFocus(const engine::Engine& engine);
};
