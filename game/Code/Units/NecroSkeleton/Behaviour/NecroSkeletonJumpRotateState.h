// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonStateMachine.h"

// Turns about with a hop where it stands (at a wall), running on once "Jump" has played through.
class NecroSkeletonJumpRotateState final : public NecroSkeletonStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};
