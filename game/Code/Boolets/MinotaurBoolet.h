// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Code/Abstractions/AbstractProjectile.h"

// An enemy's shot (minotaurs and cyborgs throw these).
class MinotaurBoolet final : public AbstractProjectile {
protected:
    void OnCreate() override {
        isPlayerBoolet = false;
        isCanFlyOnPause = false;
        isStreetBoolet = true;
        lifeTime = 5;
    }
};
