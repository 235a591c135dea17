// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Sound/Laser_reset.h"

#include "Code/Units/Player/PlayerControler.h"

// Starts a hum that follows this object and looks up the player once, on the first frame. OnFrame
// then polls the player; if none was found, only OnDestroy stops the hum.
void Laser_reset::OnFirstFrame() {
    _hum = AttachedOneShot("event:/Ambience/Ambience_zone_1/Laser");
    Player_laser_stop = scene().Find("Player");
    if (engine::GameObject* player = Player_laser_stop.Get())
        StoplaserEvent = player->GetComponent<PlayerControler>();
}

void Laser_reset::OnFrame() {
    const PlayerControler* player = StoplaserEvent.Get();
    if (player && player->IsDeadForGood()) Stop(_hum, engine::StopMode::Immediate);
}

// What it keeps playing goes with its object.
void Laser_reset::OnDestroy() {
    Stop(_hum, engine::StopMode::Immediate);
}
