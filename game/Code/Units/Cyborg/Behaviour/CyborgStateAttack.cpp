/*
 * Starts the strike's clip and sound, then returns to the run when the countdown ends.
 */
#include "Code/Units/Cyborg/Behaviour/CyborgStateAttack.h"

#include "Code/Units/Cyborg/Behaviour/CyborgStateRun.h"
#include "Code/Units/Cyborg/CyborgControler.h"
#include "engine/anim/Animator.h"

void CyborgStateAttack::OnEnterState() {
    CyborgControler& c = *_controler;
    if (engine::Animator* a = c.animator.Get()) a->Play("MeeleAttack");
    c.PlaySound(c.actionAudio.Get(), c.audioAttackFirst);
    GameTrace::Line("cyborg strikes");
}

void CyborgStateAttack::OnUpdateState() {
    attackDelay -= time().deltaTime();
    if (attackDelay < 0) {
        // Refilled before leaving, so the next strike has its full time. At 0.06 s a frame, 0.2
        // falls to 0.14, 0.08, 0.02 and -0.04, ending on the fourth update.
        attackDelay = kAttackTime;
        _controler->ChangeState<CyborgStateRun>();
    }
}
