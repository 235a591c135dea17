// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/platform/Haptics.h"

namespace engine {
class Engine;
}

// The buzzes of a run, through the engine's haptics (a pad's motors; a phone's vibration on a
// platform that has one): a short one for a blow that lands on the player, a longer, heavier one
// for the ultimate. None while the options' "Pad rumble" is off.
class PadRumble final {
public:
    PadRumble() = delete;

    static constexpr engine::RumblePulse kBlow{0.45f, 0.85f, 160};
    static constexpr engine::RumblePulse kUltimate{1.0f, 0.55f, 420};

    static void Blow(engine::Engine& engine);
    static void Ultimate(engine::Engine& engine);

private:
    static void Pulse(engine::Engine& engine, const engine::RumblePulse& pulse, const char* what);
};
