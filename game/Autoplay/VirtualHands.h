// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/Scancode.h"

#include <array>

#include <glm/vec2.hpp>

namespace engine {
class InputSystem;
}

// The built-in player's hands on the keyboard and the stick: everything goes through the input
// system as events of the next frame, marked as the built-in player's, like a person's keys.
// A tapped key is let go the frame after.
class VirtualHands final {
public:
    void Attach(engine::InputSystem* input) { _input = input; }
    // Lets go of the keys tapped the frame before.
    void BeginFrame();
    void Tap(engine::Scancode key);
    // Sent only when it changes.
    void Stick(glm::vec2 direction);
    glm::vec2 stick() const { return _stick; }

private:
    engine::InputSystem* _input = nullptr;
    std::array<engine::Scancode, 4> _held{};
    size_t _heldCount = 0;
    glm::vec2 _stick{0, 0};
};
