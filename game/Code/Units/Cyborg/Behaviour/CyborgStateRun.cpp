// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Cyborg/Behaviour/CyborgStateRun.h"

#include "Code/Units/Cyborg/Behaviour/CyborgStateAttack.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateJump.h"
#include "Code/Units/Cyborg/CyborgControler.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"

// Picks the chase's next move each update from the shared probes. Obstacles, pits, a fall or a
// player above lead to the jump, and a player in sight to the attack.
void CyborgStateRun::OnEnterState() {
    if (engine::Animator* a = _controler->animator.Get()) a->Play("RunAttack");
}

void CyborgStateRun::OnUpdateState() {
    CyborgControler& c = *_controler;
    if (ObstacleCheck() || !PitCheck()) c.ChangeState<CyborgStateJump>();
    // Already past the jump's own limit of -1.5, so that state starts as a fall, without an
    // impulse.
    if (VerticalVelocity() < -2.0f) c.ChangeState<CyborgStateJump>();
    if (FloCheck()) c.ChangeState<CyborgStateJump>();
    // The box stays off until the jump state switches it back on.
    if (FallCheck() && onLend()) {
        // Down through the platform it stands on, towards the player below.
        if (engine::BoxCollider* box = c.boxCollider.Get()) box->SetEnabled(false);
    }
    if (RayCheck()) c.ChangeState<CyborgStateAttack>();
}

void CyborgStateRun::OnExitState() {
    if (engine::Animator* a = _controler->animator.Get()) a->Play("Idle");
}
