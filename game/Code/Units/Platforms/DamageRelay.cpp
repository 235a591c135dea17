// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Platforms/DamageRelay.h"

#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Units/Platforms/FireWalker.h"
#include "Code/Utilits/GameTrace.h"
#include "engine/physics/Collider.h"

void DamageRelay::HurtUnit(engine::Collider& other, std::string_view what) {
    // The unit on the collider's own object: a unit's probes and shots carry none, so pass.
    AbstractUnit* unit = other.gameObject().GetComponent<AbstractUnit>();
    if (!unit) return;
    if (unit->GetComponent<FireWalker>()) return;
    GameTrace::Line(what, " hurts ", unit->gameObject().name());
    unit->Hit(1, DeathType::Laser);
}
