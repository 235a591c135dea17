// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/NullWindowControl.h"

namespace engine {

// Keeps window state in memory and counts requests; only the key switch raises the event.
void NullWindowControl::SetFullscreen(bool on) {
    _fullscreen = on;
    ++_asks;
}

void NullWindowControl::SetScale(float scale) {
    // Zero is kept; only negatives become 1.
    _scale = scale < 0 ? 1 : scale;
    ++_asks;
}

void NullWindowControl::SwitchByKey() {
    _fullscreen = !_fullscreen;
    fullscreenSwitched.Raise(_fullscreen);
}

} // namespace engine
