// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Platforms/Platform.h"

#include "Code/Units/Platforms/DamageRelay.h"

// Keeps a platform subscribed to its damage relay while enabled, passes what enters to
// DamageRelay::HurtUnit, and shifts the platform when asked.
void Platform::OnEnable() {
    // A missing relay is not reported yet, since OnFirstFrame tries again.
    DamageRelay::Subscribe(*this, _triggerObserver, _subscribed, false, _warned);
}

// A relay given after the piece was enabled is taken up here.
void Platform::OnFirstFrame() {
    DamageRelay::Subscribe(*this, _triggerObserver, _subscribed, true, _warned);
}

void Platform::OnDisable() {
    DamageRelay::Unsubscribe(*this, _subscribed);
}

void Platform::OnDamageTriggerEnter(engine::Collider& other) {
    DamageRelay::HurtUnit(other, gameObject().name());
}

void Platform::OnDamageTriggerExit(engine::Collider&) {}

void Platform::Move(float speed) {
    engine::GameObject& o = gameObject();
    // Scaled by frame time: speed 2 over 0.02 s shifts it 0.04 units, and a negative speed
    // reverses it.
    o.Translate(o.right() * (speed * time().deltaTime()));
}
