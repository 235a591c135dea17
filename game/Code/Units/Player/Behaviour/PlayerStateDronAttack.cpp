// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Behaviour/PlayerStateDronAttack.h"

#include "Code/Units/Player/Behaviour/PlayerStateIdle.h"
#include "Code/Units/Player/Dron.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"

// Fires the drone on entry, leaving dronChargeCount alone, and holds the player for 0.3 s of
// unpaused time before returning to PlayerStateIdle.
void PlayerStateDronAttack::OnEnterState() {
    if (Dron* d = _controler->dron.Get()) d->Fire();
}

void PlayerStateDronAttack::OnExitState() {}

void PlayerStateDronAttack::OnUpdateState() {
    if (_game->isPause) return;
    attackDelay -= time().deltaTime();
    if (attackDelay < 0) {
        // Refilled before leaving, so that the next entry waits the full time.
        attackDelay = 0.3f;
        _controler->ChangeState<PlayerStateIdle>();
    }
}
