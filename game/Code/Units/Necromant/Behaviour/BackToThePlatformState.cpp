/*
 * Starts the jump on entry and lets JumpLanded carry it through; the bones then decide what
 * follows.
 */
#include "Code/Units/Necromant/Behaviour/BackToThePlatformState.h"

#include "Code/Units/Necromant/Behaviour/DisableBoneProtectionState.h"
#include "Code/Units/Necromant/Behaviour/NecromantHurtState.h"
#include "Code/Units/Necromant/NecromantControler.h"

void BackToThePlatformState::OnEnterState() {
    Play("JumpStart");
    _controler->Jump(kImpulse);
}

void BackToThePlatformState::OnUpdateState() {
    if (!JumpLanded(time, lending, speed, kWait)) return;
    const engine::GameObject* bones = _controler->boneProtection.Get();
    // DisableBoneProtectionState switches the bones off when it ends, so later returns lead to the
    // daze. Having no bones at all leads there too.
    if (bones && bones->activeInHierarchy()) {
        _controler->ChangeState<DisableBoneProtectionState>();
    } else {
        _controler->ChangeState<NecromantHurtState>();
    }
}

void BackToThePlatformState::OnExitState() {
    Restore();
}

void BackToThePlatformState::Restore() {
    time = kWait;
    lending = true;
    speed = kForward;
}
