// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Arena/Behaviour/ArenaIdleState.h"

#include "Code/Units/Arena/ArenaController.h"
#include "Code/Units/Arena/Behaviour/ArenaEnableFinalState.h"
#include "Code/Units/Arena/Behaviour/ArenaEnableSkeletonState.h"
#include "Code/Utilits/EventBus.h"

// Waits on the static event bus for the next step of the fight. The three handlers go on when the
// state is entered and come off when it is left or disabled, with one flag keeping the two sides
// paired. Two of the events move the arena to another state, and the third only changes the
// platforms.
void ArenaIdleState::OnEnterState() {
    Subscribe();
}

void ArenaIdleState::OnExitState() {
    Unsubscribe();
}

// Going with its object, it takes its handlers off the static bus, and puts them back when the
// arena comes back still resting.
void ArenaIdleState::OnDisable() {
    Unsubscribe();
}

void ArenaIdleState::OnEnable() {
    // When another state is current this one stays off the bus, or an event could cut that state
    // short.
    if (const ArenaController* arena = arenaController.Get(); arena && arena->state.Get() == this)
        Subscribe();
}

void ArenaIdleState::Subscribe() {
    // Both entering and enabling lead here, and a second set of handlers would answer each event
    // twice.
    if (_subscribed) return;
    EventBus::enableSkeleton.Add(this, &ArenaIdleState::OnEnableSkeleton);
    EventBus::enableArenaPhaseTwo.Add(this, &ArenaIdleState::EnableArenaPhaseTwo);
    EventBus::enableNecromantFinalPhase.Add(this, &ArenaIdleState::EnableNecromantFinalPhase);
    _subscribed = true;
}

void ArenaIdleState::Unsubscribe() {
    if (!_subscribed) return;
    EventBus::enableSkeleton.Remove(this, &ArenaIdleState::OnEnableSkeleton);
    EventBus::enableArenaPhaseTwo.Remove(this, &ArenaIdleState::EnableArenaPhaseTwo);
    EventBus::enableNecromantFinalPhase.Remove(this, &ArenaIdleState::EnableNecromantFinalPhase);
    _subscribed = false;
}

void ArenaIdleState::OnEnableSkeleton() {
    arenaController->ChangeState<ArenaEnableSkeletonState>();
}

void ArenaIdleState::EnableArenaPhaseTwo() {
    GameTrace::Line("arena phase two: the floor turns harmful, the platforms shift");
    arenaController->ChangeState<ArenaEnableFinalState>();
}

void ArenaIdleState::EnableNecromantFinalPhase() {
    // With no change of state the handlers stay on, so phase two can still be heard afterwards.
    arenaController->SetPlatformsHarmful(false);
}
