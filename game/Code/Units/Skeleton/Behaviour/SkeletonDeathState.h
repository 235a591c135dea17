// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Skeleton/Behaviour/SkeletonStateMachine.h"

// Plays "Death" through, then starts the final phase and leaves the arena.
class SkeletonDeathState final : public SkeletonStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};
