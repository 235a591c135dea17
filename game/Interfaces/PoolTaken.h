#pragma once

namespace Interfaces {

// Told each time its object is taken out of a pool and placed, after the placing: a
// reused piece starts as new here (an enemy stands at its own height again).
class PoolTaken {
public:
    virtual ~PoolTaken() = default;
    virtual void OnTakenFromPool() = 0;
};

} // namespace Interfaces
