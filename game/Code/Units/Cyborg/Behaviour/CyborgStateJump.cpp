// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Cyborg/Behaviour/CyborgStateJump.h"

#include "Code/Units/Cyborg/Behaviour/CyborgStateAttack.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateRun.h"
#include "Code/Units/Cyborg/CyborgControler.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"

// Runs one jump or fall from take-off to landing by switching the box collider and watching
// vertical speed. Entering turns the box off, and a unit already falling faster than 1.5 skips the
// impulse. Updates turn the box back on once the fall passes 3, then wait for a settled landing
// before the run.
void CyborgStateJump::OnEnterState() {
    CyborgControler& c = *_controler;
    if (engine::BoxCollider* box = c.boxCollider.Get()) box->SetEnabled(false);
    isLending = true;
    engine::Animator* a = c.animator.Get();
    if (VerticalVelocity() < -1.5f) {
        if (a) a->Play("DownJump");
        return;
    }
    JumpForce();
    if (a) a->Play("Jump");
    c.PlaySound(c.moveAudio.Get(), c.jump);
}

void CyborgStateJump::OnUpdateState() {
    CyborgControler& c = *_controler;
    const float dt = time().deltaTime();
    _jumpDelay -= dt;
    const bool landed = onLend();
    // Counts only in updates with ground under the foot, unlike the delay above.
    if (landed) _lendingDelay -= dt;
    if (RayCheck()) c.ChangeState<CyborgStateAttack>();
    const float vy = VerticalVelocity();
    engine::Animator* a = c.animator.Get();
    if (vy < -1.5f && a) a->Play("DownJump");
    if (vy < -3.0f) {
        if (engine::BoxCollider* box = c.boxCollider.Get()) box->SetEnabled(true);
    }
    // Ground under the foot is not enough, since it also holds at take-off; vertical speed must be
    // near zero too.
    if (landed && _jumpDelay < 0 && vy > -0.1f && vy < 0.1f) {
        if (isLending) {
            isLending = false;
            if (a) a->Play("LendingJump");
        }
        if (_lendingDelay < 0) c.ChangeState<CyborgStateRun>();
    }
}

void CyborgStateJump::OnExitState() {
    // Refilled here so that the next jump starts with both delays whole.
    _jumpDelay = kFirstDelay;
    _lendingDelay = kFirstDelay;
    // Standing again: solid under its feet whatever the jump left switched.
    if (engine::BoxCollider* box = _controler->boxCollider.Get()) box->SetEnabled(true);
}

void CyborgStateJump::ResetState() {
    _jumpDelay = kFirstDelay;
    _lendingDelay = kFirstDelay;
    isLending = false;
}
