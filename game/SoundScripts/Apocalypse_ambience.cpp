// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundScripts/Apocalypse_ambience.h"

#include "SoundScripts/Ambience_Necromant.h"
#include "SoundScripts/ZoneKit.h"

// Hands the sound over as the player reaches the end area: the trigger cuts the Necromant's room
// tone, moves the music to state 3 and starts its own ambience. The other objects are found by
// name on the first frame, and one that is missing is skipped.
void Apocalypse_ambience::OnFirstFrame() {
    _music = ZoneKit::FindOn<MUSIC>(scene(), "Music");
    Necromant_ambience = scene().Find("Necromant_zone_ambience");
    if (engine::GameObject* zone = Necromant_ambience.Get())
        AmbienceNecromant_stop = zone->GetComponent<Ambience_Necromant>();
}

void Apocalypse_ambience::OnTriggerEnter(engine::Collider& other) {
    if (!ZoneKit::IsPlayer(other)) return;
    if (const Ambience_Necromant* zone = AmbienceNecromant_stop.Get()) {
        ZoneKit::Stop(zone->NecromantAmbientInstance, engine::StopMode::Immediate);
    }
    if (const MUSIC* music = _music.Get()) music->SetGameState(3);
    ApocalypseAmbientInstance =
        ZoneKit::Start(*this, "event:/Ambience/Apocalypse_zone/Apocalypse_zone_ambience", false, false);
}
