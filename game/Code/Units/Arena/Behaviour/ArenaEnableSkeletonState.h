// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Arena/Behaviour/ArenaStateMachine.h"

// The skeleton is born from its capsule. Once its clip has played through the arena rests,
// the skeleton starts from its idle state and the broken capsule shows.
class ArenaEnableSkeletonState final : public ArenaStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
};
