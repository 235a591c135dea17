/*
 * Starts "Run" but moves at 2 units per second, testing the second-platform ray after each step
 * until the jump can begin.
 */
#include "Code/Units/Necromant/Behaviour/PhaseTwoActionThird.h"

#include "Code/Units/Necromant/Behaviour/PhaseTwoActionFourth.h"
#include "Code/Units/Necromant/NecromantControler.h"

void PhaseTwoActionThird::OnEnterState() {
    _controler->CurrentActionOfPhase = 3;
    Play("Run");
}

void PhaseTwoActionThird::OnUpdateState() {
    _controler->Move(kWalk);
    if (SecondPlatformCheck()) _controler->ChangeState<PhaseTwoActionFourth>();
}
