// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundScripts/Ambience_stop.h"

#include "Code/Units/Player/PlayerControler.h"
#include "SoundScripts/Ambience_Necromant.h"
#include "SoundScripts/ZoneKit.h"

// Looks up the player, three buses and the Necromant's zone once, then acts on them from two
// sides. The player entering the trigger cuts that zone's mix and starts this zone's ambience; a
// final death, polled every frame, or the Restart message stops whole buses. A bus or zone that
// was not found is skipped.
void Ambience_stop::OnFirstFrame() {
    Player_laser_stop = scene().Find("Player");
    if (engine::GameObject* player = Player_laser_stop.Get())
        StoplaserEvent = player->GetComponent<PlayerControler>();
    if (auto* audio = engine().GetSystem<engine::AudioSystem>()) {
        MasterBus = audio->GetBus("bus:/1st_zone");
        MusicBus = audio->GetBus("bus:/Music");
        NecromantBus = audio->GetBus("bus:/Zone_necromant");
    }
    _necromantZone = ZoneKit::FindOn<Ambience_Necromant>(scene(), "Necromant_zone_ambience");
}

void Ambience_stop::StopNecromantLoop() const {
    // The room tone is stopped through the zone's own instance because the bus stops let sounds
    // fade out, while this loop has to end at once.
    if (const Ambience_Necromant* zone = _necromantZone.Get()) {
        ZoneKit::Stop(zone->NecromantAmbientInstance, engine::StopMode::Immediate);
    }
}

void Ambience_stop::OnFrame() {
    const PlayerControler* player = StoplaserEvent.Get();
    if (!player || !player->IsDeadForGood()) return;
    for (const engine::Bus* bus : {&MasterBus, &MusicBus, &NecromantBus}) {
        if (bus->isValid()) bus->StopAllEvents(engine::StopMode::AllowFadeOut);
    }
    StopNecromantLoop();
}

void Ambience_stop::OnTriggerEnter(engine::Collider& other) {
    if (!ZoneKit::IsPlayer(other)) return;
    engine::Log::Info("Ambience");
    // The mix was started with keep on, so the zone still holds the instance that is stopped here.
    if (const Ambience_Necromant* zone = _necromantZone.Get()) {
        ZoneKit::Stop(zone->Necrozone_snapshot, engine::StopMode::Immediate);
    }
    AmbientInstance =
        ZoneKit::Start(*this, "event:/Ambience/Ambience_zone_1/Ambienze background zone_1", false, false);
}

void Ambience_stop::Restart() {
    for (const engine::Bus* bus : {&MasterBus, &MusicBus}) {
        if (bus->isValid()) bus->StopAllEvents(engine::StopMode::AllowFadeOut);
    }
    StopNecromantLoop();
}

void Ambience_stop::DescribeMessages(engine::MessageTable& table) {
    Component::DescribeMessages(table);
    // The controls reach Restart by this string, so renaming the method must leave the string as
    // it is.
    table.Add("Restart", &Ambience_stop::Restart);
}
