// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Necromant/Behaviour/NecromantStateMachine.h"

// One summon, in its first update: a skeleton at the summoning point going the way the
// Necromant faces, then it turns about; when the cycle's count is spent it runs again and the
// next cycle summons four.
class SpawnSkeletonsState final : public NecromantStateMachine {
public:
    void OnUpdateState() override;
};
