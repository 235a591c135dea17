// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/DeathType.h"

namespace Interfaces {

// Whatever a blow can land on.
class TakenDamage {
public:
    virtual ~TakenDamage() = default;
    virtual void Hit(int value, DeathType deathType) = 0;
};

} // namespace Interfaces
