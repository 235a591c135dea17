// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SdlRumble.h"

#include "platform/SdlInputSource.h"

namespace engine {

// Passes the pulse on and returns the input source's count unchanged.
int SdlRumble::Rumble(const RumblePulse& pulse) {
    return _pads.Rumble(pulse);
}

} // namespace engine
