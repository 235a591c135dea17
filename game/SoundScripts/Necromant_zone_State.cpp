// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundScripts/Necromant_zone_State.h"

#include "SoundScripts/ZoneKit.h"

// Starts a mix snapshot when the player enters and cuts it when the player leaves; the instance is
// kept in between so the exit can stop it.
void Necromant_zone_State::OnTriggerEnter(engine::Collider& other) {
    if (ZoneKit::IsPlayer(other))
        snapInstance = ZoneKit::Start(*this, "snapshot:/In_necromantzone", false, true);
}

void Necromant_zone_State::OnTriggerLeave(engine::Collider& other) {
    if (ZoneKit::IsPlayer(other)) ZoneKit::Stop(snapInstance, engine::StopMode::Immediate);
}
