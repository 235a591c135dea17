// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/InputEvent.h"

#include <algorithm>

namespace engine {

void InputEvent::SetText(std::string_view utf8) {
    size_t n = std::min(utf8.size(), kMaxText);
    // Step back over continuation bytes so a character is never cut in two.
    if (n < utf8.size()) {
        // With a limit of 4, "abc" and a two-byte character make 5 bytes: utf8[4] is a
        // continuation byte, so n drops to 3 and the whole character is left out.
        while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
            --n;
    }
    std::copy_n(utf8.data(), n, _text.data());
    _textLength = static_cast<uint8_t>(n);
}

InputEvent InputEvent::Key(Scancode key, bool down, bool repeat) {
    InputEvent e;
    e.type = down ? Type::KeyDown : Type::KeyUp;
    e.key = key;
    e.repeat = repeat;
    return e;
}

InputEvent InputEvent::TextTyped(std::string_view utf8) {
    InputEvent e;
    e.type = Type::Text;
    e.SetText(utf8);
    return e;
}

InputEvent InputEvent::Pointer(Type type, int pointerId, glm::vec2 position) {
    InputEvent e;
    e.type = type;
    e.pointerId = pointerId;
    e.position = position;
    return e;
}

InputEvent InputEvent::StickDirection(glm::vec2 direction) {
    InputEvent e;
    e.type = Type::Stick;
    // Each component is clamped on its own, so a diagonal of (1, 1) passes unchanged though it is
    // longer than 1.
    e.stick = glm::clamp(direction, glm::vec2(-1), glm::vec2(1));
    return e;
}

InputEvent InputEvent::GamepadConnection(int gamepad, bool added) {
    InputEvent e;
    e.type = added ? Type::GamepadAdded : Type::GamepadRemoved;
    e.gamepad = gamepad;
    return e;
}

InputEvent InputEvent::GamepadButtonChange(int gamepad, GamepadButton button, bool down) {
    InputEvent e;
    e.type = down ? Type::GamepadButtonDown : Type::GamepadButtonUp;
    e.gamepad = gamepad;
    e.button = button;
    return e;
}

InputEvent InputEvent::GamepadAxisChange(int gamepad, GamepadAxis axis, float value) {
    InputEvent e;
    e.type = Type::GamepadAxisMotion;
    e.gamepad = gamepad;
    e.axis = axis;
    e.value = std::clamp(value, -1.0f, 1.0f);
    return e;
}

} // namespace engine
