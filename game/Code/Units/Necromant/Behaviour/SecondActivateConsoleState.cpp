/*
 * Starts "Summon" and, once the clip is past its half, returns the Necromant to RunState without
 * waiting for the end.
 */
#include "Code/Units/Necromant/Behaviour/SecondActivateConsoleState.h"

#include "Code/Units/Necromant/Behaviour/RunState.h"
#include "Code/Units/Necromant/NecromantControler.h"

void SecondActivateConsoleState::OnEnterState() {
    Play("Summon");
}

void SecondActivateConsoleState::OnUpdateState() {
    if (PlayedThrough(0.5f)) _controler->ChangeState<RunState>();
}
