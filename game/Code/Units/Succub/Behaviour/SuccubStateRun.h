// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Succub/Behaviour/SuccubStateMachine.h"

class NPC_succub;

// One sweep across the street along its facing: from the right half it flies until it is
// left of x 6, from the left half until it is right of x 18, then it turns about.
class SuccubStateRun final : public SuccubStateMachine {
public:
    static constexpr float kMiddle = 12.0f;
    static constexpr float kLeftTurn = 6.0f;
    static constexpr float kRightTurn = 18.0f;
    static constexpr float kFlightSpeed = 10.0f;
    bool isLeftSide = false;
    bool isRightSide = false;
    engine::Handle<NPC_succub> npc_succub;

    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override {}
    void Restore() override;
};
