// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Behaviour/PlayerStateSquat.h"

#include "Code/Ui/InputManager.h"
#include "Code/Units/Player/Behaviour/PlayerStateIdle.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"

void PlayerStateSquat::OnEnterState() {
    Play("SquatDown");
    _controler->isSquated = true;
}

void PlayerStateSquat::OnExitState() {
    isStartingUp = false;
    animationUpDelay = 0.1f;
    Play("Idle");
    _controler->isSquated = false;
}

void PlayerStateSquat::OnUpdateState() {
    if (_game->isPause) return;
    // Let go, or never held (pressed and let go in one frame): the squat does not wait for a
    // release that has come already, and a tap is a short duck.
    if (!InputManager::GetUiKey(InputManager::UiKey::Squat)) {
        if (!isStartingUp) Play("SquatUp");
        isStartingUp = true;
    }
    if (animationUpDelay <= 0) {
        _controler->ChangeState<PlayerStateIdle>();
        return;
    }
    if (isStartingUp) animationUpDelay -= time().deltaTime();
}
