// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Skeleton/Behaviour/SkeletonStateMachine.h"

// Stands through one pass of "Idle", then runs.
class SkeletonIdleState final : public SkeletonStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};
