// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace Interfaces {

// Told each time its object is taken out of a pool and placed, after the placing: a reused
// piece starts as new here (an enemy stands at its own height again), and learns which pool
// to go back to.
class PoolTaken {
public:
    virtual ~PoolTaken() = default;
    virtual void OnTakenFromPool(std::string_view pool) = 0;
};

} // namespace Interfaces
