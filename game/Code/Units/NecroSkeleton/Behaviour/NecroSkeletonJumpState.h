// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonStateMachine.h"

// A jump forward from a jump point: up with "Jump", on at 3 a second until it lands no sooner than 0.5 s
// later, a 0.5 s landing with "Lending", then running again.
class NecroSkeletonJumpState final : public NecroSkeletonStateMachine {
public:
    static constexpr float kAirTime = 0.5f;
    static constexpr int kAirSpeed = 3;

    float time = kAirTime;
    bool lending = true;
    int speed = kAirSpeed;

    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};
