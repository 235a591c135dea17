// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/NullHaptics.h"

namespace engine {

// Counts the requests and keeps the latest pulse, driving no device.
int NullHaptics::Rumble(const RumblePulse& pulse) {
    ++_asked;
    _last = pulse;
    return 0;
}

} // namespace engine
