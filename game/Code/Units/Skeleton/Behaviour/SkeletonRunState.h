// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Skeleton/Behaviour/SkeletonStateMachine.h"

// Runs at the player it sees ahead, turning about once a second while it sees no one; strikes a player right
// in front of it and, after 3 s of running, takes its defence stance.
class SkeletonRunState final : public SkeletonStateMachine {
public:
    static constexpr float MoveTime = 3.0f;
    static constexpr float RotationWaitTime = 1.0f;

    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;

private:
    float _moveTime = 0;
    float _waitTime = 0;
};
