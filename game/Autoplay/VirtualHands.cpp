// SPDX-License-Identifier: GPL-3.0-or-later
#include "Autoplay/VirtualHands.h"

#include "engine/platform/InputEvent.h"
#include "engine/platform/InputSystem.h"

// Turns taps and stick moves into input events flagged automatic. BeginFrame must run before the
// frame's taps, since it releases every key still held.
void VirtualHands::BeginFrame() {
    if (!_input) return;
    for (size_t i = 0; i < _heldCount; ++i) {
        engine::InputEvent up = engine::InputEvent::Key(_held[i], false);
        up.automatic = true;
        _input->Push(up);
    }
    _heldCount = 0;
}

void VirtualHands::Tap(engine::Scancode key) {
    // With four keys held a fifth is dropped, as no slot would remember to release it.
    if (!_input || _heldCount == _held.size()) return;
    for (size_t i = 0; i < _heldCount; ++i) {
        if (_held[i] == key) return;
    }
    engine::InputEvent down = engine::InputEvent::Key(key, true);
    down.automatic = true;
    _input->Push(down);
    _held[_heldCount++] = key;
}

void VirtualHands::Stick(glm::vec2 direction) {
    // Compared with the last direction pushed, initially zero.
    if (!_input || direction == _stick) return;
    _stick = direction;
    engine::InputEvent e = engine::InputEvent::StickDirection(direction);
    e.automatic = true;
    _input->Push(e);
}
