// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternState.h"

class Game;
class PlayerControler;
class SuccubControler;

// What the succub's states share: the succub, the run and the player. Each state
// keeps its own copy, and its own timers and flags, which `Restore` puts back to their values
// at creation when a succub starts as new.
class SuccubStateMachine : public StateMachine {
public:
    engine::Handle<SuccubControler> _controler;
    engine::Handle<Game> _game;
    engine::Handle<PlayerControler> _player;
    bool isCanAttack = false;

    void OnEnterState() override {}
    void OnUpdateState() override {}
    void OnExitState() override {}
    virtual void Restore() { isCanAttack = false; }

protected:
    // One story line, the place written with one decimal ("succub lights the floor at x 23.0").
    static void TraceAt(const char* what, float x);
    void OnCreate() override;
    void OnFirstFrame() override;
};
