// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Arena/Behaviour/ArenaStateMachine.h"

// Arena phase one: the displacer is born from its capsule and the platforms turn harmful.
// Once the displacer's clip has played through, the broken capsule shows and the arena rests.
class ArenaEnableDisplacerState final : public ArenaStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
};
