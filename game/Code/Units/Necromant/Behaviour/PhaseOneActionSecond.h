// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Phase one, second action: walks on until a first platform lies on its forward-up diagonal.
class PhaseOneActionSecond final : public NecromantStateMachine {
public:
    static constexpr float kWalk = 2.0f;
    void OnEnterState() override;
    void OnUpdateState() override;
};
