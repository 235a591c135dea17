// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Skeleton/Behaviour/SkeletonStateMachine.h"

// A blow from the front blocked: "Deff Damage" from its start; its end runs on.
class SkeletonProtectState final : public SkeletonStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};
