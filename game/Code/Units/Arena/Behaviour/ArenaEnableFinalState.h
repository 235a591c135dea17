// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Arena/Behaviour/ArenaStateMachine.h"

// Arena phase two: the floor turns harmful for good and the moving platforms shift along
// their own right axis, 1.3 units the first time and 1.0 every later time.
class ArenaEnableFinalState final : public ArenaStateMachine {
public:
    static constexpr float MoveSpeed = 1.0f;
    static constexpr float kFirstShift = 1.3f;
    static constexpr float kLaterShift = 1.0f;
    float _time = kFirstShift;

    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};
