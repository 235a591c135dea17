// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonStateMachine.h"

// Plays "Death" through, then switches the skeleton off; nothing uses it again.
class NecroSkeletonDeathState final : public NecroSkeletonStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};
