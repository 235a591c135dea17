// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/GameTrace.h"
#include "Code/Utilits/PatternState.h"
#include "engine/core/Core.h"

#include <vector>

class CapsulesController;
class DisplacerController;
class Floor;
class Game;
class NecroSkeletonWaypoints;
class Platform;
class SkeletonController;

// The arena's furniture through the fight with the Necromant, driven only by the event bus:
// the displacer and then the skeleton are born from their capsules, the platforms turn
// harmful and back, the floor turns harmful for good and the moving platforms shift. It never
// looks at the Necromant itself. Its four states sit on its own object.
class ArenaController final : public engine::Component {
public:
    engine::Handle<StateMachine> state;
    engine::Handle<::DisplacerController> DisplacerController;
    engine::Handle<::CapsulesController> CapsulesController;
    engine::Handle<::SkeletonController> SkeletonController;
    // Harmful from the Necromant's raised bone protection until its final phase.
    std::vector<engine::Handle<Platform>> Platforms;
    // Shifted each time the bone protection breaks in the final phase.
    std::vector<engine::Handle<Platform>> MovingPlatforms;
    // Held for the scene: the summoned skeletons' paths. No arena code reads them.
    engine::Handle<NecroSkeletonWaypoints> ClockwiseWaypoints;
    engine::Handle<NecroSkeletonWaypoints> CounterClockwiseWaypoints;
    engine::Handle<::Floor> Floor;
    engine::Handle<Game> _game;

    template <class T> void ChangeState();
    void ActivateArena();
    // Switches the relays of every platform of `Platforms` on or off, in list order.
    void SetPlatformsHarmful(bool on);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    // Says once which of its references the scene left out; the arena then does what it can.
    void ReportMissing();
    bool _subscribed = false;
};

template <class T> void ArenaController::ChangeState() {
    StateMachine::ChangeState<T>(*this, state);
    if (GameTrace::enabled()) GameTrace::Line(gameObject().name(), " state ", engine::TypeName::Of<T>());
}
