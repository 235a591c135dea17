// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Necromant/Behaviour/IdleState.h"

#include "Code/Units/Necromant/Behaviour/BackToConsoleState.h"
#include "Code/Units/Necromant/NecromantControler.h"
#include "Code/Utilits/EventBus.h"

// Plays "Idle" and listens for the final phase's event from entry to exit; when it comes, the
// handler sets phase three and changes to BackToConsoleState.
void IdleState::OnEnterState() {
    Play("Idle");
    EventBus::enableNecromantFinalPhase.Add(this, &IdleState::EnableNecromantFinalPhase);
    _listening = true;
}

void IdleState::OnExitState() {
    if (_listening) EventBus::enableNecromantFinalPhase.Remove(this, &IdleState::EnableNecromantFinalPhase);
    _listening = false;
}

void IdleState::EnableNecromantFinalPhase() {
    NecromantControler* c = _controler.Get();
    if (!c) return;
    // Set before the change of state, since HitState chooses its clip, push and next state by this
    // number.
    c->activePhase = 3;
    GameTrace::Line("the Necromant's final phase begins");
    c->ChangeState<BackToConsoleState>();
}

// Takes the listener off the bus if the state is destroyed while still active; after a normal exit
// `_listening` is false and nothing is removed twice.
void IdleState::OnDestroy() {
    OnExitState();
}
