// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/GamepadControls.h"
#include "engine/platform/Scancode.h"

#include <array>
#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

// One happening on an input device, in the form the whole engine sees: the
// SDL back-end and input scripts both produce these. Positions are screen
// positions in design pixels (the letterboxed view, origin at the top left,
// y down), whatever the window's size. Pointer identifiers: the mouse is -1,
// touches count from 0 (the first finger down is 0).
struct InputEvent {
    enum class Type : uint8_t {
        KeyDown,
        KeyUp,
        Text,
        PointerDown,
        PointerMove,
        PointerUp,
        Stick,
        GamepadAdded,
        GamepadRemoved,
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadAxisMotion,
    };
    static constexpr int kMousePointer = -1;
    static constexpr size_t kMaxText = 32;

    Type type = Type::KeyDown;
    Scancode key = Scancode::Unknown;
    bool repeat = false;
    int pointerId = 0;
    glm::vec2 position{0, 0};
    // A stick direction given directly (input scripts), each axis in [-1, 1], y up.
    glm::vec2 stick{0, 0};
    int gamepad = 0;
    GamepadButton button = GamepadButton::A;
    GamepadAxis axis = GamepadAxis::LeftX;
    float value = 0;
    // Pushed by a built-in player rather than a device or a script: what watches for a person's
    // hand leaves it out.
    bool automatic = false;

    // UTF-8 text typed at once; kept inline so queuing an event allocates nothing.
    std::string_view text() const { return {_text.data(), _textLength}; }
    // Stores at most kMaxText bytes, never cutting a character in two.
    void SetText(std::string_view utf8);

    static InputEvent Key(Scancode key, bool down, bool repeat = false);
    static InputEvent TextTyped(std::string_view utf8);
    static InputEvent Pointer(Type type, int pointerId, glm::vec2 position);
    static InputEvent PointerDown(int pointerId, glm::vec2 position) {
        return Pointer(Type::PointerDown, pointerId, position);
    }
    static InputEvent PointerMove(int pointerId, glm::vec2 position) {
        return Pointer(Type::PointerMove, pointerId, position);
    }
    static InputEvent PointerUp(int pointerId, glm::vec2 position) {
        return Pointer(Type::PointerUp, pointerId, position);
    }
    static InputEvent StickDirection(glm::vec2 direction);
    static InputEvent GamepadConnection(int gamepad, bool added);
    static InputEvent GamepadButtonChange(int gamepad, GamepadButton button, bool down);
    static InputEvent GamepadAxisChange(int gamepad, GamepadAxis axis, float value);

    bool IsPointer() const {
        return type == Type::PointerDown || type == Type::PointerMove || type == Type::PointerUp;
    }

private:
    std::array<char, kMaxText> _text{};
    uint8_t _textLength = 0;
};

} // namespace engine
