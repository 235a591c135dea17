// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Dazed for 5 s on the platform, open to blows; its touch does not hurt meanwhile.
class NecromantHurtState final : public NecromantStateMachine {
public:
    static constexpr float HurtTime = 5.0f;
    float _timerTime = 0;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
    void Restore() override;
};
