// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Interfaces {

// A shield that absorbs blows, one power each.
class ShieldEnter {
public:
    virtual ~ShieldEnter() = default;
    virtual void Contact(int value) = 0;
};

} // namespace Interfaces
