// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Minotaur/Behaviour/MinotaurStateRangeAttack.h"

#include "Code/Units/Minotaur/Behaviour/MinotaurStateIdle.h"
#include "Code/Units/Minotaur/MinotaurControler.h"
#include "Code/World/Game.h"
#include "engine/anim/Animator.h"

// Times the throw: entry starts the clip from its beginning and updates count down to idle. Not
// being a MinotaurStateMachine, it fetches its own handles and the controller's Restart resets it
// separately.
void MinotaurStateRangeAttack::OnCreate() {
    OnGetClass(_controler);
    _game = SceneService<Game>::Get(false);
}

void MinotaurStateRangeAttack::OnEnterState() {
    if (engine::Animator* a = _controler->animator.Get()) a->Play("RangeAttack", 0, 0);
}

void MinotaurStateRangeAttack::OnUpdateState() {
    attackDelay -= time().deltaTime();
    if (attackDelay < 0) {
        // Refilled before leaving, so the next throw lasts its full time too.
        attackDelay = kAttackTime;
        _controler->ChangeState<MinotaurStateIdle>();
    }
}
