// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionTwo.h"

#include "Code/Units/Necromant/Behaviour/PhaseTwoActionThird.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Plays "Summon" on entry and goes to PhaseTwoActionThird at the clip's half, so the second half
// of the gesture is cut off.
void PhaseTwoActionTwo::OnEnterState() {
    // The controller keeps the step number; PhaseTwoActionThird overwrites it with 3.
    _controler->CurrentActionOfPhase = 2;
    Play("Summon");
    engine::Log::Info("Phase two action two enter");
}

void PhaseTwoActionTwo::OnUpdateState() {
    if (PlayedThrough(0.5f)) _controler->ChangeState<PhaseTwoActionThird>();
    UpdateLine("Phase two action two update");
}

void PhaseTwoActionTwo::OnExitState() {
    engine::Log::Info("Phase two action two exit");
}
