// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Platforms/TriggerObserver.h"
#include "engine/core/Core.h"

// The arena's floor. While its relay is switched on, every unit that enters the relay's area
// takes one blow of the harmful floor; a unit that stays inside is not hit again until it
// leaves and comes back. The floor itself stays enabled; only the relay is switched.
class Floor final : public engine::Component {
public:
    engine::Handle<EnemyScripts::TriggerObserver> _triggerObserver;
    EnemyScripts::TriggerObserver* TriggerObserver() const { return _triggerObserver.Get(); }

    void OnDamageTriggerEnter(engine::Collider& other);
    void OnDamageTriggerExit(engine::Collider& other);

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    // The relay subscribed to, so the subscription is taken off the one it was put on.
    engine::Handle<EnemyScripts::TriggerObserver> _subscribed;
    bool _warned = false;
};
