// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/Keyboard.h"

namespace engine {

void Keyboard::Press(Scancode key, bool repeat) {
    const size_t i = Index(key);
    // A repeat or second press is dropped, so _pressed marks only the change from up to down.
    if (i == 0 || repeat || _held.test(i)) return;
    _held.set(i);
    _pressed.set(i);
}

void Keyboard::Release(Scancode key) {
    const size_t i = Index(key);
    if (i == 0 || !_held.test(i)) return;
    _held.reset(i);
    _released.set(i);
}

// _held stays set across frames, until Release or Reset.
void Keyboard::ClearFrameFlags() {
    _pressed.reset();
    _released.reset();
}

void Keyboard::Reset() {
    // Keys let go here leave no _released flag.
    _held.reset();
    ClearFrameFlags();
}

} // namespace engine
