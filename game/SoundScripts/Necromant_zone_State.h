// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/audio/EventInstance.h"
#include "engine/core/Core.h"

// The mix of being inside the Necromant's zone, on while the player is in its trigger.
class Necromant_zone_State final : public engine::Component {
public:
    engine::EventInstance snapInstance;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerLeave(engine::Collider& other) override;
};
