// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/core/Core.h"

#include <vector>

namespace engine::ui {
class Image;
}

class AbstractUnit;

// The player's hit points on the heads-up display: one heart a point, full while it is kept and
// an empty shell once lost. Each heart is two stacked pictures, the shell always there and the
// full heart over it switched on and off, so a change only shows pictures already made; the
// hearts change only in the frame the count does. More points than hearts (the dragon form's)
// show every heart full.
class HitPointsDisplay final : public engine::Component {
public:
    // The unit whose points are shown (the player).
    engine::Handle<AbstractUnit> unit;
    // The full hearts, left to right.
    std::vector<engine::Handle<engine::ui::Image>> hearts;

    // How many of `count` hearts are full for these hit points: a point partly kept still shows.
    static int Full(float hp, int count);

    // The hearts full now (-1 before the first frame), and how often they were changed.
    int shown() const { return _shown; }
    int rebuilds() const { return _rebuilds; }

protected:
    void OnFrame() override;

private:
    int _shown = -1;
    int _rebuilds = 0;
};
