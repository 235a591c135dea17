// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/NecroSkeleton/Behaviour/NecroSkeletonStateMachine.h"

// Runs on at 6 a second; lost below the arena it is destroyed; a player right in front draws a swing.
class NecroSkeletonRunState final : public NecroSkeletonStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};
