// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionFourth.h"

#include "Code/Units/Necromant/Behaviour/PhaseTwoActionFifth.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Takes off on entry with the stronger impulse, follows the jump through JumpLanded in each
// update, and changes to PhaseTwoActionFifth once the stand is over.
void PhaseTwoActionFourth::OnEnterState() {
    Play("JumpStart");
    _controler->Jump(kImpulse);
    engine::Log::Info("Phase two action fourth enter");
}

void PhaseTwoActionFourth::OnUpdateState() {
    if (JumpLanded(time, lending, speed, kWait)) _controler->ChangeState<PhaseTwoActionFifth>();
    UpdateLine("Phase two action fourth update");
}

void PhaseTwoActionFourth::OnExitState() {
    // The jump has used up `time`, `lending` and `speed`, and entry does not set them, so they are
    // put back here for the next jump.
    Restore();
    engine::Log::Info("Phase two action fourth exit");
}

void PhaseTwoActionFourth::Restore() {
    time = kWait;
    lending = true;
    speed = kForward;
}
