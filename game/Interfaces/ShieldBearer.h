// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Interfaces/ShieldEnter.h"

namespace Interfaces {

// Whatever a shield covers whole: a blow that may be shielded, found on any of its colliders
// (its body or the shield itself), goes to the shield it holds up.
class ShieldBearer {
public:
    virtual ~ShieldBearer() = default;
    // The shield it holds up now, or null when it holds none up.
    virtual ShieldEnter* RaisedShield() = 0;
};

} // namespace Interfaces
