// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Runs back from the wall until a first platform lies on its forward-up diagonal.
class CheckDownSidePlatformState final : public NecromantStateMachine {
public:
    static constexpr float kRun = 5.0f;
    void OnUpdateState() override;
};
