// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Units/Arena/ArenaController.h"

#include "Code/Units/Arena/Behaviour/ArenaEnableDisplacerState.h"
#include "Code/Units/Arena/Behaviour/ArenaIdleState.h"
#include "Code/Units/Capsules/CapsulesController.h"
#include "Code/Units/Displacer/DisplacerController.h"
#include "Code/Units/NecroSkeleton/NecroSkeletonWaypoints.h"
#include "Code/Units/Platforms/Floor.h"
#include "Code/Units/Platforms/Platform.h"
#include "Code/Units/Skeleton/SkeletonController.h"
#include "Code/Utilits/EventBus.h"
#include "Code/World/Game.h"

// Runs the arena's side of the fight as a state machine. The first frame puts it in the idle
// state, each frame out of pause updates the current state, and the phase-one event moves it on to
// the displacer's birth. That event is taken here whatever state is current, while the idle state
// listens for the later ones itself. The states come back to this class to change state and to
// switch the platforms' harm.
void ArenaController::OnCreate() {
    _game = SceneService<Game>::Get(false);
}

void ArenaController::OnFirstFrame() {
    ReportMissing();
    ChangeState<ArenaIdleState>();
}

void ArenaController::OnEnable() {
    // The flag keeps a single handler on the static bus, so one event starts phase one once.
    if (_subscribed) return;
    EventBus::enableArenaPhaseOne.Add(this, &ArenaController::ActivateArena);
    _subscribed = true;
}

void ArenaController::OnDisable() {
    if (!_subscribed) return;
    EventBus::enableArenaPhaseOne.Remove(this, &ArenaController::ActivateArena);
    _subscribed = false;
}

void ArenaController::OnFrame() {
    const Game* game = _game.Get();
    // A pause stops the current state together with its timers. Without a Game the arena keeps
    // running.
    if (game && game->isPause) return;
    if (StateMachine* current = state.Get()) current->OnUpdateState();
}

void ArenaController::ActivateArena() {
    GameTrace::Line("arena phase one: the displacer's capsule opens, the platforms turn harmful");
    ChangeState<ArenaEnableDisplacerState>();
}

void ArenaController::SetPlatformsHarmful(bool on) {
    for (const engine::Handle<Platform>& p : Platforms) {
        if (Platform* platform = p.Get()) {
            // Harm is switched through the relay's object. An empty handle or a platform without a
            // relay is passed over.
            if (EnemyScripts::TriggerObserver* relay = platform->TriggerObserver())
                relay->gameObject().SetActive(on);
        }
    }
    GameTrace::Line(on ? "arena platforms harmful" : "arena platforms safe again");
}

void ArenaController::ReportMissing() {
    const char* const name = gameObject().name().c_str();
    const auto say = [name](const char* what) {
        engine::Log::WarningF(name, ": no ", what, " in the scene");
    };
    if (!DisplacerController) say("displacer");
    if (!SkeletonController) say("skeleton");
    const ::CapsulesController* capsules = CapsulesController.Get();
    if (!capsules) say("capsules");
    // The two capsules are checked only when their controller exists, so a missing controller
    // gives one warning, not three.
    if (capsules && !capsules->Capsule1) say("displacer's capsule");
    if (capsules && !capsules->Capsule2) say("skeleton's capsule");
    if (!Floor) say("floor");
    if (Platforms.empty()) say("harmful platforms");
    if (MovingPlatforms.empty()) say("moving platforms");
    for (const auto& p : Platforms) {
        if (!p) say("platform it was given (one of the harmful platforms)");
    }
    for (const auto& p : MovingPlatforms) {
        if (!p) say("platform it was given (one of the moving platforms)");
    }
}
