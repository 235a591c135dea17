// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Player/Behaviour/PlayerState.h"

// Dead: the run pauses and, 1.5 s later, the resurrection offer or the game-over window shows.
class PlayerStateDeath final : public PlayerState {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;

protected:
    void OnCreate() override;

private:
    engine::Routine StartMenu(engine::Handle<engine::GameObject> window);
};
