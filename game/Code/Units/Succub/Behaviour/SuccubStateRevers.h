// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Succub/Behaviour/SuccubStateMachine.h"

// Turns about at the end of a sweep: the turn clip plays (its name holds "Revers") and hands
// over by itself; then the succub faces the other way and idles.
class SuccubStateRevers final : public SuccubStateMachine {
public:
    void OnEnterState() override;
    void OnUpdateState() override;
    void OnExitState() override;
};
