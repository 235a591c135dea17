// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Arena/Behaviour/ArenaStateMachine.h"

// The arena at rest between the steps of the fight. Only here does it listen for the
// skeleton's turn, the bone protection broken in the final phase and the final phase itself.
class ArenaIdleState final : public ArenaStateMachine {
public:
    void OnEnterState() override;
    void OnExitState() override;

    void OnEnableSkeleton();
    void EnableArenaPhaseTwo();
    // The platforms turn safe again; the arena stays at rest.
    void EnableNecromantFinalPhase();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    bool _subscribed = false;
};
