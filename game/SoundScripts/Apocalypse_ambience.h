// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/EventInstance.h"
#include "engine/core/Core.h"

class Ambience_Necromant;
class MUSIC;

// The end area: the burnt city's ambience, and the music's last part.
class Apocalypse_ambience final : public engine::Component {
public:
    engine::EventInstance ApocalypseAmbientInstance;
    engine::Handle<engine::GameObject> Necromant_ambience;
    engine::Handle<Ambience_Necromant> AmbienceNecromant_stop;

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Handle<MUSIC> _music;
};
