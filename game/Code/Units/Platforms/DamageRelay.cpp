#include "Code/Units/Platforms/DamageRelay.h"

#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Utilits/GameTrace.h"
#include "engine/physics/Collider.h"

void DamageRelay::HurtUnit(engine::Collider& other, std::string_view what) {
    // The unit on the collider's own object: a unit's probes and shots carry none, so pass.
    AbstractUnit* unit = other.gameObject().GetComponent<AbstractUnit>();
    if (!unit) return;
    // The arena's own fighters walk its burning ground: the Necromant runs the floor to its
    // consoles and summons onto it, and its skeletons run the floor's waypoints.
    if (unit->gameObject().CompareTag(kFightersTag)) return;
    GameTrace::Line(what, " hurts ", unit->gameObject().name());
    unit->Hit(1, DeathType::Laser);
}
