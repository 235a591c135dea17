// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Behaviour/PlayerStateWaveAttack.h"

#include "Code/Sound/PC.h"
#include "Code/Units/Player/Behaviour/PlayerStateIdle.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Units/Player/UltyScripts.h"
#include "Code/World/Game.h"

// Runs one of two countdowns, chosen by the controller's dragonUlty: the short wave, or the dragon
// form with its closing clip. Both end in PlayerStateIdle, and the exit refills the timers and
// ends a dragon form still on.
void PlayerStateWaveAttack::OnEnterState() {
    Play("Ulty");
    // The dragon form asks for its own cue when it starts (UltyScripts::DragonUlty); the wave's is this one.
    if (PC* cue = pc(); cue && !_controler->dragonUlty) cue->PC_ULTIMATE_male();
}

void PlayerStateWaveAttack::OnExitState() {
    offTime = -1;
    attackDelay = 0.8f;
    ultyTime = 5;
    PlayerControler& c = *_controler;
    if (c.dragonUlty) UltyScripts::EndDragon(c);
}

void PlayerStateWaveAttack::OnUpdateState() {
    if (_game->isPause) return;
    PlayerControler& c = *_controler;
    const float dt = time().deltaTime();
    // Only one clock moves in an update, so the dragon form never runs out the wave's 0.8 s, nor
    // the wave the dragon's time.
    if (c.dragonUlty) {
        ultyTime -= dt;
        c.CheckHit(DeathType::ulty);
    } else {
        attackDelay -= dt;
    }
    if (ultyTime <= 0) {
        // Here -1 means the closing clip has not started. It then counts from 1: with steps of
        // 0.25 s, the fourth update after the clip starts reaches 0 and leaves.
        if (offTime == -1) {
            Play("UltyOff");
            offTime = 1;
            return;
        }
        offTime -= dt;
        if (offTime <= 0) {
            c.ChangeState<PlayerStateIdle>();
            return;
        }
    }
    if (attackDelay < 0) c.ChangeState<PlayerStateIdle>();
}
