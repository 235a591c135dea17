// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Minotaur/Behaviour/MinotaurStateAttack.h"

#include "Code/Units/Minotaur/Behaviour/MinotaurStateIdle.h"
#include "Code/Units/Minotaur/MinotaurControler.h"
#include "engine/anim/Animator.h"

void MinotaurStateAttack::OnEnterState() {
    // Each swing from its first frame: the raised axe is the tell, and the blow comes with the
    // clip's last frame, when the wind-up is over.
    if (engine::Animator* a = _controler->animator.Get()) a->Play("MeeleAttack", 0, 0);
    GameTrace::Line("minotaur strikes");
}

void MinotaurStateAttack::OnUpdateState() {
    attackDelay -= time().deltaTime();
    if (attackDelay < 0) {
        attackDelay = kAttackTime;
        _controler->ChangeState<MinotaurStateIdle>();
    }
}
