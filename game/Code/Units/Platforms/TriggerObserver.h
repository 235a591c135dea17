// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

namespace engine {
class Collider;
}

namespace EnemyScripts {

// A damage relay: turns the trigger contacts of its own object into two events, so the floor
// or platform it belongs to can deal the damage. Its object's active flag is the switch: an
// inactive relay reports nothing.
class TriggerObserver final : public engine::Component {
public:
    engine::Multicast<engine::Collider&> TriggerEnter;
    engine::Multicast<engine::Collider&> TriggerExit;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerLeave(engine::Collider& other) override;
};

} // namespace EnemyScripts
