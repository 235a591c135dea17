// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonStateMachine.h"

// Stands through one pass of "Idle", then runs. Nothing in the fight sends it here.
class NecroSkeletonIdleState final : public NecroSkeletonStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};
