// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/Bus.h"
#include "engine/audio/EventInstance.h"
#include "engine/core/Core.h"

class Ambience_Necromant;
class PlayerControler;

// The start zone's ambience, and the end of all the street's sound: once the run has ended
// in death it silences the zones and the music every frame, and a restart does the same.
class Ambience_stop final : public engine::Component {
public:
    engine::EventInstance AmbientInstance;
    engine::Handle<engine::GameObject> Player_laser_stop;
    engine::Handle<PlayerControler> StoplaserEvent;
    engine::Bus MasterBus;
    engine::Bus MusicBus;
    engine::Bus NecromantBus;

    // Bound to the restart and exit controls.
    void Restart();
    void DescribeMessages(engine::MessageTable& table) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void StopNecromantLoop() const;
    engine::Handle<Ambience_Necromant> _necromantZone;
};
