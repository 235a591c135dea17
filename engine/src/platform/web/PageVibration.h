// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/Haptics.h"

namespace engine {

// A phone's vibration, through the page's navigator.vibrate where the browser has it (most
// Android browsers; not Safari): the pulse's length, whatever its strength, since a phone has one
// motor and no strength to set. Where there is none it takes nothing, which is no error.
class PageVibration final : public Haptics {
public:
    int Rumble(const RumblePulse& pulse) override;
};

} // namespace engine
