// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Platforms/TriggerObserver.h"
#include "engine/core/Core.h"

// One of the arena's platforms: harmful while its relay is switched on (as the floor is), and
// shifted by the arena along its own right axis.
class Platform final : public engine::Component {
public:
    engine::Handle<EnemyScripts::TriggerObserver> _triggerObserver;
    EnemyScripts::TriggerObserver* TriggerObserver() const { return _triggerObserver.Get(); }

    void OnDamageTriggerEnter(engine::Collider& other);
    void OnDamageTriggerExit(engine::Collider& other);
    // Moves the platform along its own right axis by `speed` units a second, for this frame.
    void Move(float speed);

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    engine::Handle<EnemyScripts::TriggerObserver> _subscribed;
    bool _warned = false;
};
