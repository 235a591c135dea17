#include "Code/Units/Necromant/Behaviour/BackToThePlatformState.h"

#include "Code/Units/Necromant/Behaviour/DisableBoneProtectionState.h"
#include "Code/Units/Necromant/Behaviour/NecromantHurtState.h"
#include "Code/Units/Necromant/NecromantControler.h"

void BackToThePlatformState::OnEnterState() {
    Play("JumpStart");
    _controler->Jump(kImpulse);
}

void BackToThePlatformState::OnUpdateState() {
    NecromantControler& c = *_controler;
    time -= dt();
    c.Move(static_cast<float>(speed));
    if (!onLend() || time > 0) return;
    if (lending) {
        Play("Lending");
        lending = false;
        time = kWait;
        speed = 0;
    } else {
        const engine::GameObject* bones = c.boneProtection.Get();
        if (bones && bones->activeInHierarchy()) {
            c.ChangeState<DisableBoneProtectionState>();
        } else {
            c.ChangeState<NecromantHurtState>();
        }
    }
}

void BackToThePlatformState::OnExitState() {
    time = kWait;
    lending = true;
    speed = kForward;
}

void BackToThePlatformState::Restore() {
    time = kWait;
    lending = true;
    speed = kForward;
}
