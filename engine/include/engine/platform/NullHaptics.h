// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/Haptics.h"

namespace engine {

// Haptics with nothing to buzz (--headless, tests): each pulse asked for is counted and the last
// one kept, so a test sees what the game asked for.
class NullHaptics final : public Haptics {
public:
    int Rumble(const RumblePulse& pulse) override;

    int asked() const { return _asked; }
    const RumblePulse& last() const { return _last; }

private:
    int _asked = 0;
    RumblePulse _last;
};

} // namespace engine
