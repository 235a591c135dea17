#include "Code/Units/Necromant/Behaviour/PhaseTwoActionFourth.h"

#include "Code/Units/Necromant/Behaviour/PhaseTwoActionFifth.h"
#include "Code/Units/Necromant/NecromantControler.h"

void PhaseTwoActionFourth::OnEnterState() {
    Play("JumpStart");
    _controler->Jump(kImpulse);
}

void PhaseTwoActionFourth::OnUpdateState() {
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
        c.ChangeState<PhaseTwoActionFifth>();
    }
}

void PhaseTwoActionFourth::OnExitState() {
    time = kWait;
    lending = true;
    speed = kForward;
}

void PhaseTwoActionFourth::Restore() {
    time = kWait;
    lending = true;
    speed = kForward;
}
