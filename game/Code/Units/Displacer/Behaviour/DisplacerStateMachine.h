// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Utilits/PatternState.h"

#include <cstdint>

class DisplacerController;
class Game;

// What the displacer's states share: the displacer and the run.
class DisplacerStateMachine : public StateMachine {
public:
    engine::Handle<DisplacerController> displacerController;
    engine::Handle<Game> _game;

    void OnEnterState() override {}
    void OnUpdateState() override {}
    void OnExitState() override {}

protected:
    void OnCreate() override;
    // The layers its wall probe looks at.
    uint32_t ground() const;
};
