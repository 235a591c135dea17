// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Arena/Behaviour/ArenaEnableFinalState.h"

#include "Code/Units/Arena/ArenaController.h"
#include "Code/Units/Arena/Behaviour/ArenaIdleState.h"
#include "Code/Units/Platforms/Floor.h"
#include "Code/Units/Platforms/Platform.h"

// Switches on the floor's relay on entry, then moves the platforms at each update until the timer
// runs out and the arena rests. Nothing here switches the floor off again.
void ArenaEnableFinalState::OnEnterState() {
    if (Floor* floor = arenaController->Floor.Get()) {
        if (EnemyScripts::TriggerObserver* relay = floor->TriggerObserver())
            relay->gameObject().SetActive(true);
    }
    GameTrace::Line("arena floor harmful");
}

void ArenaEnableFinalState::OnUpdateState() {
    ArenaController& arena = *arenaController;
    for (const engine::Handle<Platform>& p : arena.MovingPlatforms) {
        if (Platform* platform = p.Get()) platform->Move(MoveSpeed);
    }
    // The timer sets the distance: 1.3 seconds at speed 1.0 make 1.3 units.
    _time -= time().deltaTime();
    if (_time <= 0) arena.ChangeState<ArenaIdleState>();
}

void ArenaEnableFinalState::OnExitState() {
    // Refilled on the way out, so only the first shift uses the longer time.
    _time = kLaterShift;
    GameTrace::Line("arena platforms shifted");
}
