#include "Code/Units/Minotaur/Behaviour/MinotaurStateAttack.h"

#include "Code/Units/Minotaur/Behaviour/MinotaurStateIdle.h"
#include "Code/Units/Minotaur/MinotaurControler.h"
#include "engine/anim/Animator.h"

void MinotaurStateAttack::OnEnterState() {
    // Asked for again while it still shows, the swing goes on: it ends and hands back to idle
    // on its own, so a player staying in reach sees one swing after another.
    if (engine::Animator* a = _controler->animator.Get()) a->Play("MeeleAttack");
    GameTrace::Line("minotaur strikes");
}

void MinotaurStateAttack::OnUpdateState() {
    attackDelay -= time().deltaTime();
    if (attackDelay < 0) {
        attackDelay = kAttackTime;
        _controler->ChangeState<MinotaurStateIdle>();
    }
}
