#pragma once

namespace Interfaces {

// A unit made from a template by another unit's summons. One summoned turned about is told to
// go round the other way; one summoned unturned keeps its template's way.
class Summoned {
public:
    virtual ~Summoned() = default;
    virtual void SetClockwise(bool clockwise) = 0;
};

} // namespace Interfaces
