// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Interfaces {

// Whatever the player can pick up.
class TakenItems {
public:
    virtual ~TakenItems() = default;
    virtual void Collect(int value) = 0;
};

} // namespace Interfaces
