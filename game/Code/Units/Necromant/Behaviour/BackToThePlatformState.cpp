// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/BackToThePlatformState.h"

#include "Code/Units/Necromant/Behaviour/DisableBoneProtectionState.h"
#include "Code/Units/Necromant/Behaviour/NecromantHurtState.h"
#include "Code/Units/Necromant/NecromantControler.h"

void BackToThePlatformState::OnEnterState() {
    Play("JumpStart");
    _controler->Jump(kImpulse);
    engine::Log::Info("Back to the Platform state enter");
}

void BackToThePlatformState::OnUpdateState() {
    bool onTheGround = false;
    if (JumpLanded(time, lending, speed, kWait, onTheGround)) {
        const engine::GameObject* bones = _controler->boneProtection.Get();
        if (bones && bones->activeInHierarchy()) {
            _controler->ChangeState<DisableBoneProtectionState>();
        } else {
            _controler->ChangeState<NecromantHurtState>();
        }
    }
    // Told only as it touches down and as its stand ends, two lines a jump: written untraced
    // too, as the entries and exits are.
    if (onTheGround) engine::Log::Info("Back to the Platform state update");
}

void BackToThePlatformState::OnExitState() {
    Restore();
    engine::Log::Info("Back to the Platform state exit");
}

void BackToThePlatformState::Restore() {
    time = kWait;
    lending = true;
    speed = kForward;
}
