// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/EventInstance.h"
#include "engine/core/Core.h"

class MUSIC;

// The Necromant's zone: its room tone, its mix, and the music's second part.
class Ambience_Necromant final : public engine::Component {
public:
    engine::EventInstance NecromantAmbientInstance;
    engine::EventInstance Necrozone_snapshot;

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    static bool Playing(const engine::EventInstance& instance);
    engine::Handle<MUSIC> _music;
};
