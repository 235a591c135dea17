// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternState.h"

class AbstractUnit;
class ArenaController;
class Game;

// What the arena's states share: the arena's controller and the run.
class ArenaStateMachine : public StateMachine {
public:
    engine::Handle<ArenaController> arenaController;
    engine::Handle<Game> _game;

    void OnEnterState() override {}
    void OnUpdateState() override {}
    void OnExitState() override {}

protected:
    void OnCreate() override;
    // The unit's current clip has played through once (at once for a unit without an animator).
    static bool PlayedThrough(const AbstractUnit* unit);
};
