// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Skeleton/Behaviour/SkeletonStateMachine.h"

// The defence stance: 10 s in which a blow can hurt it, if it comes from behind.
class SkeletonDefenseState final : public SkeletonStateMachine {
public:
    static constexpr float HurtTime = 10.0f;

    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;

private:
    float _timerTime = 0;
};
