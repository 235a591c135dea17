// SPDX-License-Identifier: GPL-3.0-or-later
#include "Code/Ui/HitPointsDisplay.h"

#include "Code/Abstractions/AbstractUnit.h"
#include "Code/Utilits/GameTrace.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

// Turns hit points into a number of full hearts, and OnFrame switches the pictures only when that
// number changes. Points round up: of 5 hearts, 2.3 points fill 3, 0.1 fills 1 and 7 fill 5, while
// zero, less or NaN fills none.
int HitPointsDisplay::Full(float hp, int count) {
    if (!(hp > 0) || count <= 0) return 0;
    // Returning before the cast keeps huge or infinite points away from a conversion that int
    // could not hold.
    if (hp >= static_cast<float>(count)) return count;
    return std::clamp(static_cast<int>(std::ceil(hp)), 0, count);
}

void HitPointsDisplay::OnFrame() {
    const AbstractUnit* shownUnit = unit.Get();
    if (!shownUnit) return;
    const int full = Full(shownUnit->hp, static_cast<int>(hearts.size()));
    if (full == _shown) return;
    _shown = full;
    ++_rebuilds;
    for (size_t i = 0; i < hearts.size(); ++i) {
        if (engine::ui::Image* heart = hearts[i].Get()) heart->SetEnabled(static_cast<int>(i) < full);
    }
    GameTrace::Line("hearts shown: ", full, " of ", hearts.size());
}
