// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Phase two, third action: walks on until a second platform lies on its forward-up diagonal.
class PhaseTwoActionThird final : public NecromantStateMachine {
public:
    static constexpr float kWalk = 2.0f;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};
