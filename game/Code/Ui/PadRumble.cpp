// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/PadRumble.h"

#include "Code/Utilits/GameTrace.h"
#include "Code/World/Data.h"
#include "engine/core/Engine.h"

// Both buzzes go through Pulse, which checks the player's setting before it asks the engine for
// its haptics service.
void PadRumble::Blow(engine::Engine& engine) {
    Pulse(engine, kBlow, "a blow");
}

void PadRumble::Ultimate(engine::Engine& engine) {
    Pulse(engine, kUltimate, "the ultimate");
}

void PadRumble::Pulse(engine::Engine& engine, const engine::RumblePulse& pulse, const char* what) {
    if (!Data::rumble) {
        GameTrace::Line("pad rumble off: no rumble for ", what);
        return;
    }
    // Without a haptics service nothing buzzes, yet the line below is still traced.
    if (engine::Haptics* haptics = engine.GetService<engine::Haptics>()) haptics->Rumble(pulse);
    GameTrace::Line("rumble for ", what);
}
