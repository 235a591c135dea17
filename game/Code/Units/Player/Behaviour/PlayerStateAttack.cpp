// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Behaviour/PlayerStateAttack.h"

#include "Code/Sound/PC.h"
#include "Code/Units/Player/Behaviour/PlayerStateIdle.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"

#include <cmath>

// Picks the standing or the moving swing on entry, then tests for sword hits on each unpaused
// update until the swing's time is up and PlayerStateIdle takes over.
void PlayerStateAttack::OnEnterState() {
    PC* cue = pc();
    if (std::fabs(_controler->stick().x) < 0.2f && vy() == 0) {
        Play("MeeleAttack");
        if (cue) cue->PC_ATTACK_STAY();
    } else {
        Play("AttackOnMove");
        if (cue) cue->PC_ATTACK_RUN();
    }
}

void PlayerStateAttack::OnExitState() {}

void PlayerStateAttack::OnUpdateState() {
    if (_game->isPause) return;
    attackDelay -= time().deltaTime();
    // Tested before the countdown is checked, so the last update of the swing can still hit.
    _controler->CheckHit(DeathType::sword);
    if (attackDelay < 0) {
        // Refilled here because entry does not do it; the next swing counts from 0.6 again.
        attackDelay = 0.6f;
        _controler->ChangeState<PlayerStateIdle>();
    }
}
