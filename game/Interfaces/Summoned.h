// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Interfaces {

// A unit made from a template by another unit's summons. One summoned turned about is told to
// go round the other way; one summoned unturned keeps its template's way. A summon does not
// outlive its summoner: told it has fallen, it dies as of its own hit points gone (true when
// it was still alive).
class Summoned {
public:
    virtual ~Summoned() = default;
    virtual void SetClockwise(bool clockwise) = 0;
    virtual bool SummonerFalls() = 0;
};

} // namespace Interfaces
