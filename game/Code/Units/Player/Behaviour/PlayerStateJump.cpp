// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Player/Behaviour/PlayerStateJump.h"

#include "Code/Sound/PC.h"
#include "Code/Units/Player/Behaviour/PlayerStateAttack.h"
#include "Code/Units/Player/Behaviour/PlayerStateIdle.h"
#include "Code/Units/Player/PlayerControler.h"
#include "Code/Utilits/GameTrace.h"
#include "Code/World/Game.h"
#include "engine/physics/Rigidbody.h"

void PlayerStateJump::Impulse() const {
    if (engine::Rigidbody* b = _controler->body.Get())
        b->AddForce({0, _controler->jumpPower}, engine::ForceMode::Impulse);
}

void PlayerStateJump::OnEnterState() {
    isLending = true;
    // Idle and run also come here at this speed when the ground ends: at -3 the fall clip plays
    // and no push is given.
    if (vy() < -1) {
        Play("DownJump");
        return;
    }
    Impulse();
    Play("Jump");
    if (PC* cue = pc()) cue->PC_JUMP();
}

void PlayerStateJump::OnExitState() {
    _jumpDelay = 0.01f;
    _lendingDelay = 0.01f;
}

void PlayerStateJump::OnUpdateState() {
    PlayerControler& c = *_controler;
    const float dt = time().deltaTime();
    _jumpDelay -= dt;
    const bool ground = OnGround(kStandProbe);
    if (ground) _lendingDelay -= dt;
    if (Take(Kind::Dron)) DronShot();
    // Without an air jump to give, a jump press waits: pressed just before the landing, it jumps
    // again from the ground.
    if (c.isDoubleJump && isCanDoubleJump && Take(Kind::Jump)) {
        isCanDoubleJump = false;
        // The air jump is a fresh jump from where the player is: its speed upward is a jump's,
        // whatever the body's was. An impulse added to a rising body (or two, one here and one
        // on entry, to a falling one) carried it up to four jumps high, out of the view.
        if (vy() < -1) c.PlaySound(c.moveAudio.Get(), c.jump);
        if (engine::Rigidbody* b = c.body.Get()) b->SetVelocity({b->velocity().x, 0});
        c.ChangeState<PlayerStateJump>();
        return;
    }
    if (SwordPressed()) {
        c.ChangeState<PlayerStateAttack>();
        return;
    }
    const float v = vy();
    if (v < -1.5f) Play("DownJump");
    if (ground && _jumpDelay < 0 && v > -0.1f && v < 0.1f) {
        if (isLending) {
            isLending = false;
            GameTrace::Line("landed at y ", c.gameObject().position().y);
            Play("LendingJump");
            if (PC* cue = pc()) cue->PC_Landing();
            isCanDoubleJump = true;
        }
        if (_lendingDelay < 0) c.ChangeState<PlayerStateIdle>();
    }
}
