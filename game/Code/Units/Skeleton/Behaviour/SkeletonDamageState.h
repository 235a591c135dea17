// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Skeleton/Behaviour/SkeletonStateMachine.h"

// A blow from behind taken: "Hit"; its end runs on.
class SkeletonDamageState final : public SkeletonStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};
