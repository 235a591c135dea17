// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Behaviour/PlayerStateRun.h"

#include "Code/Sound/PC.h"
#include "Code/Ui/InputManager.h"
#include "Code/Units/Player/Behaviour/PlayerStateAttack.h"
#include "Code/Units/Player/Behaviour/PlayerStateIdle.h"
#include "Code/Units/Player/Behaviour/PlayerStateJump.h"
#include "Code/Units/Player/Behaviour/PlayerStateSquat.h"
#include "Code/Units/Player/Behaviour/PlayerStateWaveAttack.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/World/Game.h"

using Key = InputManager::UiKey;

// Keeps the run clip and footsteps going while the stick is held, and turns presses or a fall into
// the next state. Both are started on entry and ended on exit, so every way out stops the
// footsteps.
void PlayerStateRun::OnEnterState() {
    Play("Run");
    if (PC* cue = pc()) cue->PC_RUN();
}

void PlayerStateRun::OnExitState() {
    // PlayerStateIdle plays nothing on entry, so the standing clip has to come from here.
    Play("Idle");
    if (PC* cue = pc()) cue->PC_STOP();
}

void PlayerStateRun::OnUpdateState() {
    PlayerControler& c = *_controler;
    Game& game = *_game;
    if (game.isPause) return;
    // No return here: a press in the frame the stick is let go can still start its action.
    if (c.stick() == glm::vec2(0, 0)) c.ChangeState<PlayerStateIdle>();
    // One action in an update; the presses it leaves wait for the next.
    if (Take(Kind::Jump)) {
        c.ChangeState<PlayerStateJump>();
        return;
    }
    // The wider run probe, 0.2 against 0.1 when standing, still finds ground with the foot
    // slightly clear of it.
    if (InputManager::GetUiKeyDown(Key::Squat) && OnGround(kRunProbe)) {
        c.ChangeState<PlayerStateSquat>();
        return;
    }
    if (SwordPressed() && OnGround(kRunProbe)) {
        c.ChangeState<PlayerStateAttack>();
        return;
    }
    if (Take(Kind::Dron)) DronShot();
    // Off the ground the press is only looked at and keeps waiting. On the ground it is spent even
    // with fewer than 3 charges.
    if (Waiting(Kind::Ulty) && OnGround(kRunProbe)) {
        Take(Kind::Ulty);
        if (game.ultyChargeCount > 2) {
            game.ultyChargeCount = 0;
            c.ChangeState<PlayerStateWaveAttack>();
            return;
        }
    }
    if (vy() < -1) c.ChangeState<PlayerStateJump>();
}
