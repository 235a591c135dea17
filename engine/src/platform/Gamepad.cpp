// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/Gamepad.h"

#include <algorithm>

namespace engine {

// Keeps which buttons are held apart from what changed this frame, so a repeated press or an
// unmatched release sets no flag, and a quick tap leaves both flags set until ClearFrameFlags.
void Gamepad::Press(GamepadButton b) {
    if (_held.test(Index(b))) return;
    _held.set(Index(b));
    _pressed.set(Index(b));
}

void Gamepad::Release(GamepadButton b) {
    if (!_held.test(Index(b))) return;
    _held.reset(Index(b));
    _released.set(Index(b));
}

void Gamepad::SetAxis(GamepadAxis a, float value) {
    _axes[static_cast<size_t>(a) % kGamepadAxisCount] = std::clamp(value, -1.0f, 1.0f);
}

void Gamepad::ClearFrameFlags() {
    _pressed.reset();
    _released.reset();
}

} // namespace engine
