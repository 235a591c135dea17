/*
 * When the player enters the trigger, starts a room tone attached to this object and a kept
 * snapshot, then moves the music to state 2.
 */
#include "SoundScripts/Ambience_Necromant.h"

#include "SoundScripts/ZoneKit.h"

void Ambience_Necromant::OnFirstFrame() { _music = ZoneKit::FindOn<MUSIC>(scene(), "Music"); }

void Ambience_Necromant::OnTriggerEnter(engine::Collider& other) {
    if (!ZoneKit::IsPlayer(other)) return;
    NecromantAmbientInstance = ZoneKit::Start(*this, "event:/Ambience/Ambeince_zone_necromant/Roomtone2", true, false);
    Necrozone_snapshot = ZoneKit::Start(*this, "snapshot:/assaas", false, true);
    if (const MUSIC* music = _music.Get()) music->SetGameState(2);
}
