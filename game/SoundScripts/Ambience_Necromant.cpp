// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundScripts/Ambience_Necromant.h"

#include "SoundScripts/ZoneKit.h"

bool Ambience_Necromant::Playing(const engine::EventInstance& instance) {
    return instance.isValid() && instance.playbackState() != engine::PlaybackState::Stopped;
}

void Ambience_Necromant::OnFirstFrame() {
    _music = ZoneKit::FindOn<MUSIC>(scene(), "Music");
}

void Ambience_Necromant::OnTriggerEnter(engine::Collider& other) {
    if (!ZoneKit::IsPlayer(other)) return;
    // A player pressed against something at the zone's edge goes in and out of it every few
    // frames: each entry must not lay another loop of the room tone or another mix over the last.
    if (!Playing(NecromantAmbientInstance))
        NecromantAmbientInstance =
            ZoneKit::Start(*this, "event:/Ambience/Ambeince_zone_necromant/Roomtone2", true, false);
    if (!Playing(Necrozone_snapshot))
        Necrozone_snapshot = ZoneKit::Start(*this, "snapshot:/assaas", false, true);
    if (const MUSIC* music = _music.Get()) music->SetGameState(2);
}
