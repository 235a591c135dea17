// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// Its end: 2.5 s after the fall begins, once on the ground, the portal out of the arena opens
// and the Necromant is gone.
class DeathState final : public NecromantStateMachine {
public:
    static constexpr float kDying = 2.5f;
    float time = kDying;
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
    void Restore() override;

private:
    bool _gone = false;
};
