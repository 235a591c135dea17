// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace engine {

// One short rumble: the strength of the low (heavy) and high (light) motors, each from 0 to 1, and
// how long it lasts.
struct RumblePulse {
    float low = 0;
    float high = 0;
    uint32_t milliseconds = 0;
};

// What can buzz in the player's hands. The application sets one as a service: the gamepads' motors
// in a window (SDL), a null one headless and in tests; another platform brings its own (a phone's
// vibration). The game decides when, and whether the player wants it at all.
class Haptics {
public:
    Haptics() = default;
    virtual ~Haptics() = default;
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    // Every device that can rumble does, at once; returns how many took it (none is no error).
    virtual int Rumble(const RumblePulse& pulse) = 0;
};

} // namespace engine
