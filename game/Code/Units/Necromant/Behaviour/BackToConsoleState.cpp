// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/BackToConsoleState.h"

#include "Code/Units/Necromant/Behaviour/SecondActivateConsoleState.h"
#include "Code/Units/Necromant/NecromantControler.h"

// Turns the Necromant about on entry, then moves it at kWalk and probes upward in each update,
// until a console within kConsoleReach hands the fight to SecondActivateConsoleState.
void BackToConsoleState::OnEnterState() {
    _controler->Rotation();
    Play("Run");
    engine::Log::Info("Back to console enter");
}

void BackToConsoleState::OnUpdateState() {
    _controler->Move(kWalk);
    if (ConsoleAbove(kConsoleReach)) _controler->ChangeState<SecondActivateConsoleState>();
    UpdateLine("Back to console update");
}

void BackToConsoleState::OnExitState() {
    engine::Log::Info("Back to console exit");
}
