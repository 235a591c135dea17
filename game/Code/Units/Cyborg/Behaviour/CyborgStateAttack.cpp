// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Cyborg/Behaviour/CyborgStateAttack.h"

#include "Code/Units/Cyborg/Behaviour/CyborgStateIdle.h"
#include "Code/Units/Cyborg/Behaviour/CyborgStateRun.h"
#include "Code/Units/Cyborg/CyborgControler.h"
#include "engine/anim/Animator.h"

// Plays the punch and its sound on entry, then counts the punch down and picks the next state by
// whether the cyborg is still active.
void CyborgStateAttack::OnEnterState() {
    CyborgControler& c = *_controler;
    // From its first frame every time: the drawn-back arm is the tell.
    if (engine::Animator* a = c.animator.Get()) a->Play("MeeleAttack", 0, 0);
    c.PlaySound(c.actionAudio.Get(), c.audioAttackFirst);
    GameTrace::Line("cyborg strikes");
}

void CyborgStateAttack::OnUpdateState() {
    attackDelay -= time().deltaTime();
    if (attackDelay < 0) {
        // Refilled before leaving: a leftover of -0.01 would make Striking true at once in the
        // next punch, as 0.56 is past the 0.35 wind-up.
        attackDelay = kAttackTime;
        CyborgControler& c = *_controler;
        if (c.isActive) {
            c.ChangeState<CyborgStateRun>();
        } else {
            c.ChangeState<CyborgStateIdle>();
            if (engine::Animator* a = c.animator.Get()) a->Play("Idle");
        }
    }
}
