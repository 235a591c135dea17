// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/SecondActivateConsoleState.h"

#include "Code/Units/Necromant/Behaviour/RunState.h"
#include "Code/Units/Necromant/NecromantControler.h"

void SecondActivateConsoleState::OnEnterState() {
    Play("Summon");
    // The console is worked as in phase two, and told in the same words.
    engine::Log::Info("Phase two action two enter");
}

void SecondActivateConsoleState::OnUpdateState() {
    if (PlayedThrough(0.5f)) _controler->ChangeState<RunState>();
    UpdateLine("Phase two action two update");
}

void SecondActivateConsoleState::OnExitState() {
    engine::Log::Info("Phase two action two exit");
}
