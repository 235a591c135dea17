/*
 * Starts "Summon" on entry and polls its progress, moving on past the clip's halfway point without
 * moving the Necromant.
 */
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionTwo.h"

#include "Code/Units/Necromant/Behaviour/PhaseTwoActionThird.h"
#include "Code/Units/Necromant/NecromantControler.h"

void PhaseTwoActionTwo::OnEnterState() {
    _controler->CurrentActionOfPhase = 2;
    Play("Summon");
}

void PhaseTwoActionTwo::OnUpdateState() {
    if (PlayedThrough(0.5f)) _controler->ChangeState<PhaseTwoActionThird>();
}
