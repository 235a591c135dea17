// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/Scancode.h"

#include <bitset>

namespace engine {

// The keyboard by scancode: which keys are held, and which went down or up
// during this frame (both can be true when a key was tapped within one frame).
class Keyboard {
public:
    bool IsHeld(Scancode key) const { return _held.test(Index(key)); }
    bool WasPressed(Scancode key) const { return _pressed.test(Index(key)); }
    bool WasReleased(Scancode key) const { return _released.test(Index(key)); }

    // A repeated down (the key held long enough to auto-repeat) changes nothing.
    void Press(Scancode key, bool repeat = false);
    void Release(Scancode key);
    // End of the frame: the went-down and went-up flags are cleared.
    void ClearFrameFlags();
    // Lets go of every key (focus lost) without reporting releases.
    void Reset();

private:
    static size_t Index(Scancode key) {
        const auto i = static_cast<size_t>(key);
        return i < kScancodeCount ? i : 0;
    }
    std::bitset<kScancodeCount> _held;
    std::bitset<kScancodeCount> _pressed;
    std::bitset<kScancodeCount> _released;
};

} // namespace engine
