// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Skeleton/Behaviour/SkeletonStateMachine.h"

// One swing of "Attack": the sword drawn back for kWindUp, then striking while the clip plays
// on, then back to running.
class SkeletonAttackState final : public SkeletonStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;

    static constexpr float kWindUp = 0.35f;

private:
    float _swung = 0;
};
