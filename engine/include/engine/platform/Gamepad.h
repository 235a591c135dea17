// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/GamepadControls.h"

#include <array>
#include <bitset>

namespace engine {

// One connected gamepad: held buttons, buttons that went down or up this frame, axis values.
class Gamepad {
public:
    explicit Gamepad(int id) : _id(id) {}

    int id() const { return _id; }
    bool IsHeld(GamepadButton b) const { return _held.test(Index(b)); }
    bool WasPressed(GamepadButton b) const { return _pressed.test(Index(b)); }
    bool WasReleased(GamepadButton b) const { return _released.test(Index(b)); }
    // The modulo keeps the index inside the array: a value of 6 cast to the enum reads slot 0,
    // LeftX.
    float Axis(GamepadAxis a) const { return _axes[static_cast<size_t>(a) % kGamepadAxisCount]; }

    void Press(GamepadButton b);
    void Release(GamepadButton b);
    void SetAxis(GamepadAxis a, float value);
    void ClearFrameFlags();

private:
    // Wraps a value past the last button, so 15 becomes 0 (A) and bitset's test() never gets an
    // index it would throw on.
    static size_t Index(GamepadButton b) { return static_cast<size_t>(b) % kGamepadButtonCount; }
    int _id;
    std::bitset<kGamepadButtonCount> _held;
    std::bitset<kGamepadButtonCount> _pressed;
    std::bitset<kGamepadButtonCount> _released;
    // The braces zero the array, so an axis reads 0 until a value is set.
    std::array<float, kGamepadAxisCount> _axes{};
};

} // namespace engine
