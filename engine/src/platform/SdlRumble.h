// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/Haptics.h"

namespace engine {

class SdlInputSource;

// The gamepads' motors, through SDL's game controllers (SDL_GameControllerRumble): every open pad
// that has them rumbles. It asks the input source, which holds the pads, so it lives no longer
// than that source.
class SdlRumble final : public Haptics {
public:
    explicit SdlRumble(SdlInputSource& pads) : _pads(pads) {}

    int Rumble(const RumblePulse& pulse) override;

private:
    SdlInputSource& _pads;
};

} // namespace engine
