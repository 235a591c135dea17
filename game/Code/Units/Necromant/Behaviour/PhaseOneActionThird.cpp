#include "Code/Units/Necromant/Behaviour/PhaseOneActionThird.h"

#include "Code/Units/Necromant/Behaviour/PhaseOneActionFor.h"
#include "Code/Units/Necromant/NecromantControler.h"

void PhaseOneActionThird::OnEnterState() {
    Play("JumpStart");
    _controler->Jump(kImpulse);
    _controler->CurrentActionOfPhase = 3;
}

void PhaseOneActionThird::OnUpdateState() {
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
        c.ChangeState<PhaseOneActionFor>();
    }
}

void PhaseOneActionThird::OnExitState() {
    time = kWait;
    lending = true;
    speed = kForward;
}

void PhaseOneActionThird::Restore() {
    time = kWait;
    lending = true;
    speed = kForward;
}
