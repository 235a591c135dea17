// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonStateMachine.h"

// One swing of "attack2": it stops and draws back for kWindUp, then lunges on, striking, while
// the clip plays on; then back to running.
class NecroSkeletonAttackState final : public NecroSkeletonStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;

    static constexpr float kWindUp = 0.35f;

private:
    float _swung = 0;
};
