// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Platforms/Floor.h"

#include "Code/Units/Platforms/DamageRelay.h"

void Floor::OnEnable() {
    DamageRelay::Subscribe(*this, _triggerObserver, _subscribed, false, _warned);
}

// A relay given after the piece was enabled is taken up here.
void Floor::OnFirstFrame() {
    DamageRelay::Subscribe(*this, _triggerObserver, _subscribed, true, _warned);
}

void Floor::OnDisable() {
    DamageRelay::Unsubscribe(*this, _subscribed);
}

void Floor::OnDamageTriggerEnter(engine::Collider& other) {
    DamageRelay::HurtUnit(other, "the arena floor");
}

void Floor::OnDamageTriggerExit(engine::Collider&) {}
