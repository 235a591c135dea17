// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Platforms/TriggerObserver.h"
#include "engine/core/Core.h"

#include <string_view>

// What the floor and the platforms share: subscribing to their relay and hurting what enters.
class DamageRelay final {
public:
    DamageRelay() = delete;
    // One blow of the harmful ground on the unit the collider belongs to; nothing without one.
    static void HurtUnit(engine::Collider& other, std::string_view what);

    // Subscribes `owner` to its relay unless it is already. `report`: a missing relay is said,
    // once; the piece then never hurts, and the game goes on.
    template <class T>
    static void Subscribe(T& owner, engine::Handle<EnemyScripts::TriggerObserver>& relay,
                          engine::Handle<EnemyScripts::TriggerObserver>& subscribed, bool report,
                          bool& warned) {
        if (subscribed) return;
        EnemyScripts::TriggerObserver* r = relay.Get();
        if (!r) {
            if (report && !warned)
                engine::Log::WarningF(owner.gameObject().name(), ": no damage relay, it never hurts");
            warned = warned || report;
            return;
        }
        r->TriggerEnter.Add(&owner, &T::OnDamageTriggerEnter);
        r->TriggerExit.Add(&owner, &T::OnDamageTriggerExit);
        subscribed = r;
    }
    template <class T>
    static void Unsubscribe(T& owner, engine::Handle<EnemyScripts::TriggerObserver>& subscribed) {
        if (EnemyScripts::TriggerObserver* r = subscribed.Get()) {
            r->TriggerEnter.Remove(&owner, &T::OnDamageTriggerEnter);
            r->TriggerExit.Remove(&owner, &T::OnDamageTriggerExit);
        }
        subscribed = {};
    }
};
