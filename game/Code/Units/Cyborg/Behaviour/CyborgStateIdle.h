// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Units/Cyborg/Behaviour/CyborgStateMachine.h"

// Asleep: it waits for the arch's wake-up (the controller turns it meanwhile), and punches a
// player who comes within its reach in line.
class CyborgStateIdle final : public CyborgStateMachine {
public:
    void OnUpdateState() override;
};
