// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/DeathType.h"

namespace engine {
class Collider;
class GameObject;
} // namespace engine

class AbstractUnit;

// How a blow found by a query reaches its target. A blow that may be shielded, while the shield
// is up, goes to the shield its bearer (`Interfaces::ShieldBearer`: the player) holds up,
// whichever of the bearer's colliders the query found (its body or the shield itself);
// otherwise it is a hit of the given kind.
class Strike final {
public:
    Strike() = delete;

    // Delivers one blow to what the collider belongs to. Returns whether anything took it.
    static bool Deliver(engine::Collider& found, int value, DeathType kind, bool shieldable);

    // A unit's melee blow: a circle of `radius` at its strike point against the player's layer,
    // at most once per 0.5 s (the unit's damageDelay). Returns whether a blow was dealt.
    static bool Melee(AbstractUnit& unit, float radius);

    static constexpr float kMeleeDelay = 0.5f;
};
